// The PNG reader on files cut, damaged or odd in one exact way: each refused with its reason, or
// read the same on every run, and never read beyond its last byte.
#include "tests/engine/PictureFiles.h"
#include "tests/engine/PngChunks.h"

#include "engine/render/Png.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

using namespace tg;
using namespace std::string_literals;

namespace {

// A picture as writePng writes it (header, image data, end), into memory.
std::string writtenPicture(int w, int h) {
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(w) * h * 4);
    for (std::size_t i = 0; i < rgba.size(); ++i)
        rgba[i] = static_cast<std::uint8_t>(i * 37);
    char* bytes = nullptr;
    std::size_t size = 0;
    std::FILE* file = open_memstream(&bytes, &size);
    std::string error;
    const bool written = file && writePng(file, rgba.data(), w, h, 6, error);
    if (file) std::fclose(file);
    std::string out = written ? std::string(bytes, size) : std::string();
    std::free(bytes);
    return out;
}

// Decodes from a heap block of exactly the bytes' size, so that the address sanitizer sees any
// read past the end.
bool decodeExactly(const std::string& bytes, Image& image, std::string& error) {
    const auto block = std::make_unique<std::uint8_t[]>(bytes.size());
    std::memcpy(block.get(), bytes.data(), bytes.size());
    return decodePng(block.get(), bytes.size(), image, error);
}

} // namespace

TEST(PngReading, AFileCutAnywhereIsRefusedAsCutShort) {
    const std::string whole = writtenPicture(5, 3);
    ASSERT_GT(whole.size(), 8u + 3 * 12);
    Image image;
    std::string error;
    ASSERT_TRUE(decodeExactly(whole, image, error)) << error;

    // Every length short of the whole: inside the signature, each chunk's length, type, data
    // and CRC, and between chunks.
    for (std::size_t cut = 0; cut < whole.size(); ++cut) {
        SCOPED_TRACE("cut to " + std::to_string(cut) + " of " + std::to_string(whole.size()) + " bytes");
        image = {};
        error.clear();
        EXPECT_FALSE(decodeExactly(whole.substr(0, cut), image, error));
        EXPECT_TRUE(image.rgba.empty());
        if (cut >= pngchunks::kSignature.size()) {
            EXPECT_NE(error.find("cut short"), std::string::npos) << error;
        } else {
            EXPECT_FALSE(error.empty());
        }
        EXPECT_EQ(error.find("CRC"), std::string::npos) << error;
    }
}

namespace {

// A picture of one row of palette indices (bit depth 8, 4 or 2), its palette given as RGB bytes,
// and its transparency chunk when not empty.
std::string paletteRow(int depth, const std::vector<int>& indices, const std::string& palette,
                       const std::string& alphas = "") {
    using namespace pngchunks;
    std::string row(1, '\0'); // no filter
    const int perByte = 8 / depth;
    for (std::size_t i = 0; i < indices.size(); ++i) {
        if (i % perByte == 0) row += '\0';
        row.back() =
            static_cast<char>(row.back() | indices[i] << (8 - depth * static_cast<int>(1 + i % perByte)));
    }
    return kSignature + header(static_cast<std::uint32_t>(indices.size()), 1, depth, 3) +
           chunk("PLTE", palette) + (alphas.empty() ? "" : chunk("tRNS", alphas)) +
           chunk("IDAT", storedZlib(row)) + kEnd;
}

std::vector<Color4B> pixelsOf(const Image& image) {
    std::vector<Color4B> out;
    for (std::size_t i = 0; i + 3 < image.rgba.size(); i += 4)
        out.push_back({image.rgba[i], image.rgba[i + 1], image.rgba[i + 2], image.rgba[i + 3]});
    return out;
}

} // namespace

