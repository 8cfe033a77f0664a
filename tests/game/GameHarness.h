#pragma once
// The harness for the game's tests: the engine harness (fresh writable folder and settings,
// recorded sounds and links) plus the generated assets with the game's search folders, and the
// bridge's outgoing messages.

#include "app/Design.h"
#include "bridge/Incoming.h"
#include "bridge/Outgoing.h"
#include "engine/files/FileUtils.h"
#include "tests/harness/Harness.h"

#include <string>
#include <vector>

namespace tg {

class GameHarness : public Harness {
public:
    GameHarness() {
#ifdef TG_ASSETS_DIR
        FileUtils::instance().setDefaultRoot(TG_ASSETS_DIR);
#endif
        FileUtils::instance().setSearchPaths({});
        for (const char* folder : design::kSearchFolders) FileUtils::instance().addSearchPath(folder);
        bridge::OutgoingLog::instance().clear();
        bridge::OutgoingLog::instance().setRecording(true);
    }
    ~GameHarness() {
        bridge::OutgoingLog::instance().setRecording(false);
        bridge::OutgoingLog::instance().clear();
    }

    // Every envelope sent to the Java side, in order.
    static std::vector<std::string> sent() { return bridge::OutgoingLog::instance().messages(); }
    // The names of the messages sent, in order.
    static std::vector<std::string> sentNames() {
        std::vector<std::string> names;
        const std::string marker = "\"calling_method_name\":\"";
        for (const std::string& e : sent()) {
            const auto at = e.find(marker);
            if (at == std::string::npos) continue;
            const auto from = at + marker.size();
            names.push_back(e.substr(from, e.find('"', from) - from));
        }
        return names;
    }
    static void clearSent() { bridge::OutgoingLog::instance().clear(); }
    // A message from the Java side, as its text arrives at the native entry point.
    static void fromJava(const std::string& envelope) { bridge::receiveFromJava(envelope); }
};

} // namespace tg
