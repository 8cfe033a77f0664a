/*
 * Feeds text to parseScenario and checks the steps and errors it hands back; no step is run.
 * Tables of good and bad lines pin the accepted grammar, and further tests cover targets, quoting,
 * line numbers and random input. parseOne serves the single-line tests, while the others call the
 * parser directly because they look at errors or at several steps.
 */
#include "engine/scenario/ScenarioScript.h"

#include <gtest/gtest.h>

namespace tg {
namespace {

using Kind = ScenarioStep::Kind;

// The predicate tells the parser which words outside its own grammar count as commands; here that
// is "message" alone. The checks are non-fatal, so a line that yields no step gives back a default
// one and the caller's table loop goes on.
ScenarioStep parseOne(const std::string& line) {
    const ScenarioParse parse =
        parseScenario(line, [](const std::string& name) { return name == "message"; });
    EXPECT_TRUE(parse.ok()) << line << ": " << (parse.errors.empty() ? "" : parse.errors.front());
    EXPECT_EQ(parse.steps.size(), 1u) << line;
    return parse.steps.empty() ? ScenarioStep{} : parse.steps.front();
}

TEST(ScenarioScript, GoodLines) {
    struct Case {
        const char* line;
        Kind kind;
        int frames;
        double seconds;
        const char* text;
    };
    // A wait counted in seconds leaves frames at 0, and one counted in frames leaves seconds at
    // -1, as do the other steps. A drag without a frame count takes 8. Echo joins its words with
    // single spaces, so three blanks shrink to one.
    const Case cases[] = {
        {"wait 0.5 s", Kind::Wait, 0, 0.5, ""},
        {"wait 0.5s", Kind::Wait, 0, 0.5, ""},
        {"wait 2 seconds", Kind::Wait, 0, 2, ""},
        {"wait 15 frames", Kind::Wait, 15, -1, ""},
        {"wait 1 frame", Kind::Wait, 1, -1, ""},
        {"wait 0f", Kind::Wait, 0, -1, ""},
        {"  tap 480 320   # centre", Kind::Tap, 0, -1, ""},
        {"press layer/button", Kind::Press, 0, -1, ""},
        {"move -10 +20.5", Kind::Move, 0, -1, ""},
        {"release", Kind::Release, 0, -1, ""},
        {"drag 100 200 to 300 200", Kind::Drag, 8, -1, ""},
        {"drag \"my layer/item\" to 10 10 frames 3", Kind::Drag, 3, -1, ""},
        {"key back", Kind::Key, 0, -1, ""},
        {"echo hello   there", Kind::Echo, 0, -1, "hello there"},
        {"dump scene", Kind::DumpScene, 0, -1, ""},
        {"dump node layer/girl position opacity", Kind::DumpNode, 0, -1, "layer/girl"},
        {"dump node \"\"", Kind::DumpNode, 0, -1, ""},
        {"dump setting soundState touchState:bool adData:int", Kind::DumpSettings, 0, -1, ""},
        {"dump sounds", Kind::DumpSounds, 0, -1, ""},
        {"dump frame shots/one.png", Kind::DumpFrame, 0, -1, "shots/one.png"},
        {"message returnFromUnity \"{\\\"code\\\":0}\"", Kind::Command, 0, -1, "message"},
    };
    for (const Case& c : cases) {
        const ScenarioStep step = parseOne(c.line);
        EXPECT_EQ(step.kind, c.kind) << c.line;
        EXPECT_EQ(step.frames, c.frames) << c.line;
        EXPECT_DOUBLE_EQ(step.seconds, c.seconds) << c.line;
        EXPECT_EQ(step.text, c.text) << c.line;
    }
}

TEST(ScenarioScript, TargetsAndArguments) {
    ScenarioStep tap = parseOne("tap 480 320");
    EXPECT_FALSE(tap.target.isPath);
    EXPECT_FLOAT_EQ(tap.target.point.x, 480);
    EXPECT_FLOAT_EQ(tap.target.point.y, 320);

    ScenarioStep drag = parseOne("drag \"my layer/item\" to 10 20 frames 3");
    EXPECT_TRUE(drag.target.isPath);
    EXPECT_EQ(drag.target.path, "my layer/item");
    EXPECT_FALSE(drag.to.isPath);
    EXPECT_FLOAT_EQ(drag.to.point.y, 20);

    // A lone number is a node name only when quoted.
    EXPECT_TRUE(parseOne("tap \"12\"").target.isPath);
    EXPECT_FALSE(parseOne("release").hasTarget);
    EXPECT_EQ(parseOne("key backspace").key, KeyCode::Backspace);
    EXPECT_EQ(parseOne("key escape").key, KeyCode::Back);

    // After C++ unescaping, the script still holds a backslash before each inner quote. The parser
    // drops the outer quotes and those backslashes, leaving plain JSON as one argument. The
    // command word itself is not among the two.
    const ScenarioStep message = parseOne("message returnFromUnity \"{\\\"code\\\":0}\"");
    ASSERT_EQ(message.args.size(), 2u);
    EXPECT_EQ(message.args[1], "{\"code\":0}");
}

TEST(ScenarioScript, BadLinesAreReportedWithTheirLine) {
    // Some entries sit just beyond a good one: a wait may last 0 frames but a drag may not, and
    // frame counts must be whole. 1e300 fits a double but not a float coordinate.
    const char* bad[] = {
        "wait",
        "wait 5",
        "wait 5 hours",
        "wait -1 s",
        "wait 1.5 frames",
        "wait 99999999 frames",
        "wait nan s",
        "wait 1 s 2",
        "wait 3 frames later",
        "tap",
        "tap 480",
        "tap 1 2 3",
        "tap \"unterminated",
        "drag 1 2 3 4",
        "drag 1 2 to",
        "drag 1 2 to 3 4 frames 0",
        "drag 1 2 to 3 4 steps 2",
        "key home",
        "key",
        "dump",
        "dump everything",
        "dump node",
        "dump node a colour",
        "dump setting",
        "dump setting adData:double",
        "dump setting :int",
        "dump frame",
        "dump scene now",
        "fly 1 2",
        "\"wait\" 1 s",
        "tap 1e300 0",
    };
    for (const char* line : bad) {
        // The bad line is placed second, so the expected number is 2 and the wait after it shows
        // that parsing resumes.
        const ScenarioParse parse = parseScenario(std::string("# header\n") + line + "\nwait 1 frame\n");
        ASSERT_EQ(parse.errors.size(), 1u) << line;
        EXPECT_EQ(parse.errors.front().rfind("line 2: ", 0), 0u) << line << " -> " << parse.errors.front();
        EXPECT_EQ(parse.steps.size(), 1u) << line; // the good line after it still parses
    }
}

TEST(ScenarioScript, WholeScriptKeepsOrderAndLines) {
    // Blank and comment lines count towards line numbers, and "\r\n" ends one line: tap is on 3,
    // wait on 5, and the dump on 6 without a closing newline.
    const ScenarioParse parse = parseScenario("# a comment\n\r\ntap 1 2\r\n\n  wait 3 frames\ndump scene");
    ASSERT_TRUE(parse.ok());
    ASSERT_EQ(parse.steps.size(), 3u);
    EXPECT_EQ(parse.steps[0].line, 3);
    EXPECT_EQ(parse.steps[1].line, 5);
    EXPECT_EQ(parse.steps[2].kind, Kind::DumpScene);
    EXPECT_EQ(parse.steps[2].line, 6);
}

// Arbitrary bytes never crash the parser (a cheap stand-in for a fuzzer run).
TEST(ScenarioScript, SurvivesNoise) {
    // A fixed seed gives the same 2000 texts on each run, so a failure can be repeated.
    std::uint32_t seed = 12345;
    const std::string alphabet = "tapdrgwiframes0123456789.-+e \"\\#\n\t:/to";
    for (int round = 0; round < 2000; ++round) {
        std::string text;
        for (int i = 0; i < 40; ++i) {
            // Unsigned overflow wraps by definition. The high bits are used because the low bits
            // of such a generator repeat after short periods.
            seed = seed * 1664525u + 1013904223u;
            text += alphabet[(seed >> 16) % alphabet.size()];
        }
        const ScenarioParse parse = parseScenario(text);
        for (const auto& step : parse.steps)
            EXPECT_LE(step.frames, kScenarioMaxWaitFrames);
    }
}

} // namespace
} // namespace tg
