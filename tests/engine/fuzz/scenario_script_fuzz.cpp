// libFuzzer target for scenario scripts: the parser never throws, reports each bad line once by
// its number, and every step it accepts is within the limits the runner relies on. How to build
// and run it: docs/reliability.md.
#include "engine/scenario/ScenarioScript.h"
#include "tests/fuzz/FuzzScratch.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

namespace {

// A path passes whatever its point holds. The limits are tested with <= so that a NaN coordinate,
// for which each comparison is false, counts as out of range.
bool inRange(const tg::ScenarioTarget& t) {
    return t.isPath || (std::fabs(t.point.x) <= 1e6f && std::fabs(t.point.y) <= 1e6f);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = fuzz::asText(data, size);
    // One more than the newlines, because the last line may end without one; empty text counts as
    // one line.
    const int lines = static_cast<int>(std::count(text.begin(), text.end(), '\n')) + 1;
    const tg::ScenarioParse parse =
        tg::parseScenario(text, [](const std::string& word) { return word == "message" || word == "sent"; });
    // A line yields at most one step or one error, so together they cannot outnumber the lines.
    if (static_cast<int>(parse.steps.size() + parse.errors.size()) > lines) __builtin_trap();
    int last = 0;
    for (const tg::ScenarioStep& step : parse.steps) {
        // Line numbers start at 1 and must rise strictly, so no line gives two steps.
        if (step.line <= last || step.line > lines) __builtin_trap();
        last = step.line;
        using Kind = tg::ScenarioStep::Kind;
        switch (step.kind) {
        case Kind::Wait:
            // Negative seconds mark a wait given in frames. Otherwise 30 frames a second apply,
            // and the negated <= also traps on infinity.
            if (step.seconds >= 0 ? !(step.seconds * 30 <= tg::kScenarioMaxWaitFrames)
                                  : step.frames < 0 || step.frames > tg::kScenarioMaxWaitFrames)
                __builtin_trap();
            break;
        case Kind::Drag:
            if (step.frames < 1 || step.frames > tg::kScenarioMaxDragFrames || !inRange(step.to))
                __builtin_trap();
            [[fallthrough]];
        case Kind::Tap:
        case Kind::Press:
        case Kind::Move:
        case Kind::Release:
            if (step.hasTarget && !inRange(step.target)) __builtin_trap();
            // A release may come without a target; the other pointer steps may not.
            if (step.kind != Kind::Release && !step.hasTarget) __builtin_trap();
            break;
        case Kind::Key:
            if (step.key == tg::KeyCode::None) __builtin_trap();
            break;
        case Kind::DumpFrame:
            if (step.text.empty()) __builtin_trap();
            break;
        case Kind::Command:
            if (step.text != "message" && step.text != "sent") __builtin_trap();
            break;
        default:
            break;
        }
    }
    for (const std::string& error : parse.errors)
        if (error.rfind("line ", 0) != 0) __builtin_trap();
    return 0;
}
