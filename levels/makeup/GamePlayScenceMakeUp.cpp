/*
 * Lets the player try make-up on the girl: a category button opens its item grid, a pressed item
 * flies to her face, and landed finishes the look there. Touches act on the press alone. applyItem
 * starts the flight through updateTexture and queues the item number in flying_, and landed takes
 * it out again to choose matching second pictures and an animation. Until girlComes has run to its
 * end the categories are closed, and busy_ shuts out all touches while lashes are being put on.
 */
#include "levels/makeup/GamePlayScenceMakeUp.h"

#include "common/SettingsKeys.h"
#include "engine/actions/Actions.h"
#include "engine/base/Random.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/scenefile/SceneLoader.h"
#include "scenes/HitTest.h"
#include "scenes/RoamingSparkle.h"
#include "scenes/Script.h"

using namespace tg;

namespace {

constexpr const char* kLevelFile = "MakeUp.csb";
constexpr const char* kGirlFile = "MakeUpGirl.csb";
constexpr const char* kButtonFile = "MakeUpButtonBg.csb";
constexpr const char* kPopUpFile = "MakeUpPopUp.csb";
constexpr const char* kStartSound = "sounds/MakeUpstart.mp3";

// Bone paths on the girl, below "MainBone/BodyUpperBone/faceBone".
const std::string kFace = "MainBone/BodyUpperBone/faceBone/";
// Indexed by category, so the order has to agree with the category enum, the btn nodes and the
// numbered item folders.
constexpr const char* kTargets[] = {"lipBone/MakeUplip", "EyelashesBone/lenBone/len", "faceCheck",
                                    "EyelashesBone/eyelashesBack", "EarBone/EarRing0"};
// Indexed by SecondSkin, not by category: lips own three of these, lashes and earrings one each,
// lenses and face none.
constexpr const char* kSecondSkins[] = {"lipBone/lip1", "lipBone/lip3", "lipBone/lip4",
                                        "EyelashesBone/eyeclose", "EarBone/EarRing1"};
enum SecondSkin { ClosedLips, OpenLips, RoundLips, ClosedEyes, SecondEarring };

// One place per slot of a page, top to bottom and 131 apart.
constexpr Vec2 kSlotPositions[] = {{72.35f, 340}, {72.35f, 209}, {72.35f, 78}};
constexpr double kEyesClosedAfterLanding = 1.0; // seconds

SkeletonValues skeletonValues() {
    SkeletonValues c;
    c.number = 3;
    c.camera = Vec2{180, 560};
    c.next = Vec2{250, 560};
    c.home = {40, 560};
    c.sound = {110, 560};
    c.exitPopupZ = 1;
    c.homeWritesHandPointer = true;
    c.gridY = 324.51f;
    return c;
}

} // namespace

GamePlayScenceMakeUp::GamePlayScenceMakeUp() : ItemGridLevel(skeletonValues()) {}

GamePlayScenceMakeUp* GamePlayScenceMakeUp::create(PhysicsWorld* world) {
    return makeAutoreleased<GamePlayScenceMakeUp>(world);
}

// --- building

void GamePlayScenceMakeUp::addLevelControls(std::vector<FocusRing::Control>& controls) {
    controls.push_back({intro_.control()});
    for (tg::Node* button : categoryButtons_)
        controls.push_back({button});
}

bool GamePlayScenceMakeUp::buildLevel() {
    // Named so that scripts and tests reach the level's nodes by path.
    setName("GamePlayScenceMakeUp");
    busy_ = false;
    categoryEnabled_.fill(false);
    currentPage_ = currentCategory_ = 0;
    gridOpen_ = cameraArmed_ = false;
    lastApplied_ = 0;

    shapeItemGrid(); // first: the grid's pictures are decoded with the level file's
    // itemPictures() goes by the counts and folders that shapeItemGrid has just set, so calling it
    // earlier would work from an unshaped grid.
    root_ = addLevelRoot(kLevelFile, itemPictures());
    rootTimeline_ = runTimeline(root_, kLevelFile);

    vase_ = setUpVase(root_, kLevelFile);
    girl_ = setUpGirl(root_, kLevelFile, kGirlFile);
    findSkins();

    buttonBg_ = SceneLoader::find(root_, "ButtonBg", kLevelFile);
    buttonTimeline_ = runTimeline(buttonBg_, kButtonFile);
    gridNode_ = SceneLoader::find(buttonBg_, "grid", kButtonFile);
    setPageArrows(SceneLoader::find(gridNode_, "gridbtn1", kButtonFile),
                  SceneLoader::find(gridNode_, "gridbtn2", kButtonFile));
    for (int c = 0; c < kCategoryCount; ++c)
        categoryButtons_[c] = SceneLoader::find(buttonBg_, numbered("btn", c, ""), kButtonFile);

    popup_ = SceneLoader::find(root_, "PopUp", kLevelFile);
    popupTimeline_ = runTimeline(popup_, kPopUpFile);
    for (int n = 1; n <= 2; ++n) {
        popupGirls_[n - 1] = SceneLoader::find(popup_, numbered("Girl", n, ""), kPopUpFile);
        popupGirlTimelines_[n - 1] = runTimeline(popupGirls_[n - 1], numbered("SelectionGirl", n, ".csb"));
    }
    for (auto& timeline : popupGirlTimelines_)
        timeline->play("Breathing", true);
    // The intro receives plain pointers, while the timelines stay owned by the RefPtr members of
    // the level. It can be bound only after they have been created.
    intro_.bind(this, popup_, popupTimeline_.get(), popupGirlTimelines_[0].get(),
                popupGirlTimelines_[1].get());

    // The pictures become children of gridNode_, so this has to follow the lookup of the grid.
    buildItemGrid();
    return true;
}

