#pragma once
// Sends a named message to the app's Java side, fire and forget. params is a value container
// (engine/base/Value.h, normally a Dictionary), or nullptr for none. An empty name sends
// nothing; without a Java receiver nothing is sent and the caller is not told. Main thread.

#include <string>

namespace tg {
class Ref;
}

void SendMessageWithParams(const std::string& name, tg::Ref* params);
