// The monkey: a seeded random player from the real launch through every scene it can reach, with
// taps (mostly on the buttons and pictures of the running scene), drags, lone presses and releases,
// the back key, the Java side's answers, and trips to the background.
//
// The short run is part of the test command. The long run (docs/reliability.md):
//   TG_MONKEY_SEED=7 TG_MONKEY_INPUTS=50000 TG_MONKEY_SECONDS=0 build/debug/tests/monkey_test
// A failure, a crash or a sanitizer report prints the seed and the input that broke it.
#include "app/AppDelegate.h"
#include "engine/base/Random.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/MenuItem.h"
#include "tests/game/GameHarness.h"
#include "tests/harness/Environment.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cxxabi.h>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <typeinfo>
#include <unistd.h>
#include <vector>

// Under the sanitizers their report ends with the input too.
#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
// Set only where the sanitizer header above was included, so the test registers its death callback
// only in builds that declare it.
#define TG_MONKEY_HAS_SANITIZER_API 1
#endif

using namespace tg;

namespace {

// The screen in design units. collect() takes centres up to and including these edges, while
// anywhere() goes 20 units beyond them.
constexpr float kWidth = 960, kHeight = 640;
// The codes a returnFromUnity message can carry in step(); each entry is equally likely.
constexpr int kVideoCodes[] = {0, 5, 10, 11, 12, 13, 20, 21, 22, 23, 30, 31, 32, 33};

// What the monkey is doing now, kept where a crash handler can still print it.
char gCurrent[512] = "launch";

// Runs inside a signal handler, where printf and allocation are not allowed, so it uses nothing
// but write() and strlen() on static text. The (void)! discards results the compiler would
// otherwise warn about.
void printCurrent() {
    const char head[] = "\nmonkey: died during input: ";
    (void)!::write(2, head, sizeof head - 1);
    (void)!::write(2, gCurrent, std::strlen(gCurrent));
    (void)!::write(2, "\n", 1);
}

// The default action is restored before the signal is raised again, so the process still ends by
// the signal that hit it and the caller sees a crash. Without that the handler would be entered
// over and over.
void onFatalSignal(int sig) {
    printCurrent();
    std::signal(sig, SIG_DFL);
    std::raise(sig);
}

// Gives the dynamic class of the node, as typeid looks through the reference. The demangled text
// is allocated with malloc and must be freed here; when demangling fails the raw name is used, and
// free() accepts the null pointer.
std::string className(const Node& node) {
    int status = 0;
    char* text = abi::__cxa_demangle(typeid(node).name(), nullptr, nullptr, &status);
    std::string name = status == 0 && text ? text : typeid(node).name();
    std::free(text);
    return name;
}

// One hidden ancestor hides the whole branch, so the walk goes up to the root, which has no
// parent.
bool visibleChain(const Node* node) {
    for (; node; node = node->getParent())
        if (!node->isVisible()) return false;
    return true;
}

// "name@(x,y)".
std::string describe(const std::string& name, Vec2 p) {
    // The name is cut at 120 characters so the coordinates still fit: 120 plus two ints of up to
    // 11 characters and the punctuation stays under 150. The casts drop fractions, so 12.9 prints
    // as 12.
    char text[200];
    std::snprintf(text, sizeof text, "%.120s@(%d,%d)", name.c_str(), int(p.x), int(p.y));
    return text;
}

struct Target {
    Vec2 point;
    std::string what;
};

// One generator drives the choices of inputs and waits, so a seed repeats a run as long as the
// game answers in the same way. The harness and the app are held by reference and must outlive the
// monkey.
class Monkey {
public:
    Monkey(GameHarness& h, AppDelegate& app, unsigned seed) : h_(h), app_(app), rng_(seed) {}

