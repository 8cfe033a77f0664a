// Picture buttons in a touch container, driven by real touches; the progress bar; touch targets
// fitted again when the host changes the smallest target.
#include "tests/engine/PictureFiles.h"

#include "engine/events/EventDispatcher.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/TouchTarget.h"
#include "tests/harness/Harness.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

using namespace tg;

namespace {

// A scene with a full-screen layer that counts the touches reaching it, and in front of it a
// menu with one 60 × 40 button at (200, 150) (box 170..230 × 130..170).
struct MenuTest : ::testing::Test {
    // Builds the tree the tests touch. The cache is emptied first because it outlives each test,
    // and every test here writes up.png and down.png afresh.
    MenuTest() {
        TextureCache::instance().removeAllTextures();
        files.write("up.png", 60, 40, {255, 255, 255, 255});
        files.write("down.png", 60, 40, {128, 128, 128, 255});
        Scene* scene = Scene::create();
        Layer* layer = Layer::create();
        scene->addChild(layer);
        auto* behind = EventListenerTouchOneByOne::create();
        behind->setSwallowTouches(true);
        // Returning true claims the touch, so the counter goes up once per touch that gets past
        // the menu, however far the finger then moves.
        behind->onTouchBegan = [this](Touch*, Event*) {
            ++touchesBehind;
            return true;
        };
        Director::instance().getEventDispatcher().addEventListenerWithSceneGraphPriority(behind, layer);

        button = MenuItemImage::create("up.png", "down.png",
                                       [this](MenuItem* sender) { presses.push_back(sender); });
        button->setPosition(200, 150);
        menu = Menu::create({button});
        // The listener behind is tied to the layer and the menu is the layer's child in front, so
        // the menu is offered each touch first.
        layer->addChild(menu, 2);
        h.run(scene);
    }
    ~MenuTest() override { TextureCache::instance().removeAllTextures(); }

    Harness h;
    PictureFiles files;
    // Plain pointers into the scene tree, which does the owning; once the menu is removed from it,
    // neither may be relied on.
    MenuItemImage* button = nullptr;
    Menu* menu = nullptr;
    std::vector<MenuItem*> presses;
    int touchesBehind = 0;
};

const Vec2 kOnButton{200, 150};
const Vec2 kOffButton{300, 300};

} // namespace

TEST_F(MenuTest, APressOnTheButtonCallsItOnceWithItselfAndSwallowsTheTouch) {
    EXPECT_EQ(button->getContentSize(), Size(60, 40));
    h.touchDown(kOnButton);
    EXPECT_TRUE(button->isSelected());
    EXPECT_TRUE(button->getSelectedImage()->isVisible());
    EXPECT_FALSE(button->getNormalImage()->isVisible());
    EXPECT_TRUE(presses.empty()) << "pressed on release, not on touch-down";
    h.touchUp(kOnButton);
    ASSERT_EQ(presses.size(), 1u);
    EXPECT_EQ(presses[0], button);
    // The layer's listener never saw this touch, as the menu claimed it at touch-down.
    EXPECT_EQ(touchesBehind, 0);
    EXPECT_TRUE(button->getNormalImage()->isVisible());

    h.tap(kOffButton); // beside the button the touch goes on to the layer
    EXPECT_EQ(presses.size(), 1u);
    EXPECT_EQ(touchesBehind, 1);
}

TEST_F(MenuTest, ATouchThatDoesNotEndOnTheButtonPressesNothing) {
    // The touch starts on the button, so the menu takes it, but it is lifted outside the box.
    h.drag(kOnButton, kOffButton, 4);
    EXPECT_TRUE(presses.empty());
    EXPECT_FALSE(button->isSelected());

    h.touchDown(kOnButton);
    // The cancel comes at a point on the button, so the position alone is not enough for a press:
    // the touch has to end properly.
    h.touchCancel(kOnButton);
    EXPECT_TRUE(presses.empty());

    // Sliding off and back on still counts.
    h.touchDown(kOnButton);
    h.touchMove(kOffButton);
    // The highlight follows the finger while it is down, and the point of release decides about
    // the press.
    EXPECT_FALSE(button->isSelected());
    h.touchMove(kOnButton);
    h.touchUp(kOnButton);
    EXPECT_EQ(presses.size(), 1u);
}

