/*
 * Runs a level in two halves: the player first decorates a stage with one picture per category,
 * then fills slots with dance moves that two dancers play in a loop. A touch enters through
 * onTouchBegan, which offers it to the buttons, moves, slots and grid pictures in turn. Answers
 * with a delay run as timed scripts on the layer, and busy_ shuts out touches while some of them
 * play. The done button grows in once all categories have a picture, and pressing it swaps the
 * decoration panel for the dance panel. The first press of the play button starts a rehearsal that
 * can be replayed, the second starts the contest that ends in the level-end popup.
 */
#include "levels/stage/GamePlaySceneStage.h"

#include "common/SettingsKeys.h"
#include "engine/actions/Actions.h"
#include "engine/base/Random.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/scenefile/SceneLoader.h"
#include "scenes/HitTest.h"
#include "scenes/LevelUp.h"
#include "scenes/Script.h"

#include <algorithm>

using namespace tg;

namespace {

// The stage makes its controls on entry, without a next button or the interstitial hook; its
// camera waits at scale 0 until the routine first runs, and its decorations land at once, unseen.
SkeletonValues skeletonValues() {
    SkeletonValues c;
    c.number = 6;
    c.camera = Vec2{913, 439};
    c.cameraScale = 0;
    c.home = {40, 550};
    c.sound = {906, 40};
    c.snapshotFrame = SkeletonValues::Frame::AfterEffects;
    c.controlsOnEntry = true;
    c.interstitial = false;
    c.homeWritesHandPointer = true;
    c.homeHandPointer = 9;
    c.homeMusic = "sounds/bg.mp3";
    c.savePlaysSound = false;
    c.flightSeconds = 0;
    c.flyingScale = 0;
    c.flightTrail = false;
    return c;
}

// The root file is the one loaded here. The panels, the bar and the popup are nodes found inside
// it, and their file names go to the timelines and lookups made for them.
constexpr const char* kRootFile = "dance.csb";
constexpr const char* kStagePanelFile = "dancestageBtn.csb";
constexpr const char* kDancePanelFile = "danceDecorationBtn.csb";
constexpr const char* kBarFile = "DanceWinnerWorking.csb";
constexpr const char* kPopUpFile = "dancePopUp.csb";

// Actions found again by their tags (a kept reference would keep the layer alive through the
// steps that hold it).
constexpr int kRoutineTag = 2; // 1 is the intro's
// Shared by growIn and shrinkAway, so that either one replaces a grow still running on the same
// node while the node's other actions carry on.
constexpr int kGrowTag = 3;

// One row at a single height, about 91.9 apart, in the coordinates of gridNode_, because the
// pictures become its children.
constexpr Vec2 kSlotPositions[GamePlaySceneStage::kCategoryItems] = {
    {65.15f, 55.89f}, {157.05f, 55.89f}, {248.96f, 55.89f}, {340.87f, 55.89f}, {432.78f, 55.89f}};
constexpr float kGridItemScale = 0.8f;

} // namespace

GamePlaySceneStage::GamePlaySceneStage() : ItemGridLevel(skeletonValues()) {}

// When the layer can't be made the scene still comes back, just without a layer in it.
Scene* GamePlaySceneStage::createScene() {
    Scene* scene = Scene::create();
    if (GamePlaySceneStage* layer = create()) scene->addChild(layer);
    return scene;
}

GamePlaySceneStage* GamePlaySceneStage::create() {
    return makeAutoreleased<GamePlaySceneStage>();
}

bool GamePlaySceneStage::init() {
    return GameLevel::init(nullptr);
}

// --- building

void GamePlaySceneStage::addLevelControls(std::vector<FocusRing::Control>& controls) {
    controls.push_back({intro_.control()});
    for (tg::Node* button : {doneBtn_, playBtn_, replayBtn_})
        controls.push_back({button});
    for (tg::Node* button : categoryButtons_)
        controls.push_back({button});
    for (tg::Node* button : moveButtons_)
        controls.push_back({button});
    for (tg::Node* button : slots_)
        controls.push_back({button});
}

