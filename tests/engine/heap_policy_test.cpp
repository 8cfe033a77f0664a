// The heap policy trims exactly in the frames where the director's scenes change.
#include "engine/base/HeapPolicy.h"

#include <gtest/gtest.h>

namespace tg {
namespace {

// At namespace scope so that the trim hook's lambda can count its calls without a capture.
int gTrims = 0;

TEST(HeapPolicy, TrimsWhenASceneEntersAndWhenTheOneLeftBehindIsLetGo) {
    HeapPolicy heap;
    heap.setTrim([] { ++gTrims; });
    const int menu = 0, level = 0; // two scenes, by address
    // The rows are successive frames given to one policy, so their order matters: {level, null}
    // trims right after {level, menu}, because the outgoing scene went away, but not when it
    // repeats.
    struct Frame {
        const char* what;
        const void* running;
        const void* outgoing;
        bool trims;
    } frames[] = {
        {"the first scene", &menu, nullptr, true},
        {"a steady frame", &menu, nullptr, false},
        {"another", &menu, nullptr, false},
        {"the level entered, the menu fading out", &level, &menu, true},
        {"the fade goes on", &level, &menu, false},
        {"the menu let go", &level, nullptr, true},
        {"a steady frame of the level", &level, nullptr, false},
        {"the director reset", nullptr, nullptr, true},
    };
    int expected = 0;
    for (const Frame& f : frames) {
        EXPECT_EQ(heap.afterFrame(f.running, f.outgoing), f.trims) << f.what;
        // A bool adds 0 or 1, so this is the running total of trims, 4 after the last row.
        expected += f.trims;
        EXPECT_EQ(gTrims, expected) << f.what;
    }
    EXPECT_EQ(heap.trims(), expected);
}

} // namespace
} // namespace tg
