// The harness's view of the message bridge.
#include "tests/harness/Harness.h"

#include "bridge/Envelope.h"
#include "bridge/Incoming.h"
#include "bridge/Outgoing.h"

#include <jansson.h>

namespace tg {

// Reads the log shared by the whole process, not a list kept by this harness.
std::vector<std::string> Harness::bridgeMessages() {
    return bridge::OutgoingLog::instance().messages();
}

std::vector<std::string> Harness::bridgeMessageNames() {
    std::vector<std::string> names;
    for (const std::string& text : bridgeMessages()) {
        json_t* envelope = json_loadb(text.data(), text.size(), 0, nullptr);
        // A null envelope from unparsable text passes through both lookups as null.
        const char* name = json_string_value(json_object_get(envelope, bridge::kNameKey));
        names.push_back(name ? name : "");
        // The name belongs to the envelope, so this release must follow the copy into names.
        json_decref(envelope);
    }
    return names;
}

void Harness::clearBridgeMessages() {
    bridge::OutgoingLog::instance().clear();
}

void Harness::deliverFromJava(const std::string& envelope) {
    bridge::deliverAsJava(envelope);
}

} // namespace tg
