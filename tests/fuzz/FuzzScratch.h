#pragma once
// Support for the libFuzzer targets: a scratch folder made once per run (the asset root and the
// writable folder, removed at exit), files written into it, and a log that says nothing, so a
// target's fault lines do not drown libFuzzer's own report.

#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <system_error>

namespace fuzz {

// The folder, ending with '/'. The first call makes it and points FileUtils at it. The name lives
// on the heap for good, so the exit handler that removes the folder can still read it.
inline const std::string& scratchFolder() {
    static const std::string& folder = *new std::string([] {
        std::string pattern = (std::filesystem::temp_directory_path() / "twirlgala-fuzz-XXXXXX").string();
        if (!mkdtemp(pattern.data())) std::abort();
        std::atexit([] {
            std::error_code ec;
            std::filesystem::remove_all(scratchFolder(), ec);
        });
        tg::FileUtils::instance().setDefaultRoot(pattern);
        tg::FileUtils::instance().setWritablePath(pattern + "/");
        return pattern + "/";
    }());
    return folder;
}

inline void quietLog() {
    tg::setLogSink([](tg::LogLevel, const std::string&) {});
}

// Writes bytes as scratchFolder()/name; answers the full path.
inline std::string writeScratch(const std::string& name, std::string_view bytes) {
    const std::string path = scratchFolder() + name;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) std::abort();
    return path;
}

inline std::string_view asText(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

} // namespace fuzz