void GamePlayScenceMakeUp::findSkins() {
    // One loop fills two unrelated tables because both have five entries. If a category or a
    // second skin is added, the shared bound no longer fits and the lookups need separate loops.
    for (int c = 0; c < kCategoryCount; ++c) {
        targets_[c] = SceneLoader::find<Sprite>(girl_.node, kFace + kTargets[c], kGirlFile);
        secondSkins_[c] = SceneLoader::find<Sprite>(girl_.node, kFace + kSecondSkins[c], kGirlFile);
    }
}

void GamePlayScenceMakeUp::shapeItemGrid() {
    categoryCount_ = kCategoryCount;
    pageCount_ = kPageCount;
    slotCount_ = kSlotCount;
    // Folders count from 1 and categories from 0, so category 0 reads from makeUp/Appleditem1/.
    for (int c = 0; c < kCategoryCount; ++c)
        categoryFolders_[c] = numbered("makeUp/Appleditem", c + 1, "/");
}

void GamePlayScenceMakeUp::buildItemGrid() {
    addItemPictures([this](Sprite* picture, int c, int j, int k) {
        // itemIndex turns category, page and slot into one running number, which gives each
        // picture its own name under the grid.
        picture->setName(numbered("Item", itemIndex(c, j, k), "")); // as in the item table
        picture->setPosition(kSlotPositions[k]);
        gridNode_->addChild(picture, 2);
    });
}

// --- intro

void GamePlayScenceMakeUp::onEnterTransitionDidFinish() {
    GameLevel::onEnterTransitionDidFinish();
    if (intro_.firstVisit(keys::Check1)) {
        // On a first visit the start joins the intro's rows as one script. The wait of 0 lets the
        // girl come in together with the start sound, and the categories open 2.5 s after it.
        std::vector<ScriptStep> rows = intro_.steps({{"sounds/make1.mp3", 5.0}, {"sounds/make2.mp3", 2.0}});
        rows.push_back({1.0, [this] { playEffect(kStartSound); }});
        const std::vector<ScriptStep> start = girlComes(0); // with the start sound
        rows.insert(rows.end(), start.begin(), start.end());
        intro_.run(rows);
    } else {
        playEffect(kStartSound);
        // Without the intro the sound plays at once and she follows a second later, so the
        // categories open after 1 + 1 + 1.5 = 3.5 s.
        runAction(script(this, girlComes(1.0)));
    }
    startSparkles();
}

std::vector<ScriptStep> GamePlayScenceMakeUp::girlComes(double wait) {
    // clang-format off
    return {
        {wait, [this] { rootTimeline_->play("GirlCome", false); }},
        {1.0, [this] {
             // Takes over the root timeline from GirlCome, which therefore has one second to play
             // before the curtain loop replaces it.
             rootTimeline_->play("CurtinAni", true);
             buttonTimeline_->play("GridCome", false);
         }},
        {1.5, [this] { openCategories(); }},
    };
    // clang-format on
}

void GamePlayScenceMakeUp::openCategories() {
    buttonTimeline_->play("ButtonAni", true);
    // Before this the buttons may already be on screen but testCategories ignores them.
    categoryEnabled_.fill(true);
}

void GamePlayScenceMakeUp::startSparkles() {
    // The flight trail keeps roaming while it also flies with applied items.
    roamForever(flightTrail_, kRoamFromLeft, this);
    roamForever(secondEffect_, kRoamFromRight, this);
}

// --- touches

