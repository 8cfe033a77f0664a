// The selector registry: records by group, removal by group, and selectors that reach the whole
// object of a class with more than one base.
#include "bridge/NDKHelper.h"
#include "engine/scene/Node.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

using namespace tg;

namespace {

// As Hooked's second base, Sound normally sits behind the Node part of the object. Its volume is
// therefore only found when the this pointer has been adjusted correctly, which is what the 7 is
// there to prove.
struct Sound {
    virtual ~Sound() = default;
    int volume = 7;
};

// Shaped like the game's scene classes: the node first, the sound service second.
class Hooked : public Node, public Sound {
public:
    // Copies volume out of the Sound base while the call runs. A call that arrived with a wrong
    // this pointer would show up as something other than 7 in seenVolume.
    void onCloseReturn(Node* node, void* data) {
        calledWith = node;
        calledData = data;
        seenVolume = volume;
    }
    Node* calledWith = nullptr;
    void* calledData = nullptr;
    int seenVolume = 0;
};

long countGroup(const std::string& group) {
    return std::count_if(NDKHelper::selectorList.begin(), NDKHelper::selectorList.end(),
                         [&](const NDKCallbackNode& n) { return n.getGroup() == group; });
}

class SelectorsTest : public ::testing::Test {
protected:
    // selectorList is static and outlives each test, while the registered layers are locals of the
    // test body. Clearing it keeps records with dangling targets out of the next test.
    void TearDown() override { NDKHelper::selectorList.clear(); }
};

TEST_F(SelectorsTest, RemoveThenAddLeavesOneRecordPerGroup) {
    Hooked layer;
    NDKHelper::AddSelector("other", "x", toCallFuncND(&Hooked::onCloseReturn), &layer);
    // Five rounds would leave 1 + 5 + 5 = 11 records if the removals did nothing. With them each
    // round replaces its own two and the list ends at 3, "other" untouched.
    for (int i = 0; i < 5; ++i) {
        NDKHelper::RemoveSelectorsInGroup("AdSelectors");
        NDKHelper::AddSelector("AdSelectors", "onCloseReturn", toCallFuncND(&Hooked::onCloseReturn), &layer);
        NDKHelper::RemoveSelectorsInGroup("bannerSel");
        NDKHelper::AddSelector("bannerSel", "returnFromBanner", toCallFuncND(&Hooked::onCloseReturn),
                               nullptr);
    }
    EXPECT_EQ(countGroup("AdSelectors"), 1);
    EXPECT_EQ(countGroup("bannerSel"), 1);
    EXPECT_EQ(countGroup("other"), 1);
    EXPECT_EQ(NDKHelper::selectorList.size(), 3u);

    NDKHelper::RemoveSelectorsInGroup("AdSelectors");
    // Removing a group that has no records must change nothing, so the size drops only from 3 to
    // 2.
    NDKHelper::RemoveSelectorsInGroup("no such group");
    EXPECT_EQ(countGroup("AdSelectors"), 0);
    EXPECT_EQ(NDKHelper::selectorList.size(), 2u);
}

TEST_F(SelectorsTest, RecordHoldsWhatWasRegisteredAndItsSelectorReachesTheTarget) {
    Hooked layer;
    NDKHelper::AddSelector("AdSelectors", "onCloseReturn", toCallFuncND(&Hooked::onCloseReturn), &layer);
    ASSERT_EQ(NDKHelper::selectorList.size(), 1u);
    const NDKCallbackNode& record = NDKHelper::selectorList.front();
    EXPECT_EQ(record.getGroup(), "AdSelectors");
    EXPECT_EQ(record.getName(), "onCloseReturn");
    EXPECT_EQ(record.getTarget(), &layer);

    int data = 0;
    // The call goes through a plain Node pointer, the way a caller that knows nothing of Hooked
    // would make it.
    Node* target = record.getTarget();
    (target->*record.getSelector())(target, &data);
    EXPECT_EQ(layer.calledWith, &layer);
    EXPECT_EQ(layer.calledData, &data);
    EXPECT_EQ(layer.seenVolume, 7);
}

} // namespace
