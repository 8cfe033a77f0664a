#include "engine/render/ScreenCapture.h"

#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"
#include "engine/files/ReplaceFile.h"
#include "engine/render/Png.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <future>
#include <memory>
#include <unistd.h>
#include <vector>

namespace tg {

namespace {

struct Request {
    CaptureCallback callback;
    std::string path;
};

// The captures asked for before one frame is drawn.
struct Round {
    std::vector<Request> requests;
};
std::weak_ptr<Round> gOpenRound;

// Encodes to a fresh side file and renames it, so a reader never sees half a picture and nothing
// planted beside the capture is followed. Runs on a worker: answers the fault ("" when written)
// for the main thread to report.
std::string encode(const std::shared_ptr<const Image>& image, const std::string& path) {
    NewFile part = NewFile::beside(path, "part");
    if (!part) return part.error();
    std::string error;
    // A duplicate for the stream, which closes it; part keeps its own for the rename.
    const int fd = ::dup(part.fd());
    std::FILE* file = fd >= 0 ? ::fdopen(fd, "wb") : nullptr;
    if (!file) {
        if (fd >= 0) ::close(fd);
        return std::strerror(errno);
    }
    const bool written =
        writePng(file, image->rgba.data(), image->width, image->height, kCaptureCompressionLevel, error);
    if (std::fclose(file) != 0 && written) error = std::strerror(errno);
    if (!written || !error.empty()) return error.empty() ? "cannot write" : error;
    return part.commit(false);
}

// Hands the result to the main thread in the second frame after the captured one. Waiting there
// (rather than polling) keeps the completion frame fixed, and gives the worker two frame
// intervals: a full-screen PNG takes about one even at a fast level.
constexpr int kFramesToCompletion = 2;

void complete(Request request, std::shared_future<std::string> fault, std::shared_ptr<const Image> frame) {
    // Shared with the schedule's copies of the call-back; its address names the schedule.
    auto framesSeen = std::make_shared<int>(0);
    Director::instance().getScheduler().schedule(
        [request = std::move(request), fault = std::move(fault), frame = std::move(frame),
         framesSeen](float) {
            if (++*framesSeen != kFramesToCompletion) return;
            const std::string& why = fault.get();
            if (!why.empty())
                TG_LOG_ERROR("screen capture: cannot write %s: %s", request.path.c_str(), why.c_str());
            // The file holds exactly these pixels: whoever shows the capture next (the photo
            // frame) takes them from the cache rather than decoding the file again, about half
            // a frame's time on the main thread.
            else if (frame)
                TextureCache::instance().addWrittenImage(request.path, *frame);
            request.callback(why.empty(), request.path);
        },
        framesSeen.get(), 0, kFramesToCompletion - 1, 0, false, "screenCapture");
}

// A build without threads (the web) encodes on the main thread when the result is collected.
#ifdef __EMSCRIPTEN__
constexpr std::launch kEncodeLaunch = std::launch::deferred;
#else
constexpr std::launch kEncodeLaunch = std::launch::async;
#endif

void finishRound(const std::shared_ptr<Round>& round) {
    gOpenRound.reset(); // later requests wait for the next frame
    std::shared_ptr<const Image> frame;
    if (Renderer* renderer = Director::instance().getRenderer()) {
        auto image = std::make_shared<Image>();
        if (renderer->takeKeptFrame(*image)) frame = std::move(image);
    }
    for (Request& request : round->requests) {
        std::shared_future<std::string> fault;
        if (frame) {
            fault = std::async(kEncodeLaunch, encode, frame, request.path).share();
        } else {
            std::promise<std::string> none;
            none.set_value("no frame was drawn to capture");
            fault = none.get_future().share();
        }
        complete(std::move(request), std::move(fault), frame);
    }
}

} // namespace

void captureScreen(CaptureCallback callback, const std::string& fileName) {
    if (!callback) callback = [](bool, const std::string&) {};
    const std::string path = !fileName.empty() && fileName.front() == '/'
                                 ? fileName
                                 : FileUtils::instance().getWritablePath() + fileName;
    std::shared_ptr<Round> round = gOpenRound.lock();
    if (!round) {
        round = std::make_shared<Round>();
        gOpenRound = round;
        if (Renderer* renderer = Director::instance().getRenderer()) renderer->keepNextFrame();
        Director::instance().afterNextDraw([round] { finishRound(round); });
    }
    round->requests.push_back({std::move(callback), path});
}

} // namespace tg