bool GamePlayScenceMakeUp::onTouchBegan(Touch* touch, Event*) {
    // busy_ blocks home and next as well, so the level can't be left by touch during the lash
    // sequence.
    if (!isSceneTouchEnable() || busy_) return false;
    const TouchPoints p = touchPoints(touch);
    testHome(p.world);
    testNext(p.world);
    // A skipped intro continues just like a later visit, with the sound now and the categories 3.5
    // s later.
    if (intro_.skip(p.world)) {
        playEffect(kStartSound);
        runAction(script(this, girlComes(1.0)));
    }
    // The tests run left to right and stop at the first that takes the touch, so a press is not
    // passed on to a button or item lying underneath.
    if (testCamera(p.world) || testSave(p.world) || testCross(p.world)) return false;
    if (testCategories(p.world) || testPageArrows(p.world) || !gridOpen_) return false;
    // A negative number means that no item was hit; 0 is a valid item. Every path returns false,
    // since nothing here needs the move or the release.
    if (const int n = touchedItem(p.world); n >= 0) applyItem(n, p.layer);
    return false;
}

bool GamePlayScenceMakeUp::testCategories(Vec2 worldPoint) {
    for (int c = 0; c < kCategoryCount; ++c) {
        Node* button = categoryButtons_[c];
        if (categoryEnabled_[c] && touchHitsShown(button, worldPoint)) {
            openCategory(c);
            return true;
        }
    }
    return false;
}

void GamePlayScenceMakeUp::applyItem(int n, Vec2 layerPoint) {
    playEffect(numbered("sounds/MakeUpApply/", randomChoice(5), ".mp3"));
    // Closes the grid to further picks, so a second press on an item is ignored until the grid is
    // opened again.
    gridOpen_ = false;
    cameraArmed_ = true;
    lastApplied_ = n;
    // Queued before the flight starts, so the number is waiting whenever landed is called.
    flying_.push_back(n);
    // n counts through the pages of one category. With three slots to a page, n = 4 is page 1,
    // slot 1, and its picture is 5.png because the files count from 1.
    updateTexture(currentCategory_, numbered(categoryFolders_[currentCategory_], n + 1, ".png"),
                  item(currentCategory_, n / kSlotCount, n % kSlotCount), targets_[currentCategory_],
                  layerPoint);
    if (currentCategory_ == Eyelashes) {
        // She closes her eyes for the lashes; nothing may be touched until they are on.
        girl_.body->pause();
        girl_.body->play("Empty", false);
        // Stays set through the flight and for another second after the landing, when the script
        // in landed clears it.
        busy_ = true;
    }
}

// The target already shows the item; then the sounds, the sparkle burst and the category's own
// follow-up, for the item that has just landed.
void GamePlayScenceMakeUp::landed(int category, const std::string&, Sprite*) {
    // Another item may have been picked while this one was in the air, so the oldest queued number
    // is used: with 3 and then 7 in flight, the first landing gets 3. This relies on items landing
    // in the order they were picked. lastApplied_ serves only when the queue is empty.
    int n = lastApplied_;
    if (!flying_.empty()) {
        n = flying_.front();
        flying_.pop_front();
    }
    playEffect("sounds/DressUpselection.mp3");
    playEffect(numbered("sounds/MakeUpExp/", randomChoice(5), ".mp3"));
    celebration_->resetSystem();

    const int number = n + 1;
    switch (category) {
    case Lips: {
        const std::string folder = numbered("makeUp/lips/", number, "/");
        // The other mouth shapes must take the same colour, or it would change as she moves her
        // lips. The file numbers don't follow the enum: item 0 puts makeUp/lips/1/3.png on the
        // closed lips and 2.png on the round ones.
        secondSkins_[ClosedLips]->setTexture(folder + "3.png");
        secondSkins_[OpenLips]->setTexture(folder + "4.png");
        secondSkins_[RoundLips]->setTexture(folder + "2.png");
        girl_.action->play("MakeupAni0", false);
        break;
    }
    case Lens:
        girl_.action->play("MakeupAni1", false);
        break;
    case Face:
        girl_.action->play("MakeupAni2", false);
        break;
    case Eyelashes:
        // The lashes seen on closed eyes are a separate picture, set while the eyes are still
        // shut. Breathing and touches return together one second later.
        secondSkins_[ClosedEyes]->setTexture(numbered("makeUp/Eyeclose/", number, ".png"));
        // clang-format off
        runAction(script(this, {
            {kEyesClosedAfterLanding, [this] {
                 girl_.body->play("Breathing", true);
                 girl_.action->play("MakeupAni3", false);
                 busy_ = false;
             }},
        }));
        // clang-format on
        break;
    case Earrings:
        girl_.action->play("MakeupAni4", false);
        // The flight dresses only the first earring, so the second gets the same picture here.
        secondSkins_[SecondEarring]->setTexture(numbered(categoryFolders_[Earrings], number, ".png"));
        break;
    default:
        break;
    }
}