TEST_F(MenuTest, HiddenOrDisabledMenusAndButtonsAreDeaf) {
    struct Case {
        const char* what;
        // The lambdas capture nothing, so they convert to plain function pointers and get the
        // fixture as an argument. True makes the button deaf, false undoes it.
        void (*apply)(MenuTest&, bool deaf);
    } cases[] = {
        {"menu hidden", [](MenuTest& t, bool d) { t.menu->setVisible(!d); }},
        {"menu disabled", [](MenuTest& t, bool d) { t.menu->setEnabled(!d); }},
        {"menu's parent hidden", [](MenuTest& t, bool d) { t.menu->getParent()->setVisible(!d); }},
        {"button hidden", [](MenuTest& t, bool d) { t.button->setVisible(!d); }},
        {"button disabled", [](MenuTest& t, bool d) { t.button->setEnabled(!d); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        presses.clear();
        touchesBehind = 0;
        c.apply(*this, true);
        h.tap(kOnButton);
        EXPECT_TRUE(presses.empty());
        EXPECT_EQ(touchesBehind, 1) << "the touch goes on to the layer";
        // Undoing the change here also gives the next row a menu with everything shown and
        // enabled.
        c.apply(*this, false);
        h.tap(kOnButton);
        EXPECT_EQ(presses.size(), 1u) << "shown and enabled again, it answers";
    }

    // Disabled while the finger is down: lifting it presses nothing.
    presses.clear();
    h.touchDown(kOnButton);
    menu->setEnabled(false);
    h.touchUp(kOnButton);
    // Enabling the menu again after the finger has lifted must not deliver the lost press late.
    menu->setEnabled(true);
    EXPECT_TRUE(presses.empty());
}

TEST_F(MenuTest, ButtonPicturesCanBeReplaced) {
    files.write("off.png", 30, 30, {0, 0, 0, 255});
    button->setNormalImage("off.png");
    button->setSelectedImage("off.png");
    EXPECT_EQ(button->getContentSize(), Size(30, 30)) << "the box follows the normal picture";
    EXPECT_EQ(static_cast<Sprite*>(button->getNormalImage())->getTexture()->getPath(), files.path("off.png"));
    // One child for each of the two pictures; a replaced picture left attached would raise the
    // count.
    EXPECT_EQ(button->getChildrenCount(), 2u) << "old pictures are gone";
    // x = 220 lies in the old range 170..230 but outside the new one, 185..215.
    h.tap({200 + 20, 150}); // outside the smaller box now
    EXPECT_TRUE(presses.empty());
    h.tap(kOnButton);
    EXPECT_EQ(presses.size(), 1u);
}

TEST_F(MenuTest, ThePressCallbackMayRemoveTheMenu) {
    // The menu leaves the tree while it is still handling the touch that triggered the callback,
    // so dispatch must cope with losing its target.
    button->setCallback([this](MenuItem*) { menu->removeFromParent(); });
    h.tap(kOnButton);
    // A frame passes so the pool is drained before the second tap. The first tap was swallowed by
    // the menu; only the second reaches the layer.
    h.stepFrames(1);
    h.tap(kOnButton);
    EXPECT_EQ(touchesBehind, 1) << "gone menus take no touches";
}

namespace {
struct SliceRecorder : Renderer {
    void beginFrame() override {}
    void drawQuad(const Texture*, const Quad& q) override { quads.push_back(q); }
    void endFrame() override {}
    std::vector<Quad> quads;
};
} // namespace

TEST(ProgressBar, PercentageIsClampedAndFillsThePictureFromTheLeft) {
    Harness h;
    PictureFiles files;
    files.write("bar.png", 200, 10, {0, 255, 0, 255});
    ProgressBar* bar = ProgressBar::create("bar.png");
    EXPECT_EQ(bar->getPercentage(), 0);
    EXPECT_EQ(bar->getContentSize(), Size(200, 10));
    // Puts the bar's origin at its lower-left corner, so the expected quad starts at x = 0.
    bar->setAnchorPoint({0, 0});
    // NaN compares false with every bound, so an ordinary clamp could let it through; it has to
    // come out as 0. Infinity is simply too large and becomes 100.
    const struct {
        float asked, kept;
    } cases[] = {{-5, 0},
                 {0, 0},
                 {42.5f, 42.5f},
                 {100, 100},
                 {150, 100},
                 {std::numeric_limits<float>::quiet_NaN(), 0},
                 {std::numeric_limits<float>::infinity(), 100}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.asked);
        bar->setPercentage(c.asked);
        EXPECT_EQ(bar->getPercentage(), c.kept);
        SliceRecorder r;
        bar->draw(r, {}, 255, Color3B::WHITE);
        // An empty bar draws no quad at all, not one of zero width.
        if (c.kept == 0) {
            EXPECT_TRUE(r.quads.empty());
            continue;
        }
        ASSERT_EQ(r.quads.size(), 1u);
        const Quad& q = r.quads[0];
        EXPECT_FLOAT_EQ(q.v[0].position.x, 0);
        // For 42.5 the right edge is at 200 * 42.5 / 100 = 85 and u ends at 0.425, while the
        // height stays at the full 10.
        EXPECT_FLOAT_EQ(q.v[1].position.x, 200 * c.kept / 100);
        EXPECT_FLOAT_EQ(q.v[1].uv.x, c.kept / 100) << "the left part of the picture, not squeezed";
        EXPECT_FLOAT_EQ(q.v[3].position.y, 10);
    }
    // This test has no fixture to purge the shared cache for it.
    TextureCache::instance().removeAllTextures();
}

namespace {
// A scene whose layer is drawn at half size, holding a 40 × 40 target fitted at the layout's
// scale 1 and one at 0.8, and a node of the same size never fitted. The smallest target is set
// back to none at the end, as every other test expects.
struct TargetTest : ::testing::Test {
    TargetTest() {
        Scene* scene = Scene::create();
        Layer* layer = Layer::create();
        layer->setScale(0.5f);
        scene->addChild(layer);
        for (Node** n : {&button, &arrow, &picture}) {
            *n = Node::create();
            (*n)->setContentSize({40, 40});
            layer->addChild(*n);
        }
        arrow->setScale(0.8f);
        fitTarget(button);
        fitTarget(arrow, arrow->getScale());
        h.run(scene);
    }
    ~TargetTest() override { setSmallestTarget(0); }

    Harness h;
    Node* button = nullptr;
    Node* arrow = nullptr;
    Node* picture = nullptr;
};
} // namespace

TEST_F(TargetTest, AChangeOfTheSmallestTargetRefitsTheRunningScenesTargetsBothWays) {
    // Drawn 20 units at the layout's size (40 under the layer's half).
    const struct {
        float smallest, button, arrow;
    } steps[] = {
        {30, 1.5f, 1.5f}, // both grow to 30 drawn units
        {12, 1, 0.8f},    // smaller than the layout: each keeps its own scale
        {60, 3, 3},       // grows again from the layout, not from the last fit
        {0, 1, 0.8f},     // none: back to the layout's sizes
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.smallest);
        setSmallestTarget(s.smallest);
        EXPECT_FLOAT_EQ(button->getScale(), s.button);
        EXPECT_FLOAT_EQ(arrow->getScale(), s.arrow);
        EXPECT_FLOAT_EQ(fittedScale(button), s.button) << "what a press returns to follows the fit";
        EXPECT_FLOAT_EQ(picture->getScale(), 1) << "a node never fitted is no target";
    }
}

TEST_F(TargetTest, ATargetTheGameRescaledSinceItsFitKeepsTheGamesScale) {
    setSmallestTarget(30);
    button->setScale(0); // hidden by the game
    setSmallestTarget(60);
    EXPECT_EQ(button->getScale(), 0);
    EXPECT_FLOAT_EQ(arrow->getScale(), 3);
}

TEST_F(TargetTest, TheSceneWaitingToEnterIsRefitToo) {
    Scene* next = Scene::create();
    Node* home = Node::create();
    home->setContentSize({40, 40});
    next->addChild(home);
    fitTarget(home);
    Director::instance().replaceScene(next); // entered at the next frame
    setSmallestTarget(60);
    EXPECT_FLOAT_EQ(home->getScale(), 1.5f);
    h.stepFrames(1); // both scenes while the fade runs
    setSmallestTarget(80);
    EXPECT_FLOAT_EQ(home->getScale(), 2);
    EXPECT_FLOAT_EQ(button->getScale(), 4);
}
