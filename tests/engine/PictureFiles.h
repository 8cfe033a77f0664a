/*
 * Points the one shared FileUtils at a fresh temporary folder for as long as a PictureFiles object
 * lives, so a test should keep just one alive at a time. Solid colours go through write, which
 * fills a pixel buffer, to writeRgba, which encodes it; writeBytes skips the encoder, so its files
 * need not be valid PNGs.
 */
#pragma once
// Test support: a scratch folder that is the asset root and the writable folder, PNG files of
// flat colours written into it, and colours printed in test messages.

#include "engine/base/Types.h"
#include "engine/files/FileUtils.h"
#include "engine/render/Png.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

namespace tg {

// Unary plus promotes each channel to int, so 65 prints as a number and not as the letter A.
inline std::ostream& operator<<(std::ostream& os, const Color4B& c) {
    return os << "rgba(" << +c.r << ", " << +c.g << ", " << +c.b << ", " << +c.a << ")";
}

class PictureFiles {
public:
    PictureFiles() {
        // mkdtemp overwrites the six X characters in place, so the pattern must be a writable
        // string.
        std::string pattern = (std::filesystem::temp_directory_path() / "tgpictures.XXXXXX").string();
        dir_ = mkdtemp(pattern.data());
        FileUtils::instance().reset();
        FileUtils::instance().setDefaultRoot(dir_);
        FileUtils::instance().setWritablePath(dir_ + "/");
    }
    ~PictureFiles() {
        std::error_code ignored;
        // Entries can't be removed from a folder without write permission, so the owner's rights
        // come back first.
        std::filesystem::permissions(dir_, std::filesystem::perms::owner_all, ignored);
        std::filesystem::remove_all(dir_, ignored);
        FileUtils::instance().reset();
    }
    PictureFiles(const PictureFiles&) = delete;
    PictureFiles& operator=(const PictureFiles&) = delete;

    const std::string& dir() const { return dir_; }
    std::string path(const std::string& name) const { return dir_ + "/" + name; }

    // A w × h picture of one colour.
    void write(const std::string& name, int w, int h, Color4B c) {
        // The cast comes first so that the product is computed in size_t; 2 × 3 pixels take 24
        // bytes.
        std::vector<std::uint8_t> px(static_cast<std::size_t>(w) * h * 4);
        for (std::size_t i = 0; i < px.size(); i += 4) {
            px[i] = c.r;
            px[i + 1] = c.g;
            px[i + 2] = c.b;
            px[i + 3] = c.a;
        }
        writeRgba(name, px.data(), w, h);
    }
    void writeRgba(const std::string& name, const std::uint8_t* rgba, int w, int h) {
        std::filesystem::create_directories(std::filesystem::path(path(name)).parent_path());
        std::string error;
        // A failed ASSERT leaves only this function; the calling test runs on.
        ASSERT_TRUE(writePng(path(name), rgba, w, h, 6, error)) << error;
    }
    void writeBytes(const std::string& name, const std::string& bytes) {
        std::ofstream(path(name), std::ios::binary) << bytes;
    }

private:
    std::string dir_;
};

} // namespace tg
