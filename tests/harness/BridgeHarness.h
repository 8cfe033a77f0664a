#pragma once
// The harness with the game's message bridge recorded: every message sent to the Java side is
// kept (and the record emptied) while it lives, and messages can be handed in as the Java side
// sends them. For the tests of the bridge, the game and the host.

#include "tests/harness/Harness.h"

#include <string>
#include <vector>

namespace tg {

class BridgeHarness : public Harness {
public:
    BridgeHarness();
    ~BridgeHarness();

    // Every envelope text sent to the Java side since the harness started, in order: what the Java
    // side received, or would have (tests run without a Java VM).
    static std::vector<std::string> bridgeMessages();
    // The message names of those, in order.
    static std::vector<std::string> bridgeMessageNames();
    static void clearBridgeMessages();
    // Hands an envelope text to the game as the Java side sends it, on the calling thread.
    static void deliverFromJava(const std::string& envelope);
};

} // namespace tg
