/*
 * Runs the feeding level as a chain of timed scripts joined by one drag at a time. offer opens a
 * single food, the touch handlers carry it, and eat closes it and starts mealScript, whose last
 * rows offer the next food, directly or by way of dayChange, so at most one entry of enabled_ is
 * true. currentItem_ ties the handlers together: the press sets it, the release and eat read it.
 * Beside this chain, a poll of the stored video flags decides what the next button does.
 */
#include "levels/eating/GamePlaySceneEating.h"

#include "bridge/SendMessageWithParams.h"
#include "engine/base/Random.h"
#include "engine/events/EventDispatcher.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scenefile/SceneLoader.h"
#include "scenes/HitTest.h"

using namespace tg;

namespace {

SkeletonValues skeletonValues() {
    SkeletonValues c;
    c.number = 5;
    c.next = Vec2{210, 550};
    c.home = {60, 550};
    c.sound = {900, 550};
    c.secondEffect = "particles/tinyExp.plist"; // the finger sparkle
    c.trailPosition = {510, 50};                // the drag trail
    c.snapshotFrame = SkeletonValues::Frame::None;
    return c;
}

constexpr const char* kLevelFile = "Eating.csb";
constexpr const char* kBackFile = "EatingBack.csb";
constexpr const char* kGirlFile = "EatingGirl.csb";
constexpr const char* kMenuFile = "EatingMenu.csb";
constexpr const char* kButtonFile = "EatingButton.csb";
constexpr const char* kHandItem = "MainBone/BodyUpperBone/leftArmBone1/leftArmBone2/leftArmBone3/meat_193";

// Each food: the frame of the column's timeline frozen while it is dragged, and the place it
// goes back to when dropped anywhere but on her (scene coordinates).
struct Food {
    int restFrame;
    Vec2 home;
};
// Indexed by food number: i / 3 is the day and i % 3 the row from the top. Food 4 is day two's
// middle one, frozen at frame 450 and returned to y 251.04. The order must match the btn0 to btn8
// nodes and the btnAni animations.
constexpr Food kFoods[GamePlaySceneEating::kItems] = {
    {120, {56.87f, 380.71f}}, {180, {55.49f, 246.54f}}, {240, {58.18f, 115.70f}},
    {390, {55.24f, 385.29f}}, {450, {55.98f, 251.04f}}, {510, {55.44f, 116.02f}},
    {670, {54.72f, 382.18f}}, {730, {57.56f, 246.40f}}, {790, {56.44f, 114.17f}},
};

// Each day's menu comes in with its spoken title.
constexpr const char* kDaySounds[] = {"sounds/1st-day-diet.mp3", "sounds/2nd day diet-plan.mp3",
                                      "sounds/3rd-day-diet-plan.mp3"};

constexpr double kHintDelay = 0.5; // seconds from a release to the hint coming back
constexpr int kSleepFrame = 190;

// Days two and three: what goes on her plate and in her hand (day one's are the girl file's own).
std::string dishPicture(int i) {
    // The pictures are numbered from 1 while the foods that use them start at 3: food 3 gives
    // Eatingitem/1.png and food 8 gives Eatingitem/6.png. An index below 3 has no picture here.
    return numbered("Eatingitem/", i - 2, ".png");
}

} // namespace

GamePlaySceneEating::GamePlaySceneEating() : GameLevel(skeletonValues()) {}

GamePlaySceneEating* GamePlaySceneEating::create(PhysicsWorld* world) {
    return makeAutoreleased<GamePlaySceneEating>(world);
}

// --- building

bool GamePlaySceneEating::buildLevel() {
    root_ = addLevelRoot(kLevelFile);
    rootTimeline_ = runTimeline(root_, kLevelFile);

    curtain_ = setUpCurtain(root_, kLevelFile, kBackFile);
    vase_ = setUpVase(curtain_.node, kBackFile);

    girl_ = setUpGirl(root_, kLevelFile, kGirlFile);
    handItem_ = SceneLoader::find<Sprite>(girl_.node, kHandItem, kGirlFile);
    tableItem_ =
        SceneLoader::find<Sprite>(SceneLoader::find(girl_.node, "TableBone", kGirlFile), "item0", kGirlFile);

    menuLayer_ = SceneLoader::find(root_, "MenuBg", kLevelFile);
    menuTimeline_ = runTimeline(menuLayer_, kMenuFile);
    buttonLayer_ = SceneLoader::find(root_, "ButtonBg", kLevelFile);
    buttonTimeline_ = runTimeline(buttonLayer_, kButtonFile);

    currentItem_ = 0;
    dropTarget_ = SceneLoader::find(root_, "dummyitem", kLevelFile);
    calendar_ = SceneLoader::find<Sprite>(root_, "calendar1", kLevelFile);
    ring_ = SceneLoader::find(root_, "circle", kLevelFile);
    for (int i = 0; i < kItems; ++i) {
        foods_[i] = SceneLoader::find(buttonLayer_, numbered("btn", i), kButtonFile);
        // With both flags down no food can be picked up until the opening script reaches offer(0).
        enabled_[i] = dragging_[i] = false;
    }

    RewardedVideos::startPolling(this, [this](float dt) { collectData(dt); });
    return true;
}