bool GamePlaySceneStage::buildLevel() {
    busy_ = stop_ = false;
    // -1 means that no category has been opened yet; testItems refuses touches until this changes.
    currentCategory_ = -1;
    currentPage_ = 0;
    // Counts presses of the play button. startContest, dance and testPlay compare or depend on the
    // value 2, which marks the contest.
    playCount_ = 0;
    std::copy(std::begin(kSlotPositions), std::end(kSlotPositions), slotPositions_.begin());
    cameraArmed_ = true; // at scale 0 it takes no touch until the routine grows it in

    root_ = SceneLoader::load(kRootFile);
    addChild(root_, 0);
    rootTimeline_ = runTimeline(root_, kRootFile);
    // A second timeline on the same root, so that the looping "moveLight" has a playhead of its
    // own apart from rootTimeline_.
    lightTimeline_ = runTimeline(root_, kRootFile);

    stagePanel_ = SceneLoader::find(root_, "stageBtn", kRootFile);
    stagePanelTimeline_ = runTimeline(stagePanel_, kStagePanelFile);
    doneBtn_ = SceneLoader::find(stagePanel_, "doneButton", kStagePanelFile);

    dancePanel_ = SceneLoader::find(root_, "danceBtn", kRootFile);
    dancePanelTimeline_ = runTimeline(dancePanel_, kDancePanelFile);

    for (int j = 0; j < 2; ++j) {
        const std::string file = numbered("danceGirl", j + 1, ".csb");
        dancers_[j] = SceneLoader::find(root_, numbered("Girl", j + 1), kRootFile);
        dancers_[j]->setVisible(false);
        // Two timelines drive the same dancer: this one loops the breathing while the other plays
        // the moves, so starting a move doesn't replace the loop.
        bodyTimelines_[j] = runTimeline(dancers_[j], file);
        danceTimelines_[j] = runTimeline(dancers_[j], file);
    }

    barLayer_ = SceneLoader::find(root_, "BarBg", kRootFile);
    barTimeline_ = runTimeline(barLayer_, kBarFile);

    popup_ = SceneLoader::find(root_, "PopUp", kRootFile);
    popupTimeline_ = runTimeline(popup_, kPopUpFile);
    for (int j = 0; j < 2; ++j) {
        const std::string file = numbered("SelectionGirl", j + 1, ".csb");
        popupGirls_[j] = SceneLoader::find(popup_, numbered("Girl", j + 1), kPopUpFile);
        popupGirlBodies_[j] = runTimeline(popupGirls_[j], file);
        popupGirlActions_[j] = runTimeline(popupGirls_[j], file);
        popupGirlBodies_[j]->play("Breathing", true);
    }
    // The intro receives plain pointers, so this has to follow the creation of the popup timelines
    // above.
    intro_.bind(this, popup_, popupTimeline_.get(), popupGirlActions_[0].get(), popupGirlActions_[1].get());

    // A category has a single page of kCategoryItems pictures, which is why the page is 0 in
    // testItems and ignored in itemPicture.
    categoryCount_ = kCategories;
    pageCount_ = 1;
    slotCount_ = kCategoryItems;
    for (int c = 0; c < kCategories; ++c)
        categoryFolders_[c] = numbered("Decoration/item_", c, "/");

    gridNode_ = SceneLoader::find(stagePanel_, "grid", kStagePanelFile);

    // One loop serves slots, moves and categories. There are as many move buttons as slots, and
    // kCategories must not exceed kRoutineSlots, or the categories beyond it would get no nodes.
    for (int k = 0; k < kRoutineSlots; ++k) {
        slotFilled_[k] = false;
        // -1 stands for an empty slot. It changes together with slotFilled_, and playSlot relies
        // on a filled slot holding a real move number.
        slotMoves_[k] = -1;
        slots_[k] = SceneLoader::find(dancePanel_, numbered("opt_", k), kDancePanelFile);
        slotPictures_[k] = SceneLoader::find<Sprite>(slots_[k], "sprite", kDancePanelFile);
        slotCrosses_[k] = SceneLoader::find(slots_[k], "cross", kDancePanelFile);
        if (k < kCategories) {
            applied_[k] = false;
            stageItems_[k] = SceneLoader::find<Sprite>(root_, numbered("item_", k), kRootFile);
            categoryButtons_[k] = SceneLoader::find(stagePanel_, numbered("btn_", k), kStagePanelFile);
            categoryInners_[k] = SceneLoader::find(categoryButtons_[k], "inner", kStagePanelFile);
            categoryTicks_[k] = SceneLoader::find(categoryButtons_[k], "tick", kStagePanelFile);
        }
        moveButtons_[k] = SceneLoader::find(dancePanel_, numbered("btn_", k), kDancePanelFile);
        moveInners_[k] = SceneLoader::find(moveButtons_[k], "inner", kDancePanelFile);
        moveTicks_[k] = SceneLoader::find(moveButtons_[k], "tick", kDancePanelFile);
    }

    playBtn_ = SceneLoader::find(dancePanel_, "tickBtn", kDancePanelFile);
    playBtn_->setScale(0);
    replayBtn_ = SceneLoader::find(dancePanel_, "replay", kDancePanelFile);
    replayBtn_->setScale(0);
    // The bob changes position, not scale, and nets to zero (7 up, 7 down), so the button doesn't
    // drift. The ease wraps the whole 3.6 second sequence, so it bends the timing of the moves and
    // the pause together. growIn and shrinkAway stop actions by tag, which leaves this one
    // running.
    replayBtn_->runAction(RepeatForever::create(EaseExponentialInOut(Sequence::create({
        MoveBy::create(0.3, {0, 7}),
        MoveBy::create(0.3, {0, -7}),
        DelayTime::create(3),
    }))));

    for (int i = 0; i < 3; ++i)
        SceneLoader::find<ParticleSystem>(root_, numbered("partFall_", i), kRootFile)->stop();

    // The slot number n alone sets position, tag and name, so pictures of different categories
    // with the same n lie on top of each other and can't be told apart by tag.
    addItemPictures([this](Sprite* picture, int, int, int n) {
        picture->setPosition(slotPositions_[n]);
        gridNode_->addChild(picture, 3, n);
        picture->setName(numbered("item", n)); // for the autoplay: one name per slot
        picture->setScale(kGridItemScale);
    });

    setSceneScale(this);
    return true;
}

