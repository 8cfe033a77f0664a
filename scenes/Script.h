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

// The table as one sequence (auto-released). Every step holds holder (normally the scene layer)
// by reference as long as the sequence exists, so holder must not keep the sequence itself: to
// stop it later, give it a tag and stop it by the tag.
tg::Sequence* script(tg::Ref* holder, const std::vector<ScriptStep>& steps);
