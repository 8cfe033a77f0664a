#pragma once
// Scenario scripts: a text file of timed inputs and state dumps, one step a line, played by the
// desktop host's scenario runner (`twirlgala --headless --script FILE`). The format is described
// in docs/scenario-format.md. Parsing is pure: no SDL, no director, no file system.

#include "engine/base/Types.h"
#include "engine/events/Events.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace tg {

// Where a touch lands: a design point, or the centre of the node at a path of child names from
// the running scene ("" is the scene itself).
struct ScenarioTarget {
    bool isPath = false;
    Vec2 point;
    std::string path;
};

struct ScenarioStep {
    enum class Kind {
        Wait,         // frames, or seconds when seconds >= 0
        Tap,          // target
        Press,        // target (touch began)
        Move,         // target (touch moved)
        Release,      // target when hasTarget, else where the touch is (touch ended)
        Drag,         // target to `to`, `frames` moves one frame apart
        Key,          // key (pressed and released)
        Echo,         // text
        DumpScene,    // the running scene's class
        DumpNode,     // path in text, property names in args (empty: all)
        DumpSettings, // keys in args, each "key" or "key:type" (type bool, int, float or text)
        DumpSounds,   // the sound log
        DumpFrame,    // PNG file name in text
        Command,      // a registered command: its name in text, its arguments in args
    };
    Kind kind = Kind::Wait;
    int line = 0; // 1-based line of the script
    ScenarioTarget target;
    bool hasTarget = false;
    ScenarioTarget to;
    int frames = 0;
    double seconds = -1;
    KeyCode key = KeyCode::None;
    std::string text;
    std::vector<std::string> args;
};

struct ScenarioParse {
    std::vector<ScenarioStep> steps;
    // "line N: what is wrong"; the script is not to be run when there is any.
    std::vector<std::string> errors;
    bool ok() const { return errors.empty(); }
};

// Answers whether a word names a registered command (ScenarioCommands).
using ScenarioCommandLookup = std::function<bool(const std::string& name)>;

// Parses a whole script. Never throws; every bad line yields one error and parsing goes on.
ScenarioParse parseScenario(std::string_view text, const ScenarioCommandLookup& isCommand = {});

// The node properties a node dump knows, in the order they are written.
const std::vector<std::string>& scenarioNodeProperties();

// The frames a stretch of game time lasts: seconds / interval rounded to the nearest whole frame,
// a half frame up (0.25 s at 1/30 s is 7.5 frames, so 8).
std::int64_t framesForSeconds(double seconds, double interval);

// Limits that keep a script from running for ever.
constexpr int kScenarioMaxWaitFrames = 1000000;
constexpr int kScenarioMaxDragFrames = 10000;

} // namespace tg