// Small grid picture: category 2, slot 3 gives "Decoration/item_2/Small/3.png". The picture put on
// the stage has the same path without "Small/", built in testItems.
std::string GamePlaySceneStage::itemPicture(int category, int, int slot) const {
    return numbered(categoryFolders_[category] + "Small/", slot, ".png");
}

void GamePlaySceneStage::addEffects() {
    constexpr Vec2 centre{480, 320};
    click_ = addEffect("particles/click.plist", centre, 6);
    flightTrail_ = addEffect("particles/moveParticle.plist", centre, 6);
    stagePar_ = addEffect("particles/stagePar.plist", centre, 6);
    magic_ = addEffect("particles/magic.plist", centre, 6);
    heartEx_ = addEffect("particles/heartEx.plist", centre, 6);
}

// --- intro

void GamePlaySceneStage::onEnterTransitionDidFinish() {
    GameLevel::onEnterTransitionDidFinish();
    for (auto& body : bodyTimelines_)
        body->play("Breathing", true);
    lightTimeline_->play("moveLight", true);

    // On later visits the stage panel simply comes in after 3 seconds. On the first visit it is
    // appended as the last row of the intro's script, 1 second after the row before it.
    if (!intro_.firstVisit(keys::Check4)) {
        runAction(script(this, {{3.0, [this] { stagePanelComesIn(); }}}));
        return;
    }
    std::vector<ScriptStep> rows =
        intro_.steps({{"sounds/dancepop1.mp3", 2.0}, {"sounds/dancepop2.mp3", 2.0}});
    rows.push_back({1.0, [this] { stagePanelComesIn(); }});
    intro_.run(rows);
}

void GamePlaySceneStage::stagePanelComesIn() {
    playEffect("sounds/dancestart.mp3");
    stagePanelTimeline_->play("inComing", false);
}

// --- touches