// An index the palette has no entry for shows opaque black, as libpng shows it, on every run
// (the decoder's own table is not cleared: run under valgrind, its uninitialised bytes show).
TEST(PngReading, IndicesBeyondAShortPaletteAreOpaqueBlack) {
    constexpr Color4B kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255},
        kBlack{0, 0, 0, 255};
    std::string fullPalette;
    for (int i = 0; i < 256; ++i)
        fullPalette += {static_cast<char>(i), 7, static_cast<char>(255 - i)};
    const struct {
        const char* what;
        std::string file;
        std::vector<Color4B> expected;
    } cases[] = {
        {"8-bit, two entries",
         paletteRow(8, {0, 1, 2, 255}, "\xff\0\0\0\xff\0"s),
         {kRed, kGreen, kBlack, kBlack}},
        {"2-bit, one entry", paletteRow(2, {0, 1, 2, 3}, "\0\0\xff"s), {kBlue, kBlack, kBlack, kBlack}},
        {"4-bit, three entries",
         paletteRow(4, {2, 15, 3, 0}, "\xff\0\0\0\xff\0\0\0\xff"s),
         {kBlue, kBlack, kBlack, kRed}},
        {"8-bit, two entries with their alphas",
         paletteRow(8, {0, 1, 2}, "\xff\0\0\0\xff\0"s, "\x80\x40"s),
         {{255, 0, 0, 128}, {0, 255, 0, 64}, kBlack}},
        {"8-bit, every entry", paletteRow(8, {0, 255}, fullPalette), {{0, 7, 255, 255}, {255, 7, 0, 255}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Image image;
        std::string error;
        ASSERT_TRUE(decodeExactly(c.file, image, error)) << error;
        EXPECT_EQ(pixelsOf(image), c.expected);
    }
}

// Each refused before the decoder sees it, or by the decoder, with a reason that says what is
// wrong; none gives pixels.
TEST(PngReading, FilesTheDecoderCannotTakeAreRefusedWithTheirReason) {
    using namespace pngchunks;
    const std::string rgba = header(1, 1, 8, 6), pixel = chunk("IDAT", storedZlib("\0\1\2\3\4"s));
    const std::string palette = chunk("PLTE", "\1\2\3"s), indexed = header(1, 1, 8, 3);
    const std::string index = chunk("IDAT", storedZlib("\0\0"s));
    const struct {
        const char* what;
        std::string file;
        const char* reason;
    } cases[] = {
        {"the picture as it should be", kSignature + rgba + pixel + kEnd, nullptr},
        {"empty image data", kSignature + rgba + chunk("IDAT", "") + kEnd,
         "image-data chunk (IDAT) is empty"},
        {"an empty image-data chunk before the data", kSignature + rgba + chunk("IDAT", "") + pixel + kEnd,
         "is empty"},
        {"no image data", kSignature + rgba + kEnd, "no image data"},
        {"a chunk type beginning with a NUL byte", kSignature + rgba + chunk("\0abc"s, "x") + pixel + kEnd,
         "(00 61 62 63)"},
        {"a chunk type of other bytes", kSignature + rgba + pixel + chunk("ab\xff\n"s, "") + kEnd,
         "(61 62 ff 0a)"},
        {"an unknown chunk the decoder must understand", kSignature + rgba + chunk("ABCD", "") + pixel + kEnd,
         "ABCD"},
        {"a short header", kSignature + chunk("IHDR", rgba.substr(8, 12)) + pixel + kEnd, "13 bytes"},
        {"a palette picture as it should be", kSignature + indexed + palette + index + kEnd, nullptr},
        {"a palette picture without its palette", kSignature + indexed + index + kEnd, "without its palette"},
        {"an empty palette", kSignature + indexed + chunk("PLTE", "") + index + kEnd, "without its palette"},
        {"a palette after the image data", kSignature + indexed + palette + index + palette + kEnd,
         "second palette"},
        {"two palettes", kSignature + indexed + palette + palette + index + kEnd, "second palette"},
        {"more alphas than palette entries",
         kSignature + indexed + palette + chunk("tRNS", "\1\2"s) + index + kEnd, "tRNS"},
        {"a palette of a broken length", kSignature + indexed + chunk("PLTE", "\1\2\3\4"s) + index + kEnd,
         "PLTE"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Image image;
        std::string error;
        const bool decoded = decodeExactly(c.file, image, error);
        if (!c.reason) {
            EXPECT_TRUE(decoded) << error;
            continue;
        }
        EXPECT_FALSE(decoded);
        EXPECT_TRUE(image.rgba.empty());
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
}
