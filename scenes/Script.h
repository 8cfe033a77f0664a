#pragma once
// A scripted sequence written as one table of waits and steps, the way the game's designs are
// written:
//
//   runAction(script(this, {
//       {1.0, [this] { characterTimeline_->play("GirlCome", false); }},
//       {1.5, [this] { ... }},
//   }));
//
// Each row waits its seconds, then runs its step. Left-over frame time flows from one wait into
// the next, so row n runs at the sum of the waits up to n however long the table is.

#include "engine/actions/Actions.h"

#include <functional>
#include <vector>

struct ScriptStep {
    double wait; // seconds before the step
    std::function<void()> step;
};

// The table as one sequence (auto-released). holder (normally the scene layer) is held by
// reference by every step until it has run or the sequence is stopped.
tg::Sequence* script(tg::Ref* holder, const std::vector<ScriptStep>& steps);