bool GamePlaySceneStage::onTouchBegan(Touch* touch, Event*) {
    // A touch that begins while busy_ is set is dropped, not queued, so panel changes in progress
    // can't be started twice.
    if (!isSceneTouchEnable() || busy_) return false;
    const TouchPoints p = touchPoints(touch);
    if (testHome(p.world)) return true;
    // Skipping the intro doesn't use up the touch; the tests below still see it. The panel's entry
    // is scheduled again here because it was otherwise the last row of the intro.
    if (intro_.skip(p.world)) runAction(script(this, {{1.0, [this] { stagePanelComesIn(); }}}));
    if (testCamera(p.world) || testSave(p.world) || testCross(p.world)) return true;
    if (testDone(p.world)) return true;
    if (testPlay(p.world) || testReplay(p.world)) return true;
    for (int k = 0; k < kRoutineSlots; ++k) {
        if (k < kCategories && touchHitsShown(categoryButtons_[k], p.world)) {
            openStageCategory(k);
            return true;
        }
        testMove(k, p.world);
        testSlot(k, p.world);
    }
    testItems(p.world);
    return true;
}

// Hiding also takes the stage panel away. Showing leaves that panel's visibility as it is.
void GamePlaySceneStage::showButtons(bool shown) {
    GameLevel::showButtons(shown);
    replayBtn_->setVisible(shown);
    if (!shown) stagePanel_->setVisible(false);
}

// busy_ is a plain flag, not a counter: if several timers overlap, the first to finish lets
// touches in again.
void GamePlaySceneStage::busyFor(double seconds) {
    busy_ = true;
    runAction(script(this, {{seconds, [this] { busy_ = false; }}}));
}

// Grows from whatever scale the node has now. The previous grow is stopped first so that two don't
// set the scale at once.
void GamePlaySceneStage::growIn(Node* node) {
    node->stopActionByTag(kGrowTag);
    Action* grow = EaseCubicInOut(ScaleTo::create(0.2, 1));
    grow->setTag(kGrowTag);
    node->runAction(grow);
}

// The running grow must be stopped before the scale is set, or its next update would bring the
// node back.
void GamePlaySceneStage::shrinkAway(Node* node) {
    node->stopActionByTag(kGrowTag);
    node->setScale(0);
}

// --- decoration

void GamePlaySceneStage::openStageCategory(int k) {
    // The 0.5 second lock outlasts the 0.3 second fade below, so a highlight has finished fading
    // in before a touch can open another category and zero the opacities.
    busyFor(0.5);
    for (Node* inner : categoryInners_)
        inner->setOpacity(0);
    categoryInners_[k]->runAction(FadeIn::create(0.3));
    openCategory(k); // the grid comes in with the current page of k
}

void GamePlaySceneStage::slideGridIn() {
    stagePanelTimeline_->play("gridIn", false);
}

void GamePlaySceneStage::gridFunOut() {
    stagePanelTimeline_->play("gridOut", false);
    busyFor(0.5);
    // The pictures stay while the grid starts to slide out and are hidden at 0.33 seconds, inside
    // the 0.5 second lock.
    runAction(script(this, {{0.33, [this] { hideItems(); }}}));
}

bool GamePlaySceneStage::testItems(Vec2 worldPoint) {
    if (currentCategory_ < 0 || !gridNode_->isVisible()) return false;
    const int n = touchedItem(worldPoint);
    if (n < 0) return false;
    const int c = currentCategory_;
    playEffect("selectitem.mp3");
    playEffect(numbered("sounds/DecoApply/", randomChoice(3), ".mp3"));
    // The flight closes the grid (gridFunOut) as it starts.
    updateTexture(c, numbered(categoryFolders_[c], n, ".png"), item(c, 0, n), stageItems_[c], n);
    return true;
}

// Records the choice at once, before the base class carries the picture to its target. Choosing
// again in the same category just sets the same flag again, so the done button depends on how many
// categories are covered, not on how many pictures were picked.
void GamePlaySceneStage::updateTexture(int category, const std::string& file, Node* picture, Sprite* target,
                                       int) {
    playEffect("applyItem.mp3");
    stagePar_->resetSystem();
    applied_[category] = true;
    growIn(categoryTicks_[category]);
    if (std::all_of(applied_.begin(), applied_.end(), [](bool a) { return a; })) growIn(doneBtn_);
    // The picture's position is relative to the grid node, so it goes through world coordinates
    // into this layer's before it is handed over as the start of the flight.
    const Vec2 start = picture->getParent()->convertToWorldSpace(picture->getPosition());
    ItemGridLevel::updateTexture(category, file, picture, target, convertToNodeSpace(start));
}

