#include "engine/base/HeapPolicy.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace tg {

HeapPolicy::HeapPolicy() {
#if defined(__GLIBC__)
    ::mallopt(M_ARENA_MAX, kArenas);
    // Setting either threshold also stops glibc moving both with the sizes freed.
    ::mallopt(M_MMAP_THRESHOLD, static_cast<int>(kMmapThreshold));
    ::mallopt(M_TRIM_THRESHOLD, static_cast<int>(kTrimThreshold));
#endif
}

bool HeapPolicy::afterFrame(const void* running, const void* outgoing) {
    if (running == running_ && outgoing == outgoing_) return false;
    // A scene entering makes the old one the outgoing one in the same frame: one trim for both.
    running_ = running;
    outgoing_ = outgoing;
    trim_();
    ++trims_;
    return true;
}

void HeapPolicy::trimHeaps() {
#if defined(__GLIBC__)
    ::malloc_trim(0);
#endif
}

} // namespace tg
