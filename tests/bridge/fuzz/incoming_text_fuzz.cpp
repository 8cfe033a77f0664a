// libFuzzer target for the text the Java side hands the native entry point: parsing, dispatch
// and the settings writes behind it, and the UTF-8/UTF-16 conversion that text passes through.
// How to build and run it: docs/bridge.md.
#include "bridge/Incoming.h"
#include "bridge/jni/Utf16.h"
#include "engine/base/Log.h"
#include "engine/storage/SettingsStore.h"
#include "tests/fuzz/FuzzScratch.h"

#include <cstdint>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    tg::setLogLevel(tg::LogLevel::Error);
    tg::SettingsStore::instance().open(fuzz::scratchFolder() + "settings.json");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    bridge::receiveFromJava(text);

    // What Java hands over has been through UTF-16: the trip must give exactly the cleaned text,
    // and cleaning twice must change nothing.
    const std::string clean = bridge::jni::sanitizeUtf8(text);
    if (bridge::jni::utf16ToUtf8(bridge::jni::utf8ToUtf16(text)) != clean) __builtin_trap();
    if (bridge::jni::sanitizeUtf8(clean) != clean) __builtin_trap();
    return 0;
}
