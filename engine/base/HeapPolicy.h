#pragma once
// How the C library's heaps hold memory the game lets go of. Pictures are decoded on worker
// threads, in malloc arenas of their own, and freed on the main thread with their level; a steady
// frame allocates and frees the same passing buffers (a frame-sized copy among them) every frame.
// Left to itself glibc gives each thread an arena of its own and lets each keep up to tens of
// megabytes at its top (its trim threshold follows its mmap threshold up to 64 MB), and
// malloc_trim cannot hand back the top of a thread's arena. So the policy keeps kArenas arenas,
// fixes both thresholds (no block is mapped alone: a mapping freed every frame would fault its
// pages in again each frame; an arena gives back its top beyond kTrimThreshold when a block is
// freed there), and trims every heap in the frames where the director's scenes change (a scene
// entered, the one left behind let go when its fade ends).
//
//   HeapPolicy heap;   // applies the thresholds
//   ... at the end of each frame:
//   heap.afterFrame(director.getRunningScene(), director.getOutgoingScene());
//
// Where the C library is not glibc nothing is set or trimmed.

#include <cstddef>

namespace tg {

class HeapPolicy {
public:
    // Free bytes an arena may keep at its top. Measured over whole autoplays: 1 MB let a
    // frame-sized copy the spa frees every frame fault in again every frame (in one run of four),
    // 3 MB and more kept 6-8 MB more at the peak.
    static constexpr std::size_t kTrimThreshold = 2u << 20;
    // Blocks are mapped alone only from this size, glibc's largest (a frame, and every picture
    // the game has, is smaller).
    static constexpr std::size_t kMmapThreshold = 32u << 20;

    // Arenas for all threads: the workers' decoding allocates a few large blocks a picture, so
    // they hardly wait for each other, and every arena more kept 2-4 MB more at the peak.
    static constexpr int kArenas = 2;

    HeapPolicy();

    // The scenes the director holds after this frame (null for none). Trims every heap when
    // either changed since the last call; true when it did.
    bool afterFrame(const void* running, const void* outgoing);
    int trims() const { return trims_; }

    // What trimming does (malloc_trim); replaceable for tests.
    using Trim = void (*)();
    void setTrim(Trim trim) { trim_ = trim; }

private:
    static void trimHeaps();
    const void* running_ = nullptr;
    const void* outgoing_ = nullptr;
    int trims_ = 0;
    Trim trim_ = &HeapPolicy::trimHeaps;
};

} // namespace tg
