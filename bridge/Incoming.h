#pragma once
// The way in from the app's Java side, without the JNI around it: what the native entry point
// does with the text it was given. Tests and the fuzzer call it directly.

#include <string_view>

namespace bridge {

// Handles one envelope text (UTF-8): parses it and hands its name and params members (either may
// be missing) to NDKHelper::HandleMessage. Text that is not JSON writes
// "error: on line N: what" to the standard error stream and changes nothing. Any thread.
void receiveFromJava(std::string_view text);

// Hands text to the game as the Java side sends it, on the calling thread: through the Java
// side's own call into the native entry point when there is a VM, else to receiveFromJava.
void deliverAsJava(std::string_view text);

} // namespace bridge
