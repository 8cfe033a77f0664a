#include "engine/render/Png.h"

#include <png.h>
#include <zlib.h>

// stb_image (libstb-dev) decodes: its own inflate makes it 1.6 times as fast as libpng on the
// game's pictures (docs/performance.md). PNG only, from memory.
#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#define STBI_ONLY_PNG
#define STBI_NO_STDIO
#define STBI_NO_LINEAR
#define STBI_NO_HDR
#define STBI_MAX_DIMENSIONS 8192 // kMaxPictureSide
#include <stb_image.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <limits>
#include <memory>
#include <string>

namespace tg {

static_assert(STBI_MAX_DIMENSIONS == kMaxPictureSide);

namespace {

std::uint32_t bigEndian(const std::uint8_t* p) {
    return std::uint32_t{p[0]} << 24 | std::uint32_t{p[1]} << 16 | std::uint32_t{p[2]} << 8 | p[3];
}

// What stb_image does not check: the signature, every chunk's length and CRC, and that the file
// reaches its end chunk. A damaged or cut file is refused with the place it went wrong. The
// header's width and height go to w and h.
bool checkChunks(const std::uint8_t* data, std::size_t size, std::uint32_t& w, std::uint32_t& h,
                 std::string& error) {
    static constexpr std::uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (size < sizeof kSignature || std::memcmp(data, kSignature, sizeof kSignature) != 0) {
        error = "not a PNG file";
        return false;
    }
    std::size_t at = sizeof kSignature;
    for (bool first = true;; first = false) {
        if (size - at < 12) {
            error = "the file is cut short";
            return false;
        }
        const std::uint32_t length = bigEndian(data + at);
        const std::uint8_t* type = data + at + 4;
        const std::string name(reinterpret_cast<const char*>(type), 4);
        if (length > size - at - 12) {
            error = "the file is cut short in chunk " + name;
            return false;
        }
        if (first && (name != "IHDR" || length < 8)) {
            error = "no header chunk first";
            return false;
        }
        if (first) w = bigEndian(type + 4), h = bigEndian(type + 8);
        const auto crc = static_cast<std::uint32_t>(crc32(0, type, length + 4));
        if (crc != bigEndian(type + 4 + length)) {
            error = "chunk " + name + " is damaged (CRC error)";
            return false;
        }
        at += 12 + std::size_t{length};
        if (name == "IEND") return true;
    }
}

} // namespace

bool decodePng(const std::uint8_t* data, std::size_t size, Image& out, std::string& error) {
    if (!data || size == 0) {
        error = "empty file";
        return false;
    }
    std::uint32_t width = 0, height = 0;
    if (!checkChunks(data, size, width, height, error)) return false;
    // Checked before the pixels are allocated: a header is all it takes to ask for gigabytes.
    if (width > static_cast<std::uint32_t>(kMaxPictureSide) || height > static_cast<std::uint32_t>(kMaxPictureSide)) {
        error = "a picture of " + std::to_string(width) + " x " + std::to_string(height) +
                " pixels is larger than " + std::to_string(kMaxPictureSide) + " a side";
        return false;
    }
    if (size > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
        error = "the file is larger than 2 GB";
        return false;
    }
    const int bytes = static_cast<int>(size);
    int w = 0, h = 0, channels = 0;
    stbi_uc* pixels = stbi_load_from_memory(data, bytes, &w, &h, &channels, 4);
    if (!pixels) {
        error = stbi_failure_reason();
        return false;
    }
    out.width = w;
    out.height = h;
    out.rgba.assign(pixels, pixels + static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
    stbi_image_free(pixels);
    return true;
}

namespace {
struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

void onPngError(png_structp png, png_const_charp message) {
    auto* error = static_cast<std::string*>(png_get_error_ptr(png));
    *error = message;
    png_longjmp(png, 1);
}

void onPngWarning(png_structp, png_const_charp) {}
} // namespace

bool writePng(const std::string& path, const std::uint8_t* rgba, int width, int height, int level,
              std::string& error) {
    if (!rgba || width <= 0 || height <= 0) {
        error = "no pixels";
        return false;
    }
    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "wb"));
    if (!file) {
        error = std::strerror(errno);
        return false;
    }
    if (!writePng(file.get(), rgba, width, height, level, error)) return false;
    if (std::fclose(file.release()) != 0) {
        error = std::strerror(errno);
        return false;
    }
    return true;
}

bool writePng(std::FILE* file, const std::uint8_t* rgba, int width, int height, int level, std::string& error) {
    if (!rgba || width <= 0 || height <= 0) {
        error = "no pixels";
        return false;
    }
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &error, onPngError, onPngWarning);
    if (!png) {
        error = "out of memory";
        return false;
    }
    png_infop info = png_create_info_struct(png);
    // Row pointers live outside the jump so nothing with a destructor is skipped by longjmp.
    std::vector<png_const_bytep> rows(static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y) rows[static_cast<std::size_t>(y)] = rgba + static_cast<std::size_t>(y) * width * 4;
    volatile bool ok = false; // read after a longjmp
    if (info && setjmp(png_jmpbuf(png)) == 0) {
        png_init_io(png, file);
        png_set_compression_level(png, level);
        // One cheap filter: the adaptive choice costs more time than it saves bytes on flat art.
        png_set_filter(png, PNG_FILTER_TYPE_BASE, level <= 3 ? PNG_FILTER_SUB : PNG_ALL_FILTERS);
        png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
                     PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_BASE,
                     PNG_FILTER_TYPE_BASE);
        png_write_info(png, info);
        png_write_image(png, const_cast<png_bytepp>(rows.data()));
        png_write_end(png, nullptr);
        ok = true;
    }
    png_destroy_write_struct(&png, info ? &info : nullptr);
    if (!ok) return false;
    if (std::fflush(file) != 0 || std::ferror(file)) {
        error = std::strerror(errno);
        return false;
    }
    return true;
}

} // namespace tg
