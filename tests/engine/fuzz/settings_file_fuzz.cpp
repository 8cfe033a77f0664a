// libFuzzer target for the settings file: whatever lies on disk is opened; a file that loads
// survives a write and a reopen with exactly the same values, and a file that does not is kept
// aside and leaves an empty store. How to build and run it: docs/reliability.md.
#include "engine/storage/SettingsStore.h"
#include "tests/fuzz/FuzzScratch.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <system_error>

namespace {

std::map<std::string, std::string> snapshot() {
    std::map<std::string, std::string> out;
    for (const std::string& key : tg::SettingsStore::instance().keys())
        out[key] = tg::SettingsStore::instance().valueAsJson(key);
    return out;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::quietLog();
    fuzz::scratchFolder();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    namespace fs = std::filesystem;
    tg::SettingsStore& store = tg::SettingsStore::instance();
    const std::string path = fuzz::writeScratch("settings.json", fuzz::asText(data, size));
    const std::string aside = path + ".damaged-1";
    store.open(path);
    std::error_code ec;
    const bool damaged = fs::exists(aside, ec);
    if (damaged == fs::exists(path, ec)) __builtin_trap(); // a damaged file moves aside, a good one stays
    const auto loaded = snapshot();
    if (damaged && !loaded.empty()) __builtin_trap();

    // What loaded is what a write keeps: write one more key, reopen, and every value is the same.
    store.setInt("fuzz.marker", 7);
    store.open(path);
    if (fs::exists(path + ".damaged-2", ec) || (!damaged && fs::exists(aside, ec))) __builtin_trap();
    auto reread = snapshot();
    if (reread["fuzz.marker"] != "7") __builtin_trap();
    if (!loaded.count("fuzz.marker"))
        reread.erase("fuzz.marker");
    else
        reread["fuzz.marker"] = loaded.at("fuzz.marker");
    if (reread != loaded) __builtin_trap();

    fs::remove(aside, ec);
    store.reset();
    return 0;
}