void GamePlaySceneStage::landed(int, const std::string&, Sprite*) {
    playEffect(numbered("nEx_", randomChoice(6), ".mp3"));
    playEffect(numbered("sounds/DecorationApply", randomChoice(3), ".mp3"));
}

bool GamePlaySceneStage::testDone(Vec2 worldPoint) {
    if (!touchHits(doneBtn_, worldPoint)) return false;
    // At scale 0 the button can't be pressed a second time.
    shrinkAway(doneBtn_);
    stagePanelTimeline_->play("outGoing", false);
    for (Node* dancer : dancers_)
        dancer->setVisible(true);
    magic_->resetSystem();
    heartEx_->resetSystem();
    playEffect("sounds/start-show.mp3");
    busy_ = true;
    runAction(script(this, {{0.3, [this] {
                                 dancePanelTimeline_->play("inComing", false);
                                 busy_ = false;
                             }}}));
    return true;
}

// --- routine

void GamePlaySceneStage::testMove(int k, Vec2 worldPoint) {
    // A ticked move is already in the routine and can't be added again, so a move fills at most
    // one slot. testSlot clears the tick when it empties the slot.
    if (moveTicks_[k]->getScale() >= 0.5f || !touchHits(moveButtons_[k], worldPoint)) return;
    moveInners_[k]->runAction(
        Sequence::create({FadeIn::create(0.3), DelayTime::create(0.2), FadeOut::create(0.3)}));
    // Takes the first gap, not the end of the row: with slots 0 and 2 filled, i is 1. With no gap,
    // find returns the end and i equals kRoutineSlots.
    const int i =
        static_cast<int>(std::find(slotFilled_.begin(), slotFilled_.end(), false) - slotFilled_.begin());
    if (i == kRoutineSlots) return; // the routine is full
    playBtn_->setScale(1);
    slotFilled_[i] = true;
    slotPictures_[i]->setTexture(numbered("Decoration/d_", k, ".png"));
    moveTicks_[k]->setScale(1);
    slotMoves_[i] = k;
    // A slot emptied a moment ago may still be shrinking: its new move grows from where it is.
    slotCrosses_[i]->stopAllActions();
    slotPictures_[i]->stopAllActions();
    slotCrosses_[i]->runAction(ScaleTo::create(0.3, 0.8f));
    slotPictures_[i]->runAction(ScaleTo::create(0.3, 1));
}

// Empties a slot and frees its move. onTouchBegan calls testMove just before this with the same
// touch, and the half-size test also keeps a slot that has only begun to grow from being emptied.
void GamePlaySceneStage::testSlot(int k, Vec2 worldPoint) {
    // A slot takes the touch once its move has grown in past half size.
    if (!slotFilled_[k] || slotPictures_[k]->getScale() <= 0.5f || !touchHits(slots_[k], worldPoint)) return;
    // Must come before slotMoves_[k] is reset below, since the old move number is the index of the
    // tick.
    moveTicks_[slotMoves_[k]]->setScale(0);
    slotCrosses_[k]->stopAllActions();
    slotPictures_[k]->stopAllActions();
    slotCrosses_[k]->runAction(ScaleTo::create(0.3, 0));
    slotPictures_[k]->runAction(ScaleTo::create(0.3, 0));
    slotMoves_[k] = -1;
    slotFilled_[k] = false;
    // Hidden first, then shown again if at least one slot is still filled, so an empty routine
    // can't be played.
    playBtn_->setScale(0);
    if (nextFilledSlot(-1) >= 0) playBtn_->setScale(1);
}

bool GamePlaySceneStage::testPlay(Vec2 worldPoint) {
    if (!touchHits(playBtn_, worldPoint)) return false;
    ++playCount_;
    // Press 1 makes the count 1 and starts the rehearsal; after a replay, press 2 makes it 2 and
    // starts the contest.
    if (playCount_ == 2) {
        startContest();
        return true;
    }
    startRehearsal();
    return true;
}

void GamePlaySceneStage::startRehearsal() {
    playBtn_->setScale(0);
    dancePanelTimeline_->play("outGoing", false);
    heartEx_->resetSystem();
    busy_ = true;
    runAction(script(this, {{0.3, [this] {
                                 playbackGroundMusic("sounds/stage-dancing-bg.mp3");
                                 runRoutine();
                                 busy_ = false;
                             }}}));
}

