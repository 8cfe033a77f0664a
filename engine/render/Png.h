#pragma once
// PNG reading (stb_image) and writing (our own, on zlib), for the texture cache and the screen
// capture.

#include "engine/render/Image.h"

#include <cstdint>
#include <cstdio>
#include <string>

namespace tg {

// The widest and tallest picture decodePng reads (pixels): room for a capture of an 8K screen,
// and a bound on what a damaged header can make the decoder allocate (256 MB).
constexpr int kMaxPictureSide = 8192;

// Any PNG (palette, grey, 16-bit, with or without alpha) as RGBA8; a palette index beyond the
// palette shows opaque black. False with a reason in `error` (never empty) when the bytes are not
// a readable PNG (a chunk damaged or cut short included) or the picture is larger than
// kMaxPictureSide.
bool decodePng(const std::uint8_t* data, std::size_t size, Image& out, std::string& error);

// Writes RGBA8 rows (from the top) as a PNG file, every row Sub-filtered, a large picture
// compressed in strips on up to four threads. level: zlib level 0..9 (1 is fast and still small
// for flat cartoon pictures). False with a reason in `error` when the file cannot be written.
bool writePng(const std::string& path, const std::uint8_t* rgba, int width, int height, int level,
              std::string& error);
// The same into an open file, which stays open (flushed) for the caller to close.
bool writePng(std::FILE* file, const std::uint8_t* rgba, int width, int height, int level,
              std::string& error);

} // namespace tg
