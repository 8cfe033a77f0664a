// The bridge's transport in the web build: the app's other side is JavaScript in the page
// (platform/web/page/bridge.js), which speaks the same envelopes as the Java side. Envelopes go
// out to its receiver; its answers come in through the exported tg_bridge_receive, on the
// browser's main thread between frames.

#include "bridge/Incoming.h"
#include "bridge/Outgoing.h"

#include <emscripten.h>

namespace {

// True when the page has a receiver (Module.twirlBridge.receive) and it took the text.
// JavaScript inside, which the formatter would break:
// clang-format off
EM_JS(int, tg_bridge_deliver, (const char* envelope), {
    const bridge = Module["twirlBridge"];
    if (!bridge || typeof bridge.receive !== "function") return 0;
    try {
        bridge.receive(UTF8ToString(envelope));
        return 1;
    } catch (e) {
        console.error("bridge: the page's receiver threw: " + e);
        return 0;
    }
});
// clang-format on

} // namespace

extern "C" EMSCRIPTEN_KEEPALIVE void tg_bridge_receive(const char* text) {
    bridge::receiveFromJava(text ? text : "");
}

namespace bridge {

bool deliverToJava(const std::string& envelope) {
    return tg_bridge_deliver(envelope.c_str()) != 0;
}

// The page answers asynchronously on its own; text handed in as its answer goes straight in.
void deliverAsJava(std::string_view text) {
    receiveFromJava(text);
}

} // namespace bridge
