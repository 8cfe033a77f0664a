/*
 * Plays a dress-up level in two phases: a dress is dragged from a two-page grid onto a girl, then
 * accessories picked by category are put on her. buildLevel finds the nodes and starts with the
 * input flags off; once the enter transition ends, the intro or the short start opens the dress
 * phase. onTouchBegan offers a press to one test after another, and the flags decide which of them
 * may answer. The Done button closes the first phase, and its script opens the second. The longer
 * changes run as timed scripts, so the flags also keep presses out while one plays.
 */
#include "levels/dressup/GamePlayScenceDressUp.h"

#include "common/SettingsKeys.h"
#include "engine/base/Random.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/scenefile/SceneLoader.h"
#include "engine/ui/TouchTarget.h"
#include "scenes/HitTest.h"
#include "scenes/Script.h"

using namespace tg;

namespace {

SkeletonValues skeletonValues() {
    SkeletonValues c;
    c.number = 1;
    c.camera = Vec2{180, 560};
    c.next = {250, 560};
    c.home = {40, 560};
    c.sound = {110, 560};
    c.exitPopupZ = 1;
    c.homeWritesHandPointer = true;
    return c;
}

constexpr const char* kLevelFile = "DressUp.csb";
constexpr const char* kVaseFile = "DressupVeseBg.csb";
constexpr const char* kChangeFile = "DressUpChangeDress.csb";
constexpr const char* kButtonFile = "DressUpButtonBg.csb";
constexpr const char* kPopUpFile = "DressUpPopUp.csb";

std::string girlFile(int n) {
    return "DressUpGirl" + std::to_string(n) + ".csb";
}
std::string popupGirlFile(int n) {
    return "SelectionGirl" + std::to_string(n) + ".csb";
}

// Girl 1's dress skins and the bags.
constexpr const char* kUpperDress = "MainBone/BodyUpperBone/DressUpperBone/upperDress1";
constexpr const char* kLowerDress = "MainBone/BodyDownBone/DownDress1";
constexpr const char* kBag1 = "MainBone/BodyUpperBone/RightArmBone1/RightArmBone2/RightArmBone3/BagBone";
constexpr const char* kBag2 = "MainBone/BodyUpperBone/leftArmBone1/leftArmBone2/leftArmBone3/BagBone";

// Dresses count from 0 in the code but their pictures from 1: kind "top" and dress 0 give
// "DressUp/dress/top/1.png".
std::string dressPicture(const char* kind, int dress) {
    return std::string("DressUp/dress/") + kind + "/" + std::to_string(dress + 1) + ".png";
}

// The accessory categories: where the item's full picture goes on girl 1, its left-side twin,
// and how she shows it off.
struct Category {
    const char* folder;
    const char* right;
    const char* left; // none for the necklace
    bool showsLeft;   // the twin starts hidden and is shown on landing
    const char* animation;
};
// The row number is the category index. It also picks the button ("btn" plus the index), the
// picture folder and the entries of rightTargets_ and leftTargets_, so moving a row means changing
// the scene's buttons to match.
constexpr Category kAccessories[GamePlayScenceDressUp::kAccessoryCategories] = {
    {"DressUp/Appleditem1/", "MainBone/BodyUpperBone/DressUpperBone/Neckle", nullptr, false, "DressUpAni0"},
    {"DressUp/Appleditem2/", "MainBone/BodyUpperBone/RightArmBone1/RightArmBone2/RightArmBone3/RightHanditem",
     "MainBone/BodyUpperBone/leftArmBone1/leftArmBone2/leftArmBone3/leftHanditem", true, "DressUpAni1"},
    {"DressUp/Appleditem3/", "MainBone/BodyDownBone/RightlegBone1/RightlegBone2/RightSock",
     "MainBone/BodyDownBone/leftlegBone1/leftlegBone2/leftsock", false, "DressUpAni2"},
    {"DressUp/Appleditem4/", "MainBone/BodyDownBone/RightlegBone1/RightlegBone2/RightlegBone3/RightShoes",
     "MainBone/BodyDownBone/leftlegBone1/leftlegBone2/leftlegBone3/leftShoes", false, "DressUpAni3"},
};
// Four pages of three slots make twelve items in a category, numbered 0 to 11 page after page.
constexpr int kItemPages = 4, kItemSlots = 3;
// The slots' places in the item grid's space, top to bottom.
constexpr Vec2 kSlotPositions[kItemSlots] = {{72.35f, 340}, {72.35f, 209}, {72.35f, 78}};

} // namespace

