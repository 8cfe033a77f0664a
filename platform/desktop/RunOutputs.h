#pragma once
// What a run writes beside its play, each when the command line asks for it: the drawn frames as
// pictures (--record), each frame's cost (--frame-times), every sound command with its game time
// (--sound-log) and each picture's largest size on screen (--picture-sizes). Only measures and
// writes: the game plays the same with or without them.

#include "platform/desktop/CommandLine.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace tg {
class Renderer;
namespace host {
class FramePacer;
}
} // namespace tg

namespace tg::desktop {

class PictureSizeRenderer;

class RunOutputs {
public:
    // Writes the drawn frame as a PNG file at a path; false with why.
    using FrameSaver = std::function<bool(const std::string& path, std::string& error)>;

    explicit RunOutputs(const Options& options);
    ~RunOutputs();
    RunOutputs(const RunOutputs&) = delete;
    RunOutputs& operator=(const RunOutputs&) = delete;

    // Makes the --record folder; false (said in the log) when it cannot be made.
    bool prepare();
    // --picture-sizes: a measuring renderer in front of inner (not owned), else inner itself.
    Renderer* measuring(Renderer* inner);

    // --- each loop of the frame loop, in this order
    // A loop begins. Its frame counts from the end of the loop before (after that one's pacing),
    // so the input handled between them, and the scene a touch builds, is part of it.
    void loopBegins(bool first);
    // After each director step (interval seconds of game time): the sound commands it gave.
    void stepRun(double interval);
    // After a loop that drew a frame: its cost, and the frame recorded through save when the
    // loop's steps (those after before, up to after) reached a multiple of --record-every.
    void frameDrawn(std::uint64_t before, std::uint64_t after, const FrameSaver& save);
    // The loop has ended, its pacing included.
    void loopEnds();
    // A frame could not be recorded; the recording stopped then (said once).
    bool recordFailed() const { return recordFailed_; }

    // At the end of the run: the files asked for. pacer: the real-time pacing's figures, or null.
    void write(const host::FramePacer* pacer) const;

private:
    void writeFrameTimes(const host::FramePacer* pacer) const;
    void writeSoundLog() const;
    void writePictureSizes() const;

    std::string recordDir_;
    int recordEvery_;
    std::string frameTimesPath_, soundLogPath_, pictureSizesPath_;
    bool recordFailed_ = false;
    std::unique_ptr<PictureSizeRenderer> measuring_;

    // --frame-times: each frame's wall-clock and main-thread CPU milliseconds, the scene it ran
    // and the process's minor page faults; seconds from the start of the process to the end of
    // the first drawn frame.
    struct FrameTime {
        double ms;
        double cpuMs;
        std::string scene;
        long faults;
    };
    std::vector<FrameTime> frameTimes_;
    std::chrono::steady_clock::time_point frameStart_, lastLoopEnd_;
    double frameStartCpu_ = 0, lastLoopEndCpu_ = 0; // seconds of main-thread CPU time
    long frameStartFaults_ = 0, lastLoopEndFaults_ = 0;
    double firstFrameAfter_ = -1;

    // --sound-log: every sound command with the game time of the step it was given in.
    std::vector<std::pair<double, std::string>> soundCommands_;
    std::size_t soundCommandsTaken_ = 0;
    double soundClock_ = 0; // seconds of game time before this step
};

} // namespace tg::desktop