void GamePlaySceneEating::collectData(float) {
    videos_.read();
    // The flags have served their purpose once video 10 counts as viewed, so the poll removes
    // itself; until then testForward keeps the next button locked.
    if (videos_.viewed(10)) unschedule(RewardedVideos::kPollKey);
}

// --- the opening

void GamePlaySceneEating::onEnterTransitionDidFinish() {
    // The seconds in a script row are the wait before its action, so they add up: 3 + 2 + 3 +
    // 1.3333 makes the first food available 9.3333 s after the transition ends.
    GameLevel::onEnterTransitionDidFinish();
    playEffect("sounds/eatingstart.mp3");
    // clang-format off
    runAction(script(this, {
        {3,      [this] { menuTimeline_->play("MenuCome0", false); playEffect(kDaySounds[0]); }},
        {2,      [this] { menuTimeline_->play("Tick0", false); }},
        {3,      [this] { buttonTimeline_->play("ButtonCome0", false); }},
        {1.3333, [this] { offer(0); }},
    }));
    // clang-format on
}

// --- touches

bool GamePlaySceneEating::onTouchBegan(Touch* touch, Event*) {
    if (!isSceneTouchEnable()) return false;
    const TouchPoints p = touchPoints(touch);
    testHome(p.world);
    testForward(p.world);

    secondEffect_->setPosition(p.layer); // a burst under the finger at every touch
    secondEffect_->resetSystem();

    for (int i = 0; i < kItems; ++i) {
        if (!enabled_[i] || !touchHits(foods_[i], p.world)) continue;
        // The looping hint runs on the timeline of the whole column, so it is stopped before the
        // food starts to follow the finger.
        buttonTimeline_->gotoFrameAndPause(kFoods[i].restFrame); // the hint stops
        flightTrail_->setPosition(foods_[i]->getPosition());
        flightTrail_->resetSystem();
        ring_->setVisible(true);
        // onTouchEnded and eat work on currentItem_ rather than on a searched index, so it has to
        // be set together with dragging_[i].
        currentItem_ = i;
        dragging_[i] = true;
        return true;
    }
    // The touch is claimed even when no food was hit, because the sparkle still has to follow the
    // finger in onTouchMoved and be stopped in onTouchEnded.
    return true;
}

bool GamePlaySceneEating::testForward(Vec2 worldPoint) {
    if (!touchHits(nextBtn_, worldPoint)) return false;
    // While locked, a press only requests the video and stays in the level. The poll picks up the
    // result later, and the player has to press again to leave.
    if (!videos_.viewed(10)) {
        SendMessageWithParams("callUnityAd10", nullptr);
        playEffect("sounds/selection.mp3");
        return true;
    }
    Director::instance().getEventDispatcher().removeAllEventListeners();
    // The meal and day scripts run as actions of this node, so this cancels whatever rows are
    // still waiting. The selection sound is played after stopAllEffect, which would otherwise cut
    // it off.
    stopAllActions();
    stopAllEffect();
    playEffect("sounds/selection.mp3");
    runScene(createNextScene());
    return true;
}

void GamePlaySceneEating::onTouchMoved(Touch* touch, Event*) {
    const Vec2 point = touchPoints(touch).layer;
    secondEffect_->setPosition(point);
    for (int i = 0; i < kItems; ++i) {
        // A finger that holds no food moves nothing but the sparkle.
        if (!dragging_[i]) continue;
        foods_[i]->setPosition(point);
        flightTrail_->setPosition(point);
        // Eaten as soon as it touches her: the finger need not lift.
        if (foods_[i]->getBoundingBox().intersectsRect(dropTarget_->getBoundingBox())) eat(i);
    }
}

void GamePlaySceneEating::onTouchEnded(Touch*, Event*) {
    secondEffect_->stop();
    flightTrail_->stop();
    // After a meal has begun eat has already cleared this flag, so lifting the finger neither
    // moves the eaten food back nor restarts its hint.
    if (!dragging_[currentItem_]) return;
    dragging_[currentItem_] = false;
    ring_->setVisible(false);
    foods_[currentItem_]->setPosition(kFoods[currentItem_].home);
    // The hint comes back on whichever food is current when the delay ends.
    runAction(script(
        this, {{kHintDelay, [this] { buttonTimeline_->play(numbered("btnAni", currentItem_), true); }}}));
}

// --- feeding

void GamePlaySceneEating::eat(int i) {
    // currentItem_ equals i here, since dragging_ is raised only for the current food. Clearing
    // both flags also keeps the next move event from starting the same meal again.
    enabled_[currentItem_] = dragging_[currentItem_] = false;
    foods_[currentItem_]->setVisible(false); // eaten: it never comes back
    flightTrail_->stop();
    ring_->setVisible(false);
    // Both sprites change together so that the dish on the plate matches what she lifts. Foods 0
    // to 2 keep the pictures from the girl file.
    if (i >= 3) {
        handItem_->setTexture(dishPicture(i));
        tableItem_->setTexture(dishPicture(i));
    }
    // Only foods 1 and 2 have a drop animation of their own; 0 and all of days two and three share
    // itemDrop0.
    girl_.action->play(i == 1 ? "itemDrop1" : i == 2 ? "itemDrop2" : "itemDrop0", false);
    playEffect("sounds/item-dragged.mp3");
    runAction(script(this, mealScript(i)));
}