GamePlayScenceDressUp::GamePlayScenceDressUp() : ItemGridLevel(skeletonValues()) {}

GamePlayScenceDressUp* GamePlayScenceDressUp::create(PhysicsWorld* world) {
    return makeAutoreleased<GamePlayScenceDressUp>(world);
}

// --- building

void GamePlayScenceDressUp::addLevelControls(std::vector<FocusRing::Control>& controls) {
    controls.push_back({intro_.control()});
    controls.push_back({doneBtn_});
    for (tg::Node* arrow : dressArrows_)
        controls.push_back({arrow});
    // A dress is carried onto the girl, as a finger drags it.
    for (tg::Node* dress : dressButtons_)
        controls.push_back({dress, {}, {}, dropTarget_});
    for (tg::Node* button : categoryButtons_)
        controls.push_back({button});
}

bool GamePlayScenceDressUp::buildLevel() {
    setName("GamePlayScenceDressUp");
    // The level starts deaf: categories, dresses, arrows and Done are switched off while building.
    // openDressPhase turns on the dress controls, and the script in testDone the categories.
    categoryEnabled_.fill(false);
    currentPage_ = currentCategory_ = 0;
    gridOpen_ = cameraArmed_ = false;
    lastItem_ = 0;

    shapeItemGrid(); // first: the grid's pictures are decoded with the level file's
    root_ = addLevelRoot(kLevelFile, itemPictures());
    rootTimeline_ = runTimeline(root_, kLevelFile);

    vase_ = setUpVase(root_, kLevelFile, kVaseFile);

    changeBg_ = SceneLoader::find(root_, "DressChangeBg", kLevelFile);
    changeTimeline_ = runTimeline(changeBg_, kChangeFile);
    selectedDress_ = 0;
    dressPicked_ = dressDragging_ = doneEnabled_ = false;

    dressGrid_ = SceneLoader::find(root_, "DressGrid", kLevelFile);
    doneBtn_ = SceneLoader::find(root_, "Donebtn", kLevelFile);
    dropTarget_ = SceneLoader::find(root_, "dummyDress", kLevelFile);
    carriedDress_ = SceneLoader::find<Sprite>(root_, "Dress", kLevelFile);
    ring_ = SceneLoader::find(root_, "Circleind", kLevelFile);
    magicSparkle_ = SceneLoader::find<ParticleSystem>(root_, "MagicCloth", kLevelFile);
    // The sparkle is kept quiet until the dress change restarts it with resetSystem.
    magicSparkle_->stop();

    for (int i = 0; i < kDresses; ++i) {
        dressButtons_[i] = SceneLoader::find(dressGrid_, numbered("Dress", i), kLevelFile);
        dressEnabled_[i] = false;
        // There are two girls and two arrows, so the rest of the body runs for the first two
        // passes and later passes look up a dress button alone.
        if (i >= 2) continue;
        girls_[i] = setUpGirl(changeBg_, kChangeFile, girlFile(i + 1), numbered("Girl", i + 1));
        dressArrows_[i] = SceneLoader::find(dressGrid_, numbered("gridbtn", i + 1), kLevelFile);
        // The scale from the scene file is the base, so a fitted arrow can grow beyond its layout
        // size but does not fall below it.
        fitTarget(dressArrows_[i], dressArrows_[i]->getScale());
        arrowEnabled_[i] = false;
    }

    upperDress_ = SceneLoader::find<Sprite>(girls_[0].node, kUpperDress, girlFile(1));
    lowerDress_ = SceneLoader::find<Sprite>(girls_[0].node, kLowerDress, girlFile(1));
    // One bag hangs on each girl, in the hand that takes part in the handover. Nothing moves
    // between them: dropDress shows the giver's bag_2, then hides it and shows this one in the
    // same step, which looks like one bag changing hands.
    bag1_ = SceneLoader::find(girls_[0].node, kBag1, girlFile(1));
    bag2_ = SceneLoader::find(girls_[1].node, kBag2, girlFile(2));
    for (int c = 0; c < kAccessoryCategories; ++c) {
        rightTargets_[c] = SceneLoader::find<Sprite>(girls_[0].node, kAccessories[c].right, girlFile(1));
        // The necklace row has no left path, so its entry is not filled here; landed tests the
        // pointer before using it.
        if (kAccessories[c].left)
            leftTargets_[c] = SceneLoader::find<Sprite>(girls_[0].node, kAccessories[c].left, girlFile(1));
    }

    buttonBg_ = SceneLoader::find(root_, "ButtonBg", kLevelFile);
    buttonTimeline_ = runTimeline(buttonBg_, kButtonFile);
    gridNode_ = SceneLoader::find(buttonBg_, "grid", kButtonFile);
    setPageArrows(SceneLoader::find(gridNode_, "gridbtn1", kButtonFile),
                  SceneLoader::find(gridNode_, "gridbtn2", kButtonFile));
    for (int c = 0; c < kAccessoryCategories; ++c)
        categoryButtons_[c] = SceneLoader::find(buttonBg_, numbered("btn", c), kButtonFile);

    popup_ = SceneLoader::find(root_, "PopUp", kLevelFile);
    popupTimeline_ = runTimeline(popup_, kPopUpFile);
    for (int i = 0; i < 2; ++i) {
        popupGirls_[i] = SceneLoader::find(popup_, numbered("Girl", i + 1), kPopUpFile);
        popupGirlTimelines_[i] = runTimeline(popupGirls_[i], popupGirlFile(i + 1));
    }
    for (auto& timeline : popupGirlTimelines_)
        timeline->play("Breathing", true);
    intro_.bind(this, popup_, popupTimeline_.get(), popupGirlTimelines_[0].get(),
                popupGirlTimelines_[1].get());

    // The pictures become children of gridNode_, so this has to come after that node has been
    // found.
    buildItemGrid();
    return true;
}

