// The PNG reader on files cut, damaged or odd in one exact way: each refused with its reason, or
// read the same on every run, and never read beyond its last byte.
#include "engine/render/Png.h"
#include "tests/engine/PngChunks.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

using namespace tg;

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
