#pragma once
// The game's side of the message bridge: parameter conversion to JSON, the handling of the two
// messages the Java side sends, and the selector registry the ad hooks register callbacks in.
//
// HandleMessage runs on the thread the Java side calls the native entry point on: it touches
// only the settings store and (for "returnFromBanner") one outgoing "hideAd". The registry is
// changed from the main thread only and is not consulted by HandleMessage, so no callback ever
// runs on the Java side's thread.

#include "bridge/NDKCallbackNode.h"

#include <jansson.h>

#include <string>
#include <vector>

namespace tg {
class Node;
class Ref;
} // namespace tg

class NDKHelper {
public:
    // The JSON form of a value container: a Dictionary becomes an object, an Array an array, a
    // String a string, recursively; anything else (and nullptr) has no JSON form and answers
    // nullptr, and such members are left out of their container. A new reference for the caller.
    static json_t* GetJsonFromObject(tg::Ref* object);

    // Handles one incoming message; name and params are the envelope's members, either may be
    // nullptr. Only "returnFromUnity" and "returnFromBanner" have an effect; anything malformed
    // is ignored.
    static void HandleMessage(json_t* methodName, json_t* methodParams);

    // Appends one record.
    static void AddSelector(const std::string& groupName, const std::string& name, SEL_CallFuncND selector,
                            tg::Node* target);
    // Removes every record of groupName; the others stay (in any order).
    static void RemoveSelectorsInGroup(const std::string& groupName);

    // The registry, for the whole process; main thread only.
    static std::vector<NDKCallbackNode> selectorList;
};