void GamePlayScenceDressUp::shapeItemGrid() {
    categoryCount_ = kAccessoryCategories;
    pageCount_ = kItemPages;
    slotCount_ = kItemSlots;
    for (int c = 0; c < kAccessoryCategories; ++c)
        categoryFolders_[c] = kAccessories[c].folder;
}

void GamePlayScenceDressUp::buildItemGrid() {
    addItemPictures([this](Sprite* picture, int c, int j, int k) {
        picture->setName(numbered("item", itemIndex(c, j, k))); // its place in the item table
        // The place depends on the slot k alone. Pictures of different categories and pages lie on
        // the same three spots, and their visibility decides which of them is seen.
        picture->setPosition(kSlotPositions[k]);
        picture->setVisible(false); // the grid is out: its pictures wait hidden
        gridNode_->addChild(picture, 2);
    });
}

// --- intro

void GamePlayScenceDressUp::onEnterTransitionDidFinish() {
    GameLevel::onEnterTransitionDidFinish();
    // A later visit goes straight to the short start, without the popup girls' lines.
    if (!intro_.firstVisit(keys::Check2)) {
        runShortStart();
        return;
    }
    // The two grid steps are appended behind the spoken ones, so the grid comes in after the talk.
    // They are the same two that runShortStart plays; a change to one list usually belongs in the
    // other as well.
    std::vector<ScriptStep> rows = intro_.steps({{"sounds/Dress1.mp3", 3.0}, {"sounds/Dress2.mp3", 2.0}});
    rows.push_back({1.0, [this] { startGrid(); }});
    rows.push_back({1.0, [this] { openDressPhase(); }});
    intro_.run(rows);
}

void GamePlayScenceDressUp::runShortStart() {
    // clang-format off
    runAction(script(this, {
        {1.0, [this] { startGrid(); }},
        {1.0, [this] { openDressPhase(); }},
    }));
    // clang-format on
}

void GamePlayScenceDressUp::startGrid() {
    playEffect("sounds/DressUpstart.mp3");
    rootTimeline_->play("GridCome", false);
}

// Enables the dresses of the first page only, the lower half of the indexes; showDressPage moves
// the flags along when a page is turned. Done is live from here on, so the phase can be left
// without choosing a dress.
void GamePlayScenceDressUp::openDressPhase() {
    doneBtn_->setVisible(true);
    for (int i = 0; i < kDresses / 2; ++i)
        dressEnabled_[i] = true;
    arrowEnabled_.fill(true);
    doneEnabled_ = true;
}

// --- touches

bool GamePlayScenceDressUp::onTouchBegan(Touch* touch, Event*) {
    if (!isSceneTouchEnable()) return false;
    const TouchPoints p = touchPoints(touch);
    testHome(p.world);
    testNext(p.world);
    // A press that skips the intro is used up by it. The short start then runs in place of the
    // intro's own last steps, so the dress phase still opens.
    if (intro_.skip(p.world)) {
        runShortStart();
        return false;
    }
    // The tests stop at the first control that takes the press, so one press cannot also pick a
    // dress or an item lying under that control.
    if (testCamera(p.world) || testSave(p.world) || testCross(p.world)) return false;
    if (testDone(p.world)) return false;
    testDressArrows(p.world);
    testDresses(p.world, p.layer);
    // testDresses has just put the picked dress under the finger, so the drag can begin with the
    // same press. This is the one path that returns true, because moves and the release matter
    // only to a drag.
    if (dressPicked_) {
        if (touchHits(carriedDress_, p.world)) {
            ring_->setVisible(true);
            dressDragging_ = true;
            return true;
        }
    }
    // This is reached in the dress phase too. The category buttons stay silent there because
    // categoryEnabled_ is not filled with true before Done's script has run.
    testAccessories(p.world, p.layer);
    return false;
}