    // Both bounds of the distribution are included, hence count - 1: pick(5) gives 0 to 4. The
    // count must be at least 1.
    int pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(rng_); }
    float real(float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng_); }
    // Braces evaluate from left to right, so x is drawn before y and a seed gives the same point
    // again. The margin also produces touches just off the screen.
    Vec2 anywhere() { return {real(-20, kWidth + 20), real(-20, kHeight + 20)}; }

    // Somewhere worth touching: a menu item (three times as likely) or another visible node of
    // the running scene, its centre on the screen; a random point when there is none.
    Target somewhere() {
        // The pointers in candidates_ are collected anew for each target, because the frames since
        // the last one may have freed nodes.
        candidates_.clear();
        if (Scene* scene = Director::instance().getRunningScene()) collect(scene);
        // Even with candidates, one target in five is a random point. With none, the short circuit
        // skips that draw.
        if (candidates_.empty() || pick(5) == 0) {
            Vec2 p = anywhere();
            return {p, describe("", p)};
        }
        const Node* node = candidates_[pick(int(candidates_.size()))];
        const Size s = node->getContentSize();
        // The point lies in the middle 60 percent of the node's width and height. For a large node
        // it can still be off the screen, since collect() tested just the centre.
        Vec2 p = node->convertToWorldSpace({s.width * real(0.2f, 0.8f), s.height * real(0.2f, 0.8f)});
        return {p, describe(node->getName().empty() ? className(*node) : node->getName(), p)};
    }

    // One input and a few frames after it; describes it in gCurrent first.
    void step(int index) {
        // One draw from 0 to 99 picks the input: 55 percent taps, 12 drags, 6 presses, 6 releases
        // or cancels, 5 back keys, 8 video answers, 3 banner answers, 2 odd messages and 3 trips
        // to the background.
        const int kind = pick(100);
        if (kind < 55) {
            Target t = somewhere();
            note(index, "tap %s", t.what.c_str());
            h_.tap(t.point);
        } else if (kind < 67) {
            // Both ends are chosen before the first touch, so they belong to the same frame's
            // layout.
            Target from = somewhere(), to = somewhere();
            const int moves = 1 + pick(20);
            note(index, "drag %s to %s moves %d", from.what.c_str(), to.what.c_str(), moves);
            h_.drag(from.point, to.point, moves);
        } else if (kind < 73) {
            // Nothing lifts this finger here. A later step may release it, press again or tap
            // while it is down, which is the disorder wanted.
            Target t = somewhere();
            note(index, "press %s", t.what.c_str());
            h_.touchDown(t.point);
        } else if (kind < 79) {
            // There is no check that a finger is down, so the game also gets releases and cancels
            // without a press. One in four is a cancel.
            Target t = somewhere();
            const bool cancel = pick(4) == 0;
            note(index, "%s %s", cancel ? "cancel" : "release", t.what.c_str());
            if (cancel)
                h_.touchCancel(t.point);
            else
                h_.touchUp(t.point);
        } else if (kind < 84) {
            note(index, "key back");
            h_.pressKey(KeyCode::Back);
        } else if (kind < 92) {
            const int code = kVideoCodes[pick(int(std::size(kVideoCodes)))];
            const std::string envelope =
                R"({"calling_method_name":"returnFromUnity","calling_method_params":{"bundleid":")" +
                std::to_string(code) + R"("}})";
            note(index, "java %s", envelope.c_str());
            BridgeHarness::deliverFromJava(envelope);
        } else if (kind < 95) {
            // One answer in three carries 0, the others a number from 50 to 199.
            const std::string envelope =
                R"({"calling_method_name":"returnFromBanner","calling_method_params":{"bundleid":")" +
                std::to_string(pick(3) == 0 ? 0 : 50 + pick(150)) + R"("}})";
            note(index, "java %s", envelope.c_str());
            BridgeHarness::deliverFromJava(envelope);
        } else if (kind < 97) {
            // Messages the receiver must survive: empty or unfinished text, a wrong top-level
            // type, a method name that is a number, missing parameters, an id that is no number or
            // does not fit 32 bits, and an unknown method.
            static const char* const odd[] = {
                "",
                "{",
                "[]",
                R"({"calling_method_name":42})",
                R"({"calling_method_name":"returnFromUnity"})",
                R"({"calling_method_name":"returnFromUnity","calling_method_params":{"bundleid":"x"}})",
                R"({"calling_method_name":"returnFromBanner","calling_method_params":{"bundleid":"-99999999999"}})",
                R"({"calling_method_name":"noSuchMethod","calling_method_params":{}})"};
            const char* envelope = odd[pick(int(std::size(odd)))];
            note(index, "java odd %s", envelope);
            BridgeHarness::deliverFromJava(envelope);
        } else {
            // The 1 to 60 frames run between the two calls, so the game is also stepped while it
            // is in the background.
            const int away = 1 + pick(60);
            note(index, "background for %d frames, then foreground", away);
            app_.applicationDidEnterBackground();
            h_.stepFrames(away);
            frames_ += away;
            app_.applicationWillEnterForeground();
        }
        // Mostly quick fingers, now and then a wait that lets a scene change finish.
        const int wait = pick(10) == 0 ? 15 + pick(90) : 1 + pick(6);
        // One wait in ten lasts 15 to 104 frames, the others 1 to 6. They run before the next
        // note(), so a crash in them is still put down to this input.
        h_.stepFrames(wait);
        frames_ += wait;
        // The end can come from the input or from the frames after it, so it is checked last. The
        // relaunch gives the test a running scene to look at after the step.
        if (Director::instance().hasEnded()) relaunch(index);
    }

    // The exit menu's yes ends the game; a player starts it again.
    void relaunch(int index) {
        note(index, "relaunch after the game ended");
        // The director is a singleton that outlives the ended game, so it is reset before the app
        // launches again.
        Director::instance().reset();
        // A failed ASSERT leaves just this method; the checks in the test's loop then stop the
        // run.
        ASSERT_TRUE(app_.applicationDidFinishLaunching());
        h_.stepFrames(1);
        ++relaunches_;
    }

    // printf-style.
    template <class... Args> void note(int index, const char* format, Args... args) {
        // The prefix is at most 13 characters, so used stays far below the buffer's size. Both
        // writes are bounded, and a long message is cut rather than overrun.
        const int used = std::snprintf(gCurrent, sizeof gCurrent, "#%d ", index);
        // Without arguments the text is printed through "%s", so a percent sign in it would not be
        // read as a conversion.
        if constexpr (sizeof...(Args) == 0)
            std::snprintf(gCurrent + used, sizeof gCurrent - used, "%s", format);
        else
            std::snprintf(gCurrent + used, sizeof gCurrent - used, format, args...);
        lastInput_ = gCurrent;
    }

    const std::string& lastInput() const { return lastInput_; }
    int relaunches() const { return relaunches_; }
    long frames() const { return frames_; }
    std::vector<std::string> scenesSeen;
    std::string current;
    // Counts the first screen too, because current starts out empty.
    int changes = 0;

    // A screen is known by the class of its scene's first child, or of the scene itself when it
    // has no children. It is called once after each step, so a screen that comes and goes within
    // one step's frames is not recorded.
    void noteScene() {
        Scene* scene = Director::instance().getRunningScene();
        if (!scene) return;
        const Node* layer = scene->getChildren().empty() ? scene : scene->getChildren().front();
        std::string name = className(*layer);
        if (name != current) {
            current = name;
            ++changes;
        }
        for (const auto& seen : scenesSeen)
            if (seen == name) return;
        scenesSeen.push_back(name);
    }

