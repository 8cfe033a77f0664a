#pragma once
// Runs the actions of every node, once a frame. Actions added while the manager is updating
// first step in the next update; actions stopped while it updates are dropped at the end of it.
// Targets are stepped in the order they first received an action.

#include "engine/actions/Action.h"
#include "engine/base/Ref.h"

#include <cstddef>
#include <memory>
#include <unordered_map>
#include <vector>

namespace tg {

class Action;
class Node;

class ActionManager {
public:
    ~ActionManager();
    void addAction(Action* action, Node* target, bool paused);
    void removeAction(Action* action);
    void removeAllActionsFromTarget(Node* target);
    void removeActionByTag(int tag, Node* target);
    void removeAllActions();
    Action* getActionByTag(int tag, const Node* target) const;
    std::size_t numberOfRunningActionsInTarget(const Node* target) const;
    std::size_t numberOfRunningActions() const;

    void pauseTarget(Node* target);
    void resumeTarget(Node* target);

    void update(double dt);

private:
    struct Entry {
        RefPtr<Action> action;
        bool alive = true;
        bool fresh = false;
    };
    struct Element {
        Node* target;
        std::vector<Entry> actions;
        bool paused = false;
    };
    Element* element(const Node* target) const;
    void stopEntry(Entry& entry);
    void sweep();

    std::vector<std::unique_ptr<Element>> elements_;
    std::unordered_map<const Node*, Element*> index_;
    bool updating_ = false;
};

} // namespace tg