void GamePlayScenceDressUp::onTouchMoved(Touch* touch, Event*) {
    if (!dressDragging_) return;
    const TouchPoints p = touchPoints(touch);
    // The position is set in layer coordinates while the hit test below takes world coordinates;
    // the two points must not be swapped.
    carriedDress_->setPosition(p.layer);
    // The dress is dropped as soon as the finger reaches the target, without waiting for the
    // release. dropDress clears dressDragging_, so the remaining moves and the release of that
    // touch do nothing.
    if (touchHits(dropTarget_, p.world)) dropDress();
}

void GamePlayScenceDressUp::onTouchEnded(Touch*, Event*) {
    if (!dressDragging_) return;
    // Let go away from the girl: the dress goes back to the grid.
    dressDragging_ = dressPicked_ = false;
    ring_->setVisible(false);
    carriedDress_->setVisible(false);
}

// --- dress phase

bool GamePlayScenceDressUp::testDone(Vec2 worldPoint) {
    // Done is refused during a dress change: dropDress clears doneEnabled_ and its last step sets
    // it again. Clearing it below also keeps a second press from starting the closing script
    // twice.
    if (!doneEnabled_ || !touchHitsShown(doneBtn_, worldPoint)) return false;
    doneBtn_->setVisible(false);
    carriedDress_->setVisible(false);
    rootTimeline_->play("RemoveGrid", false);
    doneEnabled_ = false;
    // The dress phase is over: the grid that is leaving takes no more picks.
    dressEnabled_.fill(false);
    arrowEnabled_.fill(false);
    // clang-format off
    runAction(script(this, {
        {1.0, [this] { celebration_->resetSystem(); }},
        {2.0, [this] { buttonTimeline_->play("GridCome", false); }},
        {1.5, [this] {
             girls_[0].node->setLocalZOrder(1);
             buttonTimeline_->play("ButtonAni", true);
             // The categories open in the last step, after the step that brings the button panel
             // in, so a press while it is still arriving opens nothing.
             categoryEnabled_.fill(true);
         }},
    }));
    // clang-format on
    return true;
}

void GamePlayScenceDressUp::testDressArrows(Vec2 worldPoint) {
    // Arrow 0 ("gridbtn1") turns to the second page, arrow 1 back to the first.
    for (int i = 0; i < 2; ++i)
        if (arrowEnabled_[i] && touchHits(dressArrows_[i], worldPoint)) showDressPage(i == 0 ? 1 : 0);
}

void GamePlayScenceDressUp::showDressPage(int page) {
    for (int i = 0; i < kDresses; ++i) {
        // Integer division gives page 0 for the first half of the dresses and 1 for the second.
        // With eight dresses, for example, dress 5 gives 5 / 4 = 1.
        const bool shown = i / (kDresses / 2) == page;
        dressButtons_[i]->setVisible(shown);
        // While a dress is being changed, turning pages shows dresses but lets none be picked.
        dressEnabled_[i] = shown && !changing_;
    }
}

void GamePlayScenceDressUp::testDresses(Vec2 worldPoint, Vec2 layerPoint) {
    // The loop does not stop at a hit, so where two enabled buttons overlap the higher index wins.
    for (int i = 0; i < kDresses; ++i) {
        if (!dressEnabled_[i] || !touchHitsShown(dressButtons_[i], worldPoint)) continue;
        selectedDress_ = i;
        carriedDress_->setTexture(dressPicture("griddresses", i));
        carriedDress_->setVisible(true);
        // The dress has to be under the finger before this returns, as onTouchBegan tests it
        // against the same touch to start the drag.
        carriedDress_->setPosition(layerPoint);
        dressPicked_ = true;
    }
}

