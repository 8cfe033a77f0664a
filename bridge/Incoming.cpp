#include "bridge/Incoming.h"

#include "bridge/Envelope.h"
#include "bridge/NDKHelper.h"

#include <cstdio>

namespace bridge {

void receiveFromJava(std::string_view text) {
    json_error_t error;
    json_t* document = json_loadb(text.data(), text.size(), 0, &error);
    if (!document) {
        std::fprintf(stderr, "error: on line %d: %s\n", error.line, error.text);
        return;
    }
    // json_object_get answers nullptr for a document that is not an object.
    NDKHelper::HandleMessage(json_object_get(document, kNameKey), json_object_get(document, kParamsKey));
    json_decref(document);
}

} // namespace bridge