bool GamePlaySceneStage::testReplay(Vec2 worldPoint) {
    if (!touchHitsShown(replayBtn_, worldPoint)) return false;
    shrinkAway(replayBtn_);
    shrinkAway(cameraBtn_);
    playbackGroundMusic("sounds/bg.mp3");
    bodyTimelines_[0]->play("breathing", true);
    dancePanelTimeline_->play("inComing", false);
    heartEx_->resetSystem();
    busy_ = true;
    stop_ = true; // the move in progress finishes; no further move follows
    runAction(script(this, {{0.3, [this] {
                                 busy_ = false;
                                 playBtn_->setScale(1);
                             }}}));
    return true;
}

// A replay leaves the script for the next move pending. Without stopping it by tag, clearing stop_
// would let that old chain go on beside the new one.
void GamePlaySceneStage::runRoutine() {
    stopActionByTag(kRoutineTag);
    stop_ = false;
    dance();
}

// Start of each round of the routine. In a rehearsal it also brings in the replay and camera
// buttons; the scale test keeps later rounds from growing them again. With no slot filled nothing
// is scheduled and the dance ends.
void GamePlaySceneStage::dance() {
    if (stop_) return;
    if (playCount_ != 2)
        for (Node* button : {replayBtn_, static_cast<Node*>(cameraBtn_)})
            if (button->getScale() < 0.3f) growIn(button);
    const int first = nextFilledSlot(-1);
    if (first >= 0) playSlot(first);
}

// Plays one move on both dancers and schedules the next after kMoveSeconds, a fixed time that
// doesn't depend on the animation's end. With slots 0 and 2 filled, slot 0 leads to 2, then
// nextFilledSlot(2) gives -1 and dance() begins again at 0.
void GamePlaySceneStage::playSlot(int slot) {
    const std::string move = numbered("dance_", slotMoves_[slot]);
    for (auto& timeline : danceTimelines_)
        timeline->play(move, false);
    Action* next = script(this, {{kMoveSeconds, [this, slot] {
                                      if (stop_) return;
                                      const int following = nextFilledSlot(slot);
                                      // After the last filled slot the routine starts again.
                                      following < 0 ? dance() : playSlot(following);
                                  }}});
    next->setTag(kRoutineTag);
    runAction(next);
}

// Searches strictly after slot, so -1 starts at the first slot. Answers -1 when no later slot is
// filled; it doesn't wrap round.
int GamePlaySceneStage::nextFilledSlot(int slot) const {
    for (int k = slot + 1; k < kRoutineSlots; ++k)
        if (slotFilled_[k]) return k;
    return -1;
}

// The delays below add up: the music and routine start at 0.3 seconds, the bar comes at 1.3, runs
// at 2.3 and 4.63, leaves at 7.63, and the level ends at 8.63. The routine loops beside this
// script under its own tag.
void GamePlaySceneStage::startContest() {
    shrinkAway(cameraBtn_);
    cameraBtn_->setVisible(false);
    playBtn_->setScale(0);
    dancePanelTimeline_->play("outGoing", false);
    // clang-format off
    runAction(script(this, {
        {0.3, [this] {
             playbackGroundMusic("sounds/bg.mp3");
             runRoutine();
             busy_ = false;
         }},
        {1.0, [this] { barTimeline_->play("BarCome", false); }},
        {1.0, [this] { barTimeline_->play("BarRun1", false); }},
        {2.3333, [this] { barTimeline_->play("BarRun2", false); }},
        {3.0, [this] { barTimeline_->play("RemoveBar", false); }},
        {1.0, [this] { levelEnd(); }},
    }));
    // clang-format on
}

// Clears the home, camera and sound buttons before the popup goes on top. If the popup can't be
// made, the level stays on screen without those buttons.
void GamePlaySceneStage::levelEnd() {
    homeBtn_->setScale(0);
    shrinkAway(cameraBtn_);
    hideSoundBtn();
    if (LevelUp* popup = LevelUp::createLevelUp(nullptr, this, values_.number)) {
        popup->setName("LevelUp"); // for the autoplay
        addChild(popup, 20);
        popup->removenextbutton();
        popup->showLevelEnd();
    }
}