// Ends the drag, shuts off picks and Done, and then plays the change as one script: the second
// girl brings the bag, hands it over and leaves, and the first girl goes to change and returns in
// the new dress. The page arrows stay live, which is why changing_ is needed: without it,
// showDressPage would enable dresses again halfway through.
void GamePlayScenceDressUp::dropDress() {
    dressPicked_ = dressDragging_ = false;
    carriedDress_->setVisible(false);
    ring_->setVisible(false);
    bag2_->setVisible(true);
    doneEnabled_ = false;
    dressEnabled_.fill(false);
    changing_ = true;
    // clang-format off
    runAction(script(this, {
        {1.0, [this] {
             changeTimeline_->play("GirlGiveCloth1", false);
             girlAction(1).play("Walking", false);
         }},
        {1.0, [this] {
             playEffect("sounds/whengirlgivebox.mp3");
             girlAction(1).play("BagGiven", false);
             girlAction(0).play("BagTaken", false);
         }},
        {0.5, [this] {
             bag2_->setVisible(false);
             bag1_->setVisible(true);
         }},
        {1.5, [this] {
             changeTimeline_->play("GirlGiveCloth2", false);
             girlAction(1).play("Walking", false);
         }},
        {1.0, [this] {
             changeTimeline_->play("MainGirlForChange", false);
             girlAction(0).play("Walking", false);
         }},
        {4.0, [this] {
             // selectedDress_ is read here, long after the drop. It still names the dropped dress
             // because no dress can be picked until the last step.
             upperDress_->setTexture(dressPicture("top", selectedDress_));
             lowerDress_->setTexture(dressPicture("bottom", selectedDress_));
             bag1_->setVisible(false);
         }},
        {1.0, [this] {
             changeTimeline_->play("GirOut", false);
             magicSparkle_->resetSystem();
         }},
        {1.0, [this] { girlAction(0).play("Walking", false); }},
        {1.5, [this] {
             playEffect(numbered("sounds/wearingDress/", randomChoice(3), ".mp3"));
             girlAction(0).play("DressAni", false);
             celebration_->resetSystem();
             // Done, the picks and changing_ are released together in the last step, so another
             // dress can be tried or the phase ended only when the change is complete.
             doneEnabled_ = true;
             dressEnabled_.fill(true); // the hidden page's dresses stay out of reach: they are invisible
             changing_ = false;
         }},
    }));
    // clang-format on
}

// --- accessory phase

void GamePlayScenceDressUp::testAccessories(Vec2 worldPoint, Vec2 layerPoint) {
    for (int c = 0; c < kAccessoryCategories; ++c) {
        if (categoryEnabled_[c] && touchHitsShown(categoryButtons_[c], worldPoint)) {
            openCategory(c);
            return;
        }
    }
    // The page arrows are asked even when the grid is closed, the items only when it is open. A
    // press that an arrow takes does not reach the item behind it.
    if (testPageArrows(worldPoint) || !gridOpen_) return;
    // The item number is split into page and slot: 7 gives page 7 / 3 = 2 and slot 7 % 3 = 1.
    if (const int n = touchedItem(worldPoint); n >= 0)
        applyItem(n, item(currentCategory_, n / kItemSlots, n % kItemSlots), layerPoint);
}

void GamePlayScenceDressUp::applyItem(int n, Sprite* picture, Vec2 layerPoint) {
    playEffect(numbered("sounds/DressUpApply/", randomChoice(5), ".mp3"));
    // Closing the grid here stops a second item from being picked while this one is on its way.
    gridOpen_ = false;
    cameraArmed_ = true;
    lastItem_ = n;
    // The full pictures are numbered from 1 across the pages, so item 7 of the first category uses
    // "DressUp/Appleditem1/8.png". The right-hand sprite is the target; its left twin is handled
    // in landed.
    updateTexture(currentCategory_, numbered(categoryFolders_[currentCategory_], n + 1, ".png"), picture,
                  rightTargets_[currentCategory_], layerPoint);
}

void GamePlayScenceDressUp::landed(int category, const std::string& file, Sprite*) {
    celebration_->resetSystem();
    playEffect(numbered("sounds/DressUpExp/", randomChoice(3), ".mp3"));
    // The follow-up of the category the item came from, with the item that landed (another may
    // have been chosen, from another category, while this one flew).
    const Category& landedIn = kAccessories[category];
    // The twin gets the same file as the right side. For category 1 it is also made visible, since
    // it starts hidden; socks and shoes just change their texture, and the necklace has no twin
    // and skips this.
    if (Sprite* twin = leftTargets_[category]) {
        twin->setTexture(file);
        if (landedIn.showsLeft) twin->setVisible(true);
    }
    girlAction(0).play(landedIn.animation, false);
}