// Builds the rows without running them, so a day change can be appended to the same script. An
// ordinary food takes 1 + 1.333 + 4 + 2 = 8.333 s from the drop to the next offer.
std::vector<ScriptStep> GamePlaySceneEating::mealScript(int i) {
    // The lambda below keeps this pointer until its row runs, long after the method has returned.
    // That works because it points to a string literal; a pointer into a local string would
    // dangle.
    const char* eatAnimation = i == 1 ? "itemEat1" : "itemEat0";
    std::vector<ScriptStep> steps;
    // clang-format off
    if (i == 2) // day one ends with her juice, the drinking held 2.5 s and then cut
        steps = {
            {1,     [this] { girl_.action->play("itemEat2", false); }},
            {1.333, [this] { playEffect("sounds/girldrink.mp3", true); }},
            {2.5,   [this] { stopAllEffect(); }},
            {2,     [this] { cheer(); }},
        };
    else
        steps = {
            {1,     [this, eatAnimation] { girl_.action->play(eatAnimation, false); }},
            {1.333, [this] { chew(); }},
            {4,     [this] { cheer(); }},
        };
    // Foods 2 and 5 close a day, and the division gives the day that ends: 2 / 3 = 0 and 5 / 3 =
    // 1. Food 8 must not come this way, as there is no fourth day to open.
    if (i == 2 || i == 5) {
        const std::vector<ScriptStep> change = dayChange(i / 3);
        steps.insert(steps.end(), change.begin(), change.end());
    } else if (i == 8) { // the last: the column leaves, and nothing is offered any more
        steps.push_back({2,   [this] { buttonTimeline_->play("ButtonOut2", false); }});
        // Does nothing but keep the script running for another 1.5 s.
        steps.push_back({1.5, [] {}});
    } else {
        steps.push_back({2,   [this, i] { offer(i + 1); }});
    }
    // clang-format on
    return steps;
}

// The rows last 18.3333 s in all. Day 0 plays ButtonOut0, sets calendar2.png, uses the second
// title sound and ends in offer(3); day 1 ends in offer(6). Larger days would read past
// kDaySounds.
std::vector<ScriptStep> GamePlaySceneEating::dayChange(int day) {
    const int next = day + 1;
    // clang-format off
    return {
        {2,      [this, day] { buttonTimeline_->play(numbered("ButtonOut", day), false); }},
        {1,      [this] { night(); }},
        {1,      [this] { sleep(); }},
        {4,      [this] { morning(); }},
        {1,      [this, next] { calendar_->setTexture(numbered("Eatingitem/calendar", next + 1, ".png"));
                                // Ends the sleep: morning changes only the light, and her
                                // eyes-closed animation is replaced here, one second later.
                                girl_.body->play("Breathing", true); }},
        {1,      [this] { fanfare(); }},
        {2,      [this, next] { menuTimeline_->play(numbered("MenuCome", next), false); playEffect(kDaySounds[next]); }},
        {2,      [this, next] { menuTimeline_->play(numbered("Tick", next), false); }},
        {3,      [this, next] { buttonTimeline_->play(numbered("ButtonCome", next), false); }},
        {1.3333, [this, next] { offer(next * 3); }},
    };
    // clang-format on
}

// --- building blocks

void GamePlaySceneEating::offer(int i) {
    // The hint loops until a press freezes it. The column has to be in place by now, which is why
    // each caller waits after ButtonCome.
    buttonTimeline_->play(numbered("btnAni", i), true);
    enabled_[i] = true;
}

void GamePlaySceneEating::chew() {
    playEffect("sounds/girleatingsound.mp3");
}

void GamePlaySceneEating::cheer() {
    celebration_->resetSystem();
    playEffect(numbered("sounds/EatingExp/", randomChoice(4), ".mp3"));
}

void GamePlaySceneEating::night() {
    // The level and the curtain's background have separate timelines, so night and morning each
    // start both to keep them in step.
    rootTimeline_->play("NightViewCome", false);
    curtain_.timeline->play("NightCome", false);
}

void GamePlaySceneEating::sleep() {
    // The body's breathing loop is halted at a fixed frame first, and only then does the eye
    // animation start, so she falls asleep from a known pose.
    girl_.body->gotoFrameAndPause(kSleepFrame);
    girl_.body->play("Eyeclose", false);
}

void GamePlaySceneEating::morning() {
    rootTimeline_->play("NightViewOut", false);
    curtain_.timeline->play("DayCome", false);
}

void GamePlaySceneEating::fanfare() {
    playEffect("sounds/completion.mp3");
    celebration_->resetSystem();
}
