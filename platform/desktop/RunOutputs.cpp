/*
 * Collects measurements while the frame loop runs and writes them out as text files at its end;
 * only the recorded pictures are saved along the way. loopBegins takes its starting marks from the
 * loopEnds before it, frameDrawn turns them into one frame's cost, and stepRun moves a separate
 * game clock that stamps the sound commands. An empty path switches its output off.
 */
#include "platform/desktop/RunOutputs.h"

#include "engine/audio/recording/RecordingAudioPlayer.h"
#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"
#include "platform/desktop/PictureSizeRenderer.h"
#include "platform/shared/FramePacer.h"
#include "platform/shared/ScenarioRunner.h"

#include <sys/resource.h>

#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <system_error>

namespace tg::desktop {

namespace {

// Taken while the program's statics are made, before main: the start of the start-up measurement.
const std::chrono::steady_clock::time_point processStart = std::chrono::steady_clock::now();

// Seconds of CPU time the calling thread has used: on a busy machine it varies less than the wall
// clock.
double threadCpuSeconds() {
    timespec t{};
    // The clock belongs to the calling thread, so loopBegins, frameDrawn and loopEnds must run on
    // the same thread for their differences to mean anything.
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// Minor page faults of the whole process so far (the decoding workers' too).
long minorFaults() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt;
}

} // namespace

RunOutputs::RunOutputs(const Options& options)
    : recordDir_(options.recordDir), recordEvery_(options.recordEvery), frameTimesPath_(options.frameTimes),
      soundLogPath_(options.soundLog), pictureSizesPath_(options.pictureSizes) {}

RunOutputs::~RunOutputs() = default;

bool RunOutputs::prepare() {
    if (recordDir_.empty()) return true;
    std::error_code ec;
    // A folder that already exists is no error, so a second run can record into the same one.
    std::filesystem::create_directories(recordDir_, ec);
    if (!ec) return true;
    TG_LOG_ERROR("cannot make the folder %s: %s", recordDir_.c_str(), ec.message().c_str());
    return false;
}

Renderer* RunOutputs::measuring(Renderer* inner) {
    if (pictureSizesPath_.empty()) return inner;
    // The returned renderer is owned here, so it must not be used after this object is gone. The
    // picture table is written only if this was called.
    measuring_ = std::make_unique<PictureSizeRenderer>(inner);
    return measuring_.get();
}

void RunOutputs::loopBegins(bool first) {
    // Measured only: the game's time advances by the director's steps, never by this clock.
    frameStart_ = first ? std::chrono::steady_clock::now() : lastLoopEnd_;
    frameStartCpu_ = first ? threadCpuSeconds() : lastLoopEndCpu_;
    frameStartFaults_ = frameTimesPath_.empty() ? 0 : first ? minorFaults() : lastLoopEndFaults_;
}

void RunOutputs::stepRun(double interval) {
    if (soundLogPath_.empty()) return;
    const auto* recording = dynamic_cast<const RecordingAudioPlayer*>(&AudioPlayer::instance());
    if (!recording) return;
    const std::vector<std::string>& log = recording->log();
    // The log is read on from where the last step stopped, so each command is taken once. It gets
    // the clock's value before the interval is added: with steps of 1/60 s, the first step's
    // commands are stamped 0 and the second's 0.0167.
    for (; soundCommandsTaken_ < log.size(); ++soundCommandsTaken_)
        soundCommands_.emplace_back(soundClock_, log[soundCommandsTaken_]);
    soundClock_ += interval;
}

void RunOutputs::frameDrawn(std::uint64_t before, std::uint64_t after, const FrameSaver& save) {
    // Read before anything else, so that the bookkeeping below and the saving of a picture don't
    // count as frame time. The next frame starts from loopEnds, so the saving isn't charged to
    // that one either.
    const auto end = std::chrono::steady_clock::now();
    // The negative start value marks that no frame has been drawn yet; later frames leave the
    // figure alone.
    if (firstFrameAfter_ < 0) firstFrameAfter_ = std::chrono::duration<double>(end - processStart).count();
    if (!frameTimesPath_.empty())
        frameTimes_.push_back({std::chrono::duration<double, std::milli>(end - frameStart_).count(),
                               (threadCpuSeconds() - frameStartCpu_) * 1000, host::runningSceneClass(),
                               minorFaults() - frameStartFaults_});

    const auto every = static_cast<std::uint64_t>(recordEvery_);
    // The division tells whether a multiple was reached in this loop, even when several steps ran.
    // With every at 30, steps 58 to 61 go from 1 to 2, so one picture is saved, named
    // frame-000061.png after the last step. A loop without steps saves nothing.
    if (recordDir_.empty() || after / every == before / every) return;
    // Even the largest 64-bit number fits: 6 characters, 20 digits, 4 for the ending and the
    // closing null make 31.
    char name[32];
    std::snprintf(name, sizeof name, "frame-%06llu.png", static_cast<unsigned long long>(after));
    std::string error;
    if (!save((std::filesystem::path(recordDir_) / name).string(), error)) {
        if (!recordFailed_) TG_LOG_ERROR("recording stopped: %s", error.c_str());
        recordFailed_ = true;
        // An empty folder name makes the later calls return early, so a failed recording isn't
        // tried again at each frame.
        recordDir_.clear();
    }
}

void RunOutputs::loopEnds() {
    lastLoopEnd_ = std::chrono::steady_clock::now();
    lastLoopEndCpu_ = threadCpuSeconds();
    // Page faults are counted only for --frame-times: a system call a frame nothing else needs.
    if (!frameTimesPath_.empty()) lastLoopEndFaults_ = minorFaults();
}

void RunOutputs::write(const host::FramePacer* pacer) const {
    writeFrameTimes(pacer);
    writePictureSizes();
    writeSoundLog();
}

void RunOutputs::writeFrameTimes(const host::FramePacer* pacer) const {
    if (frameTimesPath_.empty()) return;
    std::ofstream file(frameTimesPath_);
    if (!file) {
        TG_LOG_ERROR("cannot write the frame times to %s", frameTimesPath_.c_str());
        return;
    }
    file << "# first drawn frame " << firstFrameAfter_ << " s after the start\n";
    // Without a pacer there are no real-time figures, and the line is left out.
    if (pacer)
        file << "# real time: " << pacer->sampledGameTime() << " s of game time in "
             << pacer->sampledWallClock() << " s of wall clock, " << pacer->steps() << " steps in "
             << frameTimes_.size() << " drawn frames, at most " << pacer->largestGap() << " s apart, "
             << pacer->stallsCut() << " stalls cut\n";
    file << "# frame ms cpu-ms scene minor-faults\n";
    // Rows are numbered from 1 by drawn frame, not by director step, so they differ from the
    // numbers in the recorded pictures' names.
    for (std::size_t i = 0; i < frameTimes_.size(); ++i)
        file << i + 1 << ' ' << frameTimes_[i].ms << ' ' << frameTimes_[i].cpuMs << ' '
             << frameTimes_[i].scene << ' ' << frameTimes_[i].faults << '\n';
}

void RunOutputs::writeSoundLog() const {
    if (soundLogPath_.empty()) return;
    std::ofstream file(soundLogPath_);
    if (!file) {
        TG_LOG_ERROR("cannot write the sound log to %s", soundLogPath_.c_str());
        return;
    }
    // Fixed notation with four decimals keeps neighbouring steps apart even late in a long run,
    // where the default six significant digits would start to round them.
    file << "# seconds of game time, command\n" << std::fixed << std::setprecision(4);
    for (const auto& [seconds, command] : soundCommands_)
        file << seconds << ' ' << command << '\n';
}

void RunOutputs::writePictureSizes() const {
    if (!measuring_) return;
    std::ofstream file(pictureSizesPath_);
    if (!file) {
        TG_LOG_ERROR("cannot write the picture sizes to %s", pictureSizesPath_.c_str());
        return;
    }
    measuring_->writeTable(file, FileUtils::instance().getDefaultRoot());
}

} // namespace tg::desktop
