/*
 * Brackets the harness's life with recording in the process-wide outgoing log and passes incoming
 * envelopes straight to the bridge. Because that log is a singleton, two of these harnesses alive
 * together share it, and the first one destroyed stops the recording for both.
 */
#include "tests/harness/BridgeHarness.h"

#include "bridge/Envelope.h"
#include "bridge/Incoming.h"
#include "bridge/Outgoing.h"

#include <jansson.h>

namespace tg {

BridgeHarness::BridgeHarness() {
    bridge::OutgoingLog::instance().clear();
    bridge::OutgoingLog::instance().setRecording(true);
}

BridgeHarness::~BridgeHarness() {
    bridge::OutgoingLog::instance().setRecording(false);
    bridge::OutgoingLog::instance().clear();
}

std::vector<std::string> BridgeHarness::bridgeMessages() {
    return bridge::OutgoingLog::instance().messages();
}

std::vector<std::string> BridgeHarness::bridgeMessageNames() {
    std::vector<std::string> names;
    for (const std::string& text : bridgeMessages()) {
        json_t* envelope = json_loadb(text.data(), text.size(), 0, nullptr);
        const char* name = json_string_value(json_object_get(envelope, bridge::kNameKey));
        // Text that does not parse, or has no string under the key, still adds "", so indexes
        // match bridgeMessages().
        names.push_back(name ? name : "");
        json_decref(envelope);
    }
    return names;
}

void BridgeHarness::clearBridgeMessages() {
    bridge::OutgoingLog::instance().clear();
}

void BridgeHarness::deliverFromJava(const std::string& envelope) {
    bridge::deliverAsJava(envelope);
}

} // namespace tg
