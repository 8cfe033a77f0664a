// Keyboard play: the ring's reading order, and a walk by keys alone from the main menu through
// the map into the dress-up level (a dress carried onto the girl, an accessory put on) and back
// out with Escape.

#include "common/SettingsKeys.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/Director.h"
#include "engine/scenefile/SceneLoader.h"
#include "levels/dressup/GamePlayScenceDressUp.h"
#include "scenes/FocusRing.h"
#include "scenes/GamePlaySceneSelection.h"
#include "tests/game/Lookups.h"
#include "tests/game/MainMenuFixture.h"

#include <set>

using tg::KeyCode;
using tg::Node;

namespace {

Node* boxAt(Node* parent, float x, float y, float w = 40, float h = 40) {
    Node* n = Node::create();
    n->setContentSize({w, h});
    n->setAnchorPoint({0.5f, 0.5f});
    n->setPosition(x, y);
    parent->addChild(n);
    return n;
}

} // namespace

// Rows from the top, left to right in each; a taller neighbour whose middle is in the row joins it.
TEST(FocusRingOrder, RowsFromTheTopLeftToRight) {
    tg::GameHarness h;
    tg::RefPtr<Node> root(Node::create());
    Node* bottomLeft = boxAt(root.get(), 50, 50);
    Node* topRight = boxAt(root.get(), 900, 600);
    Node* topLeft = boxAt(root.get(), 40, 590, 60, 80); // taller, a little lower: the same row
    Node* middle = boxAt(root.get(), 480, 320);
    Node* bottomRight = boxAt(root.get(), 800, 60);
    std::vector<FocusRing::Control> controls{{bottomLeft}, {topRight}, {middle}, {bottomRight}, {topLeft}};
    FocusRing::sortInReadingOrder(controls);
    std::vector<Node*> order;
    for (const auto& c : controls)
        order.push_back(c.node);
    EXPECT_EQ(order, (std::vector<Node*>{topLeft, topRight, middle, bottomLeft, bottomRight}));
}

class KeyboardWalk : public MainMenuFixture {
protected:
    FocusRing* ring() const { return dynamic_cast<FocusRing*>(findBelow(h.find(""), "focusRing")); }
    static Node* findBelow(Node* node, const std::string& name) {
        if (!node) return nullptr;
        if (node->getName() == name) return node;
        for (Node* child : node->getChildren())
            if (Node* found = findBelow(child, name)) return found;
        return nullptr;
    }
    // Tabs until the ring is on target; false when a whole round of the screen's controls passes
    // without it. Every control of the round is a different one.
    bool tabTo(Node* target) {
        std::set<Node*> seen;
        for (int i = 0; i < 60; ++i) {
            h.pressKey(KeyCode::Tab);
            Node* at = ring()->focusedNode();
            if (at == target) return true;
            if (!seen.insert(at).second) return false; // round again
        }
        return false;
    }
    bool tabToPath(const std::string& path) {
        Node* target = h.find(path);
        EXPECT_NE(target, nullptr) << path;
        return target && tabTo(target);
    }
    template <class T> T* waitFor(double seconds = 3) {
        for (int f = 0; f < tg::Harness::framesFor(seconds); ++f) {
            if (T* layer = tg::runningLayer<T>()) return layer;
            h.stepFrames(1);
        }
        return tg::runningLayer<T>();
    }
};

