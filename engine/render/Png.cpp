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

void putBigEndian(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int shift : {24, 16, 8, 0})
        out.push_back(static_cast<std::uint8_t>(v >> shift));
}

// What the chunk pass learns on its way, for the decoder.
struct Chunks {
    std::uint32_t width = 0, height = 0;
    int bitDepth = 0, colourType = 0;
    std::size_t paletteAt = 0;     // the palette chunk's first byte (its length); 0: none
    std::uint32_t paletteSize = 0; // its data's bytes
};

constexpr int kPaletteColour = 3;

bool isLetter(std::uint8_t c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

std::string hexBytes(const std::uint8_t* p, std::size_t n) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string out;
    for (std::size_t i = 0; i < n; ++i) {
        if (i) out += ' ';
        out += kDigits[p[i] >> 4];
        out += kDigits[p[i] & 15];
    }
    return out;
}

// What stb_image does not check, or cannot take safely: the signature, every chunk's type,
// length and CRC, that the file reaches its end chunk, that it holds image data and that no
// image-data chunk is empty (stb_image would work on a buffer it never allocated), and that a
// palette picture has one palette, before its image data. A damaged or cut file is refused with
// the place it went wrong.
bool checkChunks(const std::uint8_t* data, std::size_t size, Chunks& out, std::string& error) {
    static constexpr std::uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (size < sizeof kSignature || std::memcmp(data, kSignature, sizeof kSignature) != 0) {
        error = "not a PNG file";
        return false;
    }
    std::size_t at = sizeof kSignature;
    bool imageData = false;
    for (bool first = true;; first = false) {
        if (size - at < 12) {
            error = "the file is cut short";
            return false;
        }
        const std::uint32_t length = bigEndian(data + at);
        const std::uint8_t* type = data + at + 4;
        if (!std::all_of(type, type + 4, isLetter)) {
            // Not a name to print: the bytes say what was there.
            error =
                "the chunk at byte " + std::to_string(at) + " has no chunk type (" + hexBytes(type, 4) + ")";
            return false;
        }
        const std::string name(reinterpret_cast<const char*>(type), 4);
        if (length > size - at - 12) {
            error = "the file is cut short in chunk " + name;
            return false;
        }
        if (first && name != "IHDR") {
            error = "no header chunk first";
            return false;
        }
        if (first && length != 13) {
            error = "the header chunk (IHDR) is not 13 bytes long";
            return false;
        }
        const auto crc = static_cast<std::uint32_t>(crc32(0, type, length + 4));
        if (crc != bigEndian(type + 4 + length)) {
            error = "chunk " + name + " is damaged (CRC error)";
            return false;
        }
        if (first) {
            out.width = bigEndian(type + 4), out.height = bigEndian(type + 8);
            out.bitDepth = type[12], out.colourType = type[13];
        } else if (name == "PLTE") {
            // stb_image would take the last palette, after the image data too.
            if (out.paletteAt || imageData) {
                error = "a second palette chunk (PLTE), or one after the image data";
                return false;
            }
            out.paletteAt = at, out.paletteSize = length;
        } else if (name == "IDAT") {
            if (length == 0) {
                error = "an image-data chunk (IDAT) is empty";
                return false;
            }
            if (out.colourType == kPaletteColour && out.paletteSize == 0) {
                error = "a palette picture without its palette (PLTE) before the image data";
                return false;
            }
            imageData = true;
        } else if (name == "tRNS" && out.colourType == kPaletteColour && length > out.paletteSize / 3) {
            error = "the transparency chunk (tRNS) is longer than the palette";
            return false;
        } else if (name == "IEND") {
            if (!imageData) error = "no image data (IDAT)";
            return imageData;
        }
        at += 12 + std::size_t{length};
    }
}

// The palette entries a picture's indices can name (2 to the bit depth); 0 when it is no palette
// picture stb_image reads.
std::uint32_t paletteEntriesNamed(const Chunks& chunks) {
    if (chunks.colourType != kPaletteColour) return 0;
    const int depth = chunks.bitDepth;
    return depth == 1 || depth == 2 || depth == 4 || depth == 8 ? 1u << depth : 0;
}

// The file with its palette grown to every entry an index can name, the new ones opaque black, as
// libpng shows them. stb_image looks indices up in a table it does not clear, so a short palette
// would show whatever the table held before, different from run to run.
std::vector<std::uint8_t> withWholePalette(const std::uint8_t* data, std::size_t size, const Chunks& chunks,
                                           std::uint32_t entries) {
    const std::uint8_t* palette = data + chunks.paletteAt;
    std::vector<std::uint8_t> out(data, palette);
    putBigEndian(out, entries * 3);
    const std::size_t typeAt = out.size();
    out.insert(out.end(), palette + 4, palette + 8 + chunks.paletteSize); // the type and the entries
    out.resize(typeAt + 4 + std::size_t{entries} * 3, 0);
    putBigEndian(out, static_cast<std::uint32_t>(crc32(0, out.data() + typeAt, 4 + entries * 3)));
    out.insert(out.end(), palette + 12 + chunks.paletteSize, data + size);
    return out;
}

} // namespace

bool decodePng(const std::uint8_t* data, std::size_t size, Image& out, std::string& error) {
    if (!data || size == 0) {
        error = "empty file";
        return false;
    }
    Chunks chunks;
    if (!checkChunks(data, size, chunks, error)) return false;
    // Checked before the pixels are allocated: a header is all it takes to ask for gigabytes.
    if (chunks.width > static_cast<std::uint32_t>(kMaxPictureSide) ||
        chunks.height > static_cast<std::uint32_t>(kMaxPictureSide)) {
        error = "a picture of " + std::to_string(chunks.width) + " x " + std::to_string(chunks.height) +
                " pixels is larger than " + std::to_string(kMaxPictureSide) + " a side";
        return false;
    }
    // A valid palette chunk shorter than what the indices can name.
    std::vector<std::uint8_t> grown;
    const std::uint32_t named = paletteEntriesNamed(chunks);
    if (named && chunks.paletteSize % 3 == 0 && chunks.paletteSize / 3 < named) {
        grown = withWholePalette(data, size, chunks, named);
        data = grown.data(), size = grown.size();
    }
    if (size > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
        error = "the file is larger than 2 GB";
        return false;
    }
    const int bytes = static_cast<int>(size);
    int w = 0, h = 0, channels = 0;
    stbi_uc* pixels = stbi_load_from_memory(data, bytes, &w, &h, &channels, 4);
    if (!pixels) {
        const char* reason = stbi_failure_reason();
        error = reason && *reason ? reason : "the picture cannot be decoded";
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
