#pragma once
// Shared by the bridge tests: a harness (a fresh writable folder and settings store, the outgoing
// record on and empty) and helpers to read what the bridge did.

#include "engine/base/Ref.h"
#include "engine/storage/SettingsStore.h"
#include "tests/harness/BridgeHarness.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace bridgetest {

class BridgeFixture : public ::testing::Test {
protected:
    void TearDown() override { tg::AutoreleasePool::instance().drain(); }

    // Every stored key with its value as JSON text.
    static std::map<std::string, std::string> settings() {
        std::map<std::string, std::string> out;
        for (const std::string& key : tg::SettingsStore::instance().keys())
            out[key] = tg::SettingsStore::instance().valueAsJson(key);
        return out;
    }
    static void clearSettings() {
        for (const std::string& key : tg::SettingsStore::instance().keys())
            tg::SettingsStore::instance().removeKey(key);
    }
    std::vector<std::string> sent() const { return harness_.bridgeMessages(); }
    // Ends with '/'.
    const std::string& folder() const { return harness_.writablePath(); }

    tg::BridgeHarness harness_;
};

} // namespace bridgetest