private:
    // A hidden child is skipped with its whole subtree. A visible one that is too small or off the
    // screen is not a candidate itself, but its children are still searched.
    void collect(const Node* node) {
        for (const Node* child : node->getChildren()) {
            if (!child->isVisible()) continue;
            const Size s = child->getContentSize();
            // The scene passed in first is not tested by the loop, so visibleChain() is what rules
            // out its children when the scene itself is hidden.
            if (s.width > 1 && s.height > 1 && visibleChain(child)) {
                const Vec2 c = child->convertToWorldSpace({s.width / 2, s.height / 2});
                if (c.x >= 0 && c.x <= kWidth && c.y >= 0 && c.y <= kHeight) {
                    candidates_.push_back(child);
                    // Two more entries make three in all, which is how pick() comes to favour menu
                    // items.
                    if (dynamic_cast<const MenuItem*>(child)) {
                        candidates_.push_back(child);
                        candidates_.push_back(child);
                    }
                }
            }
            collect(child);
        }
    }

    GameHarness& h_;
    AppDelegate& app_;
    std::mt19937 rng_;
    std::vector<const Node*> candidates_;
    std::string lastInput_;
    int relaunches_ = 0;
    long frames_ = 0;
};

} // namespace

TEST(MonkeyTest, RandomPlayerNavigatesTheWholeGameWithoutFault) {
    const unsigned seed = unsigned(envNumber("TG_MONKEY_SEED", 20261223));
    const long inputs = envNumber("TG_MONKEY_INPUTS", 3000);
    const long seconds = envNumber("TG_MONKEY_SECONDS", 45); // 0: no time bound
    // Printed and flushed before the launch, so the seed is in the output even if the process dies
    // later.
    std::printf("monkey: seed %u, %ld inputs\n", seed, inputs);
    std::fflush(stdout);
    std::snprintf(gCurrent, sizeof gCurrent, "launch (seed %u)", seed);
    // The handlers are installed after gCurrent is set, so a crash during the launch already has a
    // text to print.
    std::signal(SIGSEGV, onFatalSignal);
    std::signal(SIGABRT, onFatalSignal);
    std::signal(SIGFPE, onFatalSignal);
    std::signal(SIGBUS, onFatalSignal);
#ifdef TG_MONKEY_HAS_SANITIZER_API
    __sanitizer_set_death_callback(printCurrent);
#endif
    // The engine's own random numbers are seeded as well; otherwise the same inputs could meet a
    // different game.
    seedRandom(long(seed));

    // Destruction runs in reverse: the monkey goes first, then the app, then the harness it ran
    // on.
    GameHarness h;
    AppDelegate app;
    ASSERT_TRUE(app.applicationDidFinishLaunching());
    h.stepFrames(1);
    Monkey monkey(h, app, seed);

    const auto start = std::chrono::steady_clock::now();
    long done = 0;
    for (; done < inputs; ++done) {
        monkey.step(int(done));
        monkey.noteScene();
        ASSERT_NE(Director::instance().getRunningScene(), nullptr)
            << "seed " << seed << ", after " << monkey.lastInput();
        // Also sees failures recorded inside step(). Stopping at the first keeps the input named
        // here the one that caused it.
        if (::testing::Test::HasFailure()) {
            ADD_FAILURE() << "seed " << seed << ", input " << monkey.lastInput();
            return;
        }
        // The clock is read after inputs 0, 64, 128 and so on, so a run can pass its bound by up
        // to 64 inputs.
        if (seconds > 0 && (done & 63) == 0 &&
            std::chrono::steady_clock::now() - start > std::chrono::seconds(seconds))
            break;
    }
    const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("monkey: %ld inputs, %ld frames, %.1f s, %d relaunches, %zu screens:", done, monkey.frames(),
                took, monkey.relaunches(), monkey.scenesSeen.size());
    for (const auto& s : monkey.scenesSeen)
        std::printf(" %s", s.c_str());
    std::printf("; %d screen changes, last %s\n", monkey.changes, monkey.current.c_str());
    // The handlers stay installed while the app and the harness are destroyed, so a crash there is
    // reported as teardown and not as the last input.
    std::snprintf(gCurrent, sizeof gCurrent, "teardown after seed %u", seed);
    // A run of 100 inputs must complete all 100, while the default of 3000 may stop on time once
    // 500 are done.
    EXPECT_GE(done, std::min(inputs, 500L)) << "the run was cut short by its time bound";
}
