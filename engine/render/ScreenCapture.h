#pragma once
// Screen capture: the next frame drawn, written as a PNG file.

#include <functional>
#include <string>

namespace tg {

// ok: whether the file was written; fullPath: where (also when it failed).
using CaptureCallback = std::function<void(bool ok, const std::string& fullPath)>;

// Writes the next frame the director draws (output pixels) to fileName in the writable folder
// (an absolute name is used as it is). The pixels are read when that frame is finished and
// encoded on a worker thread; callback runs exactly once, on the main thread, in the second frame
// after the captured one (at its schedules). ok is false when the file cannot be written or no renderer draws. Captures
// asked for in one frame all show that same frame. A written capture is in the texture cache by
// then (TextureCache::addWrittenImage): showing it decodes nothing.
void captureScreen(CaptureCallback callback, const std::string& fileName);

// PNG compression level of captures: fast, and still small for flat cartoon pictures.
inline constexpr int kCaptureCompressionLevel = 1;

} // namespace tg
