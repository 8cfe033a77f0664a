#pragma once
// One record of the bridge's selector registry: a callback registered for a message name, in a
// group by which records are removed, to be called on a target node the record does not own.

#include "engine/base/Ref.h"

#include <string>

namespace tg {
class Node;
}

// A member function of a Ref taking (node, untyped data), no result.
using SEL_CallFuncND = void (tg::Ref::*)(tg::Node*, void*);

// The selector of a member function of any Ref class: toCallFuncND(&loadAd::onCloseReturn).
template <class T> SEL_CallFuncND toCallFuncND(void (T::*method)(tg::Node*, void*)) {
    return static_cast<SEL_CallFuncND>(method);
}

class NDKCallbackNode {
public:
    NDKCallbackNode(std::string groupName, std::string name, SEL_CallFuncND selector, tg::Node* target)
        : selector_(selector), name_(std::move(name)), group_(std::move(groupName)), target_(target) {}

    SEL_CallFuncND getSelector() const { return selector_; }
    // Not owned; may have gone when the scene it belongs to has.
    tg::Node* getTarget() const { return target_; }
    std::string getName() const { return name_; }
    std::string getGroup() const { return group_; }

private:
    SEL_CallFuncND selector_;
    std::string name_;
    std::string group_;
    tg::Node* target_;
};