TEST_F(KeyboardWalk, FromTheMenuThroughTheMapIntoALevelAndBackOutByKeysAlone) {
    store().setBool(keys::selectionCheck, true);
    store().setBool(keys::Check2, true);
    enterMenu();
    h.stepSeconds(5);
    ASSERT_NE(ring(), nullptr);
    EXPECT_EQ(ring()->focusedNode(), nullptr) << "no ring before the first key";

    // The menu: play is one of the stops; Enter presses it as a tap would.
    ASSERT_TRUE(tabToPath(paths::play));
    EXPECT_TRUE(ring()->getChildren().front()->isVisible()) << "the ring shows";
    h.pressKey(KeyCode::Enter);
    auto* map = waitFor<GamePlaySceneSelection>();
    ASSERT_NE(map, nullptr);

    // The map: house 0 once the houses have come.
    for (int f = 0; f < tg::Harness::framesFor(8) && !map->areHousesEnabled(); ++f)
        h.stepFrames(1);
    ASSERT_TRUE(map->areHousesEnabled());
    Node* house0 = tg::SceneLoader::find(map->getMap(), "House0");
    ASSERT_TRUE(tabTo(house0));
    h.pressKey(KeyCode::Space);
    auto* level = waitFor<GamePlayScenceDressUp>();
    ASSERT_NE(level, nullptr);

    // The level: a dress carried onto the girl by Enter, as a finger drags it.
    const std::string root = "GamePlayScenceDressUp/DressUp/";
    h.stepSeconds(2.5);
    auto* upper = dynamic_cast<tg::Sprite*>(
        h.find(root + "DressChangeBg/Girl1/MainBone/BodyUpperBone/DressUpperBone/upperDress1"));
    ASSERT_NE(upper, nullptr);
    const std::string before = upper->getTexture()->getPath();
    ASSERT_TRUE(tabToPath(root + "DressGrid/Dress1"));
    h.pressKey(KeyCode::Enter);
    h.stepSeconds(13);
    EXPECT_NE(upper->getTexture()->getPath(), before) << "the dress is on";

    // Done, a category, an item of its grid: the accessory lands on her.
    ASSERT_TRUE(tabToPath(root + "Donebtn"));
    h.pressKey(KeyCode::Enter);
    h.stepSeconds(4.6);
    ASSERT_TRUE(tabToPath(root + "ButtonBg/btn0"));
    h.pressKey(KeyCode::Enter);
    h.stepSeconds(0.6);
    const std::string grid = root + "ButtonBg/grid/";
    ASSERT_TRUE(tabToPath(grid + "item1"));
    auto* necklace = dynamic_cast<tg::Sprite*>(
        h.find(root + "DressChangeBg/Girl1/MainBone/BodyUpperBone/DressUpperBone/Neckle"));
    ASSERT_NE(necklace, nullptr);
    h.pressKey(KeyCode::Enter);
    h.stepSeconds(1);
    ASSERT_NE(necklace->getTexture(), nullptr);
    EXPECT_TRUE(necklace->getTexture()->getPath().ends_with("DressUp/Appleditem1/2.png"))
        << necklace->getTexture()->getPath();

    // Escape: the level goes back to the map, the map to the menu.
    h.pressKey(KeyCode::Escape);
    ASSERT_NE(waitFor<GamePlaySceneSelection>(), nullptr);
    h.stepSeconds(1);
    h.pressKey(KeyCode::Escape);
    ASSERT_NE(waitFor<MainMenu>(), nullptr);
    h.stepSeconds(5);
    EXPECT_FALSE(tg::runningLayer<MainMenu>()->getPromotionPanel()->isExitPopupOpen())
        << "the key that came back opens no exit dialog";
}

// While a dialog of the menu's panel is up, the keys walk its buttons only.
TEST_F(KeyboardWalk, TheMenusExitDialogTakesTheRing) {
    enterMenu();
    h.stepSeconds(5);
    h.pressKey(KeyCode::Escape);
    h.stepSeconds(1);
    ASSERT_TRUE(panel->isExitPopupOpen());
    std::set<Node*> stops;
    for (int i = 0; i < 4; ++i) {
        h.pressKey(KeyCode::Tab);
        stops.insert(ring()->focusedNode());
    }
    EXPECT_EQ(stops, (std::set<Node*>{h.find(paths::yes), h.find(paths::no)}));
    ASSERT_TRUE(tabToPath(paths::no));
    h.pressKey(KeyCode::Enter);
    h.stepSeconds(1);
    EXPECT_FALSE(panel->isExitPopupOpen());
}
