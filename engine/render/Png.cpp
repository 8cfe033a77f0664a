#include "engine/render/Png.h"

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

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <limits>
#include <memory>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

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
    if (width > static_cast<std::uint32_t>(kMaxPictureSide) ||
        height > static_cast<std::uint32_t>(kMaxPictureSide)) {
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

void putBigEndian(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int shift : {24, 16, 8, 0})
        out.push_back(static_cast<std::uint8_t>(v >> shift));
}

void putChunk(std::vector<std::uint8_t>& out, const char* type, const std::uint8_t* data, std::size_t size) {
    putBigEndian(out, static_cast<std::uint32_t>(size));
    out.insert(out.end(), type, type + 4);
    if (size) out.insert(out.end(), data, data + size);
    uLong crc = crc32(0, reinterpret_cast<const Bytef*>(type), 4);
    if (size) crc = crc32(crc, data, static_cast<uInt>(size));
    putBigEndian(out, static_cast<std::uint32_t>(crc));
}

// One horizontal strip of the picture, its rows filtered (each byte less the one a pixel to its
// left: PNG's Sub filter, cheap and good on flat cartoon art) and deflated raw, ending byte-aligned
// (a sync flush) so that strips deflated apart join into one stream; the last one ends it.
struct Strip {
    int y0, y1;
    bool last;
    std::vector<std::uint8_t> deflated;
    uLong adler = 1; // of the filtered bytes
    std::size_t filteredBytes = 0;
    bool ok = false;
};

void deflateStrip(const std::uint8_t* rgba, int width, int level, Strip& strip) {
    z_stream z{};
    if (deflateInit2(&z, level, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY) != Z_OK) return;
    const std::size_t rowBytes = static_cast<std::size_t>(width) * 4;
    std::vector<std::uint8_t> row(rowBytes + 1);
    row[0] = 1; // Sub
    strip.deflated.resize(deflateBound(&z, static_cast<uLong>((rowBytes + 1) * (strip.y1 - strip.y0))) + 64);
    z.next_out = strip.deflated.data();
    z.avail_out = static_cast<uInt>(strip.deflated.size());
    bool ok = true;
    for (int y = strip.y0; y < strip.y1 && ok; ++y) {
        const std::uint8_t* p = rgba + static_cast<std::size_t>(y) * rowBytes;
        for (std::size_t i = 0; i < rowBytes; ++i)
            row[i + 1] = static_cast<std::uint8_t>(p[i] - (i >= 4 ? p[i - 4] : 0));
        strip.adler = adler32(strip.adler, row.data(), static_cast<uInt>(row.size()));
        strip.filteredBytes += row.size();
        z.next_in = row.data();
        z.avail_in = static_cast<uInt>(row.size());
        ok = deflate(&z, Z_NO_FLUSH) == Z_OK && z.avail_in == 0;
    }
    ok = ok && deflate(&z, strip.last ? Z_FINISH : Z_SYNC_FLUSH) == (strip.last ? Z_STREAM_END : Z_OK);
    strip.deflated.resize(z.total_out);
    deflateEnd(&z);
    strip.ok = ok;
}

// The zlib stream of the filtered picture, deflated in strips on several threads when it is large
// (a full-screen capture: three to four times sooner).
bool deflatePicture(const std::uint8_t* rgba, int width, int height, int level,
                    std::vector<std::uint8_t>& out) {
    constexpr int kRowsAStrip = 128;
    const int hardware = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    const int count = std::clamp(height / kRowsAStrip, 1, std::min(hardware, 4));
    std::vector<Strip> strips;
    for (int i = 0; i < count; ++i)
        strips.push_back({height * i / count, height * (i + 1) / count, i + 1 == count, {}, 1, 0, false});
    std::vector<std::thread> helpers;
    for (std::size_t i = 1; i < strips.size(); ++i) {
        try {
            helpers.emplace_back(deflateStrip, rgba, width, level, std::ref(strips[i]));
        } catch (const std::system_error&) {
            deflateStrip(rgba, width, level, strips[i]); // no threads here (a browser without them)
        }
    }
    deflateStrip(rgba, width, level, strips[0]);
    for (std::thread& t : helpers)
        t.join();
    out = {0x78, 0x01}; // deflate, 32 KB window
    uLong adler = 1;
    for (const Strip& strip : strips) {
        if (!strip.ok) return false;
        out.insert(out.end(), strip.deflated.begin(), strip.deflated.end());
        adler = &strip == &strips[0]
                    ? strip.adler
                    : adler32_combine(adler, strip.adler, static_cast<z_off_t>(strip.filteredBytes));
    }
    putBigEndian(out, static_cast<std::uint32_t>(adler));
    return true;
}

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

bool writePng(std::FILE* file, const std::uint8_t* rgba, int width, int height, int level,
              std::string& error) {
    if (!rgba || width <= 0 || height <= 0 || width > kMaxPictureSide || height > kMaxPictureSide) {
        error = "no pixels";
        return false;
    }
    std::vector<std::uint8_t> stream;
    if (!deflatePicture(rgba, width, height, std::clamp(level, 0, 9), stream)) {
        error = "the pixels could not be compressed";
        return false;
    }
    std::vector<std::uint8_t> header;
    putBigEndian(header, static_cast<std::uint32_t>(width));
    putBigEndian(header, static_cast<std::uint32_t>(height));
    header.insert(header.end(), {8, 6, 0, 0, 0}); // 8 bits, RGBA, deflate, adaptive filters, no interlace
    std::vector<std::uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    putChunk(png, "IHDR", header.data(), header.size());
    putChunk(png, "IDAT", stream.data(), stream.size());
    putChunk(png, "IEND", nullptr, 0);
    if (std::fwrite(png.data(), 1, png.size(), file) != png.size() || std::fflush(file) != 0 ||
        std::ferror(file)) {
        error = std::strerror(errno);
        return false;
    }
    return true;
}

} // namespace tg
