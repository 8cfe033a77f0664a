/*
 * Flattens the table into one action list for a single Sequence.
 */
#include "scenes/Script.h"

using namespace tg;

Sequence* script(Ref* holder, const std::vector<ScriptStep>& steps) {
    std::vector<FiniteTimeAction*> actions;
    actions.reserve(steps.size() * 2);
    for (const ScriptStep& row : steps) {
        // A wait of 0 adds no delay: waits 1, 0, 1.5 run at 1, 1 and 2.5 s.
        if (row.wait > 0) actions.push_back(DelayTime::create(row.wait));
        actions.push_back(CallFunc::create(holder, row.step));
    }
    return Sequence::create(actions);
}
