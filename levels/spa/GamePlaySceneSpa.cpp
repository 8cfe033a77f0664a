/*
 * Leads the girl through a fixed order of steps: lip mask, strip, face mask, shower, towel and
 * tweezers, then hair towel, style, two dyes, mixing, brush and dryer. The timed script of one
 * step sets the enable flag of the next, so these scripts are the sequence, and losing such a row
 * would stop the level. Some steps are a tap that starts an animation; others are drags, picked up
 * in onTouchBegan, advanced in onTouchMoved and closed by a method of their own. A rub keeps its
 * progress in the opacity of the sprites it works on, so letting go loses nothing.
 */
#include "levels/spa/GamePlaySceneSpa.h"

#include "engine/actions/Actions.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/scenefile/SceneLoader.h"
#include "engine/scenefile/Timeline.h"
#include "scenes/HitTest.h"
#include "scenes/LevelUp.h"
#include "scenes/Script.h"

#include <string>

using namespace tg;

namespace {

constexpr const char* kRootFile = "Spa.csb";
constexpr const char* kBackFile = "SpaBack.csb";
constexpr const char* kGirlFile = "SpaGirl.csb";
constexpr const char* kToolBarFile = "SpaButton.csb";
constexpr const char* kColourFile = "SpaHairColour.csb";

// Bone paths inside the girl's file, each reaching deeper than the one before. They end in a
// slash, so buildLevel can append a sprite's name directly, as in kTail plus Hairlut1.
constexpr const char* kFace = "MainBone/BodyUpperBone/faceBone/";
constexpr const char* kHair = "MainBone/BodyUpperBone/faceBone/HairBone/";
constexpr const char* kTail = "MainBone/BodyUpperBone/faceBone/HairBone/HairlutBone/";

constexpr const char* kTap = "sounds/selection.mp3";
constexpr const char* kRubSound = "sounds/rubbing-sound.mp3";
constexpr const char* kTowelRub = "sounds/towelrub.mp3";
constexpr const char* kCompletion = "sounds/completion.mp3";

// Scene coordinates (the root's, the tool bar's and the colour panel's too).
constexpr Vec2 kToolHome[GamePlaySceneSpa::kTools] = {
    {126.01f, 71.98f}, {303.87f, 79.41f}, {491.66f, 125.15f}, {657.57f, 99.29f}, {815.95f, 92.5f}};
// The strip, the hair towel and the brush are not in the tool table, so their resting places stand
// alone. onTouchEnded sends them back here when they are dropped too early.
constexpr Vec2 kStripHome{120.19f, 95.06f};
constexpr Vec2 kHairTowelHome{291.53f, 99.65f};
constexpr Vec2 kBrushHome{371.12f, 76.87f};
// Scale of a tool or the brush in the hand and at rest. The strip and the hair towel are dragged
// without a change of scale.
constexpr float kPicked = 1.0f, kResting = 0.8f;

// Frames the timelines are set to when a tool is picked.
constexpr int kStripFrame = 240, kShowerFrame = 510, kTowelFrame = 740, kTweezersFrame = 800;
constexpr int kHairTowelFrame = 150, kStyleFrame = 220, kBrushFrame = 780;
// Indexed by colour item: item 0 is posed on frame 900, the others on frame 0. Lifting the brush
// uses kBrushFrame instead.
constexpr int kColourStartFrame[GamePlaySceneSpa::kColourItems] = {900, 0, 0, 0};

constexpr int kLevelUpZ = 20;

// Built by a free function, because the base constructor needs the values before this object's
// members exist. The second effect is the sparkle that the touch methods keep under the finger,
// and number goes to the popup in levelEnd.
SkeletonValues skeletonValues() {
    SkeletonValues c;
    c.number = 2;
    c.next = {180, 550};
    c.home = {40, 550};
    c.sound = {110, 550};
    c.secondEffect = "particles/tinyExp.plist";
    c.trailPosition = {510, 50};
    c.snapshotFrame = SkeletonValues::Frame::None;
    c.nextPlaysSelection = true;
    return c;
}

} // namespace

GamePlaySceneSpa::GamePlaySceneSpa() : GameLevel(skeletonValues()) {}

GamePlaySceneSpa* GamePlaySceneSpa::create(PhysicsWorld* world) {
    return makeAutoreleased<GamePlaySceneSpa>(world);
}

// Jumps to a known frame, then plays the named animation once. A looping hint can be interrupted
// at any point by a touch; the jump gives the same starting pose whatever the hint was doing.
void GamePlaySceneSpa::poseAndPlay(Timeline* timeline, int frame, const char* name) {
    timeline->pause();
    timeline->gotoFrameAndPause(frame);
    timeline->play(name, false);
}

// --- building

void GamePlaySceneSpa::addLevelControls(std::vector<FocusRing::Control>& controls) {
    // The tools and the strip are rubbed on the girl: the pointer's alone.
    for (tg::Node* button : hairBtn_)
        controls.push_back({button});
    for (tg::Node* item : styleItem_)
        controls.push_back({item});
    for (tg::Node* item : colourItem_)
        controls.push_back({item});
}

bool GamePlaySceneSpa::buildLevel() {
    root_ = addLevelRoot(kRootFile);
    rootTimeline_ = runTimeline(root_, kRootFile);

    vase_ = setUpVase(root_, kRootFile);
    curtain_ = setUpCurtain(root_, kRootFile, kBackFile);
    girl_ = setUpGirl(root_, kRootFile, kGirlFile);

    // Finds a sprite by its path inside the girl. girl_ must be set before the first call, so
    // setUpGirl has to stay above.
    auto skin = [this](const std::string& path) {
        return SceneLoader::find<Sprite>(girl_.node, path, kGirlFile);
    };
    const std::string face = kFace, hair = kHair, tail = kTail;
    lipMask_ = skin(face + "lipBone/lipMask");
    lipHair_ = {skin(face + "lipHair1"), skin(face + "lipHair2")};
    faceMask_ = skin(face + "mask");
    waterDrops_ = skin(face + "waterDrop");
    wetHair_ = skin(hair + "HairFull_0");
    oldHair_ = skin(hair + "HairFull");
    oldTail_ = skin(tail + "Hairlut1");
    newHair_ = skin(hair + "colour1");
    newTail_ = skin(tail + "colourTail");
    extraHair_ = {skin(tail + "Hairlut2"), skin(hair + "Hairlut3")};

    toolBar_ = SceneLoader::find(root_, "ButtonBg", kRootFile);
    toolBarTimeline_ = runTimeline(toolBar_, kToolBarFile);
    strip_ = SceneLoader::find(toolBar_, "strip", kToolBarFile);

    // Nothing on the tool bar can be picked up yet; the entry script opens the lip mask as the
    // first tool.
    for (int i = 0; i < kTools; ++i) {
        toolBtn_[i] = SceneLoader::find(toolBar_, numbered("btn", i), kToolBarFile);
        toolEnabled_[i] = toolDragging_[i] = false;
        rubCounter_[i] = 0;
        toolHome_[i] = kToolHome[i];
    }
    // The boxes of these two nodes are the targets of the rubbing. They hang under the root while
    // the tools hang under the tool bar or colour panel; comparing their boxes works because these
    // parents share one coordinate space. faceArea_ also serves the hair towel and the brush.
    lipArea_ = SceneLoader::find(root_, "dummyitem0", kRootFile);
    faceArea_ = SceneLoader::find(root_, "dummyitem1", kRootFile);
    // The tweezers' script removes these in two pairs, 0 and 1 first, then 2 and 3.
    for (int i = 0; i < 4; ++i)
        eyebrowHair_[i] = skin(face + numbered("eyeBrowBone/Hair", i));
    currentTool_ = 0;
    stripEnabled_ = stripDragging_ = false;

    // The hair phase.
    colourPanel_ = SceneLoader::find(root_, "HairColourBg", kRootFile);
    colourPanelTimeline_ = runTimeline(colourPanel_, kColourFile);
    styleGrid_ = SceneLoader::find(root_, "styleGrid", kRootFile);
    for (int k = 0; k < kStyles; ++k)
        styleItem_[k] = SceneLoader::find(styleGrid_, std::to_string(k), kRootFile);
    // These nodes hang under the root; the tools above carry the same btn names but are looked up
    // in the tool bar. Button 0 is the hair towel, button 1 brings the style grid.
    for (int j = 0; j < kHairButtons; ++j)
        hairBtn_[j] = SceneLoader::find(root_, numbered("btn", j), kRootFile);
    for (int m = 0; m < kColourItems; ++m) {
        colourItem_[m] = SceneLoader::find(colourPanel_, numbered("item", m), kColourFile);
        colourItemStartFrame_[m] = kColourStartFrame[m];
    }
    return true;
}

// --- the entry script

void GamePlaySceneSpa::onEnterTransitionDidFinish() {
    GameLevel::onEnterTransitionDidFinish();
    playEffect("sounds/spastart.mp3");
    // The lip mask opens 3.0 + 1.3333 s after the entry, when the tool bar's arrival has been
    // playing for 1.3333 s.
    runAction(script(this, {
                               {3.0, [this] { toolBarTimeline_->play("ButtonCome", false); }},
                               {1.3333,
                                [this] {
                                    playEffect("sounds/maskstart1.mp3");
                                    toolBarTimeline_->play("BtnAni0", true);
                                    toolEnabled_[LipMask] = true;
                                }},
                           }));
}

// --- touches

bool GamePlaySceneSpa::onTouchBegan(Touch* touch, Event*) {
    if (!isSceneTouchEnable()) return false;
    const TouchPoints p = touchPoints(touch);
    testHome(p.world);
    testNext(p.world);
    secondEffect_->setPosition(p.layer); // the finger sparkle: a small burst at every touch
    secondEffect_->resetSystem();

    // A drag tool keeps its enable flag while it is carried, so after a drop it can be picked up
    // again; the flag goes out when the rubbing is finished. The shower and the tweezers clear
    // theirs on the tap, and pickTool returns false for them, so the checks below still run.
    for (int i = 0; i < kTools; ++i) {
        if (!toolEnabled_[i] || !touchHits(toolBtn_[i], p.world)) continue;
        playEffect(kTap);
        if (pickTool(i)) return true;
    }
    if (stripEnabled_ && touchHits(strip_, p.world)) {
        playEffect(kTap);
        pickStrip();
        return true;
    }
    for (int j = 0; j < kHairButtons; ++j) {
        if (!hairButtonEnabled_[j] || !touchHits(hairBtn_[j], p.world)) continue;
        playEffect(kTap);
        if (tapHairButton(j)) return true;
    }
    // The result is not needed: a chosen style opens the first dye 1.0 + 2.0 + 1.0 = 4 s later, so
    // the loop below cannot react to the same touch.
    chooseStyle(p.world);
    for (int m = 0; m < kColourItems; ++m) {
        if (!colourItemEnabled_[m] || !touchHits(colourItem_[m], p.world)) continue;
        playEffect(kTap);
        if (tapColourItem(m)) return true;
    }
    // True even when nothing was hit, so that move and end events still arrive: the sparkle
    // follows the finger and is stopped when it lifts.
    return true;
}

void GamePlaySceneSpa::onTouchMoved(Touch* touch, Event*) {
    const TouchPoints at = touchPoints(touch);
    const Vec2 p = at.layer;
    secondEffect_->setPosition(p);

    // The drag flag selects the branch. When rub reports the end, the closing method clears that
    // flag, so later moves of the same touch leave the tool at its resting place.
    if (toolDragging_[LipMask]) {
        follow(toolBtn_[LipMask], p);
        if (rub(toolBtn_[LipMask], lipArea_, {lipMask_}, rubCounter_[LipMask], Rubbing::Applying, kRubSound))
            lipMaskDone();
    }
    // The strip gets both points, because it is placed by the layer point but tested with the
    // world point.
    if (stripDragging_) moveStrip(at);
    if (toolDragging_[FaceMask]) {
        follow(toolBtn_[FaceMask], p);
        if (rub(toolBtn_[FaceMask], faceArea_, {faceMask_}, rubCounter_[FaceMask], Rubbing::Applying,
                kRubSound))
            faceMaskDone();
    }
    // The towel lowers the opacity of the water drops, where the masks above raise their own; the
    // Rubbing value gives the direction.
    if (toolDragging_[Towel]) {
        follow(toolBtn_[Towel], p);
        if (rub(toolBtn_[Towel], faceArea_, {waterDrops_}, rubCounter_[Towel], Rubbing::Removing, kTowelRub))
            towelDone();
    }
    if (hairTowelDragging_) {
        follow(hairBtn_[0], p);
        if (rub(hairBtn_[0], faceArea_, {wetHair_}, hairTowelRubCounter_, Rubbing::Removing, kTowelRub))
            hairTowelDone();
    }
    // newHair_ stands first in the list, so rub judges the progress by it, and the tail takes the
    // same steps.
    if (brushDragging_) {
        follow(colourItem_[Bowl], p);
        if (rub(colourItem_[Bowl], faceArea_, {newHair_, newTail_}, pasteCounter_, Rubbing::Applying,
                kTowelRub))
            brushDone();
    }
}

// Sends an item that was dropped before its step was finished back to its place and brings its
// hint back. A finished step has already cleared its drag flag, so for it just the two effects
// stop. Opacities and rub counters are left alone, so the next pick-up carries on where this one
// ended.
void GamePlaySceneSpa::onTouchEnded(Touch*, Event*) {
    secondEffect_->stop();
    flightTrail_->stop();

    // The hint comes back half a second later, unless the item has been picked up again by then
    // (a hint playing under the finger would shrink the tool while it is dragged).
    auto afterHalfASecond = [this](std::function<void()> step) {
        runAction(script(this, {{0.5, std::move(step)}}));
    };
    // currentTool_ is 0 even before a first pick, so the drag flag, not the index, tells whether a
    // tool is in the hand.
    if (toolDragging_[currentTool_]) {
        // A copy for the delayed step, which has to keep the tool of this drag even if
        // currentTool_ has changed by then.
        const int i = currentTool_;
        toolDragging_[i] = false;
        // A quick tap ends before the pick-up's few frames ("Empty0", "Empty1"): stopped here, they
        // no longer scale the tool back up under its resting size.
        toolBarTimeline_->pause();
        toolBtn_[i]->setScale(kResting);
        toolBtn_[i]->setPosition(toolHome_[i]);
        afterHalfASecond([this, i] {
            if (!toolDragging_[i]) toolBarTimeline_->play(numbered("BtnAni", i), true);
        });
    }
    if (stripDragging_) {
        stripDragging_ = false;
        strip_->setPosition(kStripHome);
        afterHalfASecond([this] {
            if (!stripDragging_) toolBarTimeline_->play("stripAni", true);
        });
    }
    if (hairTowelDragging_) {
        hairTowelDragging_ = false;
        hairBtn_[0]->setPosition(kHairTowelHome);
        afterHalfASecond([this] {
            if (!hairTowelDragging_) rootTimeline_->play("ButtonAni0", true);
        });
    }
    if (brushDragging_) {
        brushDragging_ = false;
        colourPanelTimeline_->pause(); // the pick-up's "Empty" likewise
        colourItem_[Bowl]->setScale(kResting);
        colourItem_[Bowl]->setPosition(kBrushHome);
        afterHalfASecond([this] {
            if (!brushDragging_) colourPanelTimeline_->play("BrushAni", true);
        });
    }
}

// --- dragging and rubbing

void GamePlaySceneSpa::follow(Node* item, Vec2 p) {
    // The layer point is used as the item's position without conversion, because the item's parent
    // shares the scene's coordinates.
    item->setPosition(p);
    flightTrail_->setPosition(p);
}

// Handles one move event of a rub and returns true once the step is finished. Without an overlap
// of the two boxes nothing changes. Progress counts events, not time: an overlay at opacity 100
// goes to 101 when applied or to 99 when removed, so a finger held still adds nothing.
bool GamePlaySceneSpa::rub(Node* tool, Node* area, std::initializer_list<Node*> overlays, int& counter,
                           Rubbing kind, const char* sound) {
    if (!tool->getBoundingBox().intersectsRect(area->getBoundingBox())) return false;
    // The first overlay speaks for the whole list, so the list must not be empty.
    const int opacity = (*overlays.begin())->getOpacity();
    const bool applying = kind == Rubbing::Applying;
    // The limit is tested before the step is made, so the event that reaches it still returns
    // false and the next overlapping one ends the rub. The closing methods then set the exact end
    // value, 255 or 0.
    if (applying ? opacity >= kApplied : opacity < kRemoved) return true;
    ++counter;
    // Spaces the sound out by counted events, so it is not started afresh at each move.
    if (counter % kRubSoundEvery == 0) playEffect(sound);
    for (Node* overlay : overlays) {
        // Computed as int and clamped to 0..255 before the cast, because a byte would wrap from
        // 255 to 0 or from 0 to 255.
        const int o = overlay->getOpacity();
        overlay->setOpacity(static_cast<std::uint8_t>(applying ? std::min(o + 1, 255) : std::max(o - 1, 0)));
    }
    return false;
}

// Ends a finished rub, with a celebration and no returning hint. The callers also clear the drag
// flag; left set, the next move would pull the tool away again.
void GamePlaySceneSpa::putDown(Node* tool, Vec2 home) {
    flightTrail_->stop();
    tool->setPosition(home);
    celebration_->resetSystem();
}

// Picks tool i; true when it is a drag tool (the touch then ends here).
bool GamePlaySceneSpa::pickTool(int i) {
    // Shared by the three drag tools. onTouchEnded reads currentTool_ to know which tool to send
    // back, so it is set together with the drag flag. The trail is moved to the tool before it
    // restarts, so it begins there and not where it last stopped.
    auto pickUp = [this, i] {
        toolBtn_[i]->setScale(kPicked);
        currentTool_ = i;
        flightTrail_->setPosition(toolBtn_[i]->getPosition());
        flightTrail_->resetSystem();
        toolDragging_[i] = true;
    };
    switch (i) {
    case LipMask:
        toolBarTimeline_->pause();
        toolBarTimeline_->play("Empty0", false);
        pickUp();
        return true;
    case FaceMask:
        toolBarTimeline_->pause();
        toolBarTimeline_->play("Empty1", false);
        pickUp();
        return true;
    case Towel:
        toolBarTimeline_->pause();
        // The towel is held on a fixed frame with no animation after it, so the tool bar's
        // timeline does not change it during the drag.
        toolBarTimeline_->gotoFrameAndPause(kTowelFrame);
        pickUp();
        return true;
    case Shower:
        // The shower works by itself after one tap. Its flag goes out at once, so a second tap
        // cannot start the script again.
        poseAndPlay(toolBarTimeline_.get(), kShowerFrame, "ShowerWorking");
        toolEnabled_[Shower] = false;
        // Counted from the tap: sound and fades start at 0.5 s, the sound stops at 3.5 s as the
        // 3.0 s fades end, the celebration comes at 4.0 s and the towel opens at 5.5 s. Fading in
        // waterDrops_ gives the towel the overlay it will rub away.
        runAction(script(this, {
                                   {0.5,
                                    [this] {
                                        playEffect("sounds/shower.mp3", true);
                                        faceMask_->runAction(FadeOut::create(3.0));
                                        waterDrops_->runAction(FadeIn::create(3.0));
                                    }},
                                   {3.0, [this] { stopAllEffect(); }},
                                   {0.5,
                                    [this] {
                                        playEffect(kCompletion);
                                        celebration_->resetSystem();
                                        girl_.action->play("MakeupAni2", false);
                                    }},
                                   {1.5,
                                    [this] {
                                        playEffect("sounds/towelstr.mp3");
                                        toolBarTimeline_->play("BtnAni3", true);
                                        toolEnabled_[Towel] = true;
                                    }},
                               }));
        return false;
    case Tweezers:
        toolBarTimeline_->pause();
        toolBarTimeline_->gotoFrameAndPause(kTweezersFrame);
        // Her breathing stops while the tweezers work; the script starts it again after the second
        // pair of hairs.
        girl_.body->pause();
        girl_.body->play("Empty", false);
        toolBarTimeline_->play("TuzerWorking", false);
        toolEnabled_[Tweezers] = false;
        // Counted from the tap: the first pair goes at 1.5 s, the second at about 2.8 s, breathing
        // returns at 3.3 s and the celebration comes at 4.3 s. The tool bar then leaves at 6.3 s,
        // the hair buttons come at 7.8 s and the hair towel opens at 9.3 s, which takes the level
        // from the face to the hair.
        runAction(script(this, {
                                   {1.5,
                                    [this] {
                                        eyebrowHair_[0]->setVisible(false);
                                        eyebrowHair_[1]->setVisible(false);
                                    }},
                                   {0.5, [this] { stopAllEffect(); }},
                                   {0.8333,
                                    [this] {
                                        eyebrowHair_[2]->setVisible(false);
                                        eyebrowHair_[3]->setVisible(false);
                                    }},
                                   {0.5,
                                    [this] {
                                        stopAllEffect();
                                        girl_.body->play("Breathing", true);
                                    }},
                                   {1.0,
                                    [this] {
                                        playEffect(kCompletion);
                                        celebration_->resetSystem();
                                        girl_.action->play("MakeupAni1", false);
                                    }},
                                   {2.0, [this] { toolBarTimeline_->play("RemoveButton", false); }},
                                   {1.5, [this] { rootTimeline_->play("HairButtonCome", false); }},
                                   {1.5,
                                    [this] {
                                        rootTimeline_->play("ButtonAni0", true);
                                        hairButtonEnabled_[0] = true;
                                    }},
                               }));
        return false;
    }
    return false;
}

// --- the face treatment

void GamePlaySceneSpa::lipMaskDone() {
    stopAllEffect();
    // rub may stop short of full opacity, at kApplied, so the mask is completed here.
    lipMask_->setOpacity(255);
    // Both flags have to go: the drag flag ends this touch's drag, and the enable flag keeps the
    // tool from being picked up again after its step.
    toolEnabled_[LipMask] = toolDragging_[LipMask] = false;
    putDown(toolBtn_[LipMask], toolHome_[LipMask]);
    // The strip opens 1.5 + 1.0 = 2.5 s after the mask is finished.
    runAction(script(this, {
                               {1.5, [this] { toolBarTimeline_->play("RemoveLipMask", false); }},
                               {1.0,
                                [this] {
                                    toolBarTimeline_->play("stripAni", true);
                                    stripEnabled_ = true;
                                }},
                           }));
}

// The strip has a drag flag of its own and leaves currentTool_ untouched. stripEnabled_ stays set
// until the strip sticks, so a dropped strip can be taken again.
void GamePlaySceneSpa::pickStrip() {
    poseAndPlay(toolBarTimeline_.get(), kStripFrame, "stripEmpty");
    flightTrail_->setPosition(strip_->getPosition());
    flightTrail_->resetSystem();
    stripDragging_ = true;
}

// The strip sticks as soon as the finger itself is over the lips.
void GamePlaySceneSpa::moveStrip(const TouchPoints& p) {
    follow(strip_, p.layer);
    if (!touchHits(lipArea_, p.world)) return;
    // With the drag flag cleared, onTouchEnded does not send the strip home while it lies on the
    // lips; it just stops the trail and the sparkle.
    stripEnabled_ = stripDragging_ = false;
    girl_.body->pause();
    girl_.body->play("Empty", false);
    toolBarTimeline_->play("StrioDrop", false);
    // Counted from the moment it sticks: the removal starts at 1.0 s, the mask and the first lip
    // hair go at about 1.3 s, the second at 2.0 s, breathing returns at 3.0 s and the face mask
    // opens at 5.0 s.
    runAction(script(this, {
                               {1.0, [this] { toolBarTimeline_->play("StripRemove", false); }},
                               {0.3333,
                                [this] {
                                    playEffect("sounds/strip.mp3");
                                    lipMask_->setVisible(false);
                                    lipHair_[0]->setVisible(false);
                                }},
                               {0.6666,
                                [this] {
                                    playEffect("sounds/strip.mp3");
                                    lipHair_[1]->setVisible(false);
                                }},
                               {1.0, [this] { girl_.body->play("Breathing", true); }},
                               {1.0, [this] { girl_.action->play("MakeupAni3", false); }},
                               {1.0,
                                [this] {
                                    playEffect("sounds/maskstart1.mp3");
                                    toolBarTimeline_->play("BtnAni1", true);
                                    toolEnabled_[FaceMask] = true;
                                }},
                           }));
}

// Leaves the mask on her face at full opacity, since the shower is what fades it out. The shower
// opens 1.5 s later.
void GamePlaySceneSpa::faceMaskDone() {
    stopAllEffect();
    playEffect("sounds/maskstart2.mp3");
    faceMask_->setOpacity(255);
    toolEnabled_[FaceMask] = toolDragging_[FaceMask] = false;
    putDown(toolBtn_[FaceMask], toolHome_[FaceMask]);
    runAction(script(this, {
                               {1.5,
                                [this] {
                                    toolBarTimeline_->play("BtnAni2", true);
                                    toolEnabled_[Shower] = true;
                                }},
                           }));
}

// Clears the last of the water that rub left below kRemoved, then opens the tweezers 1.5 s later.
void GamePlaySceneSpa::towelDone() {
    stopAllEffect();
    waterDrops_->setOpacity(0);
    toolEnabled_[Towel] = toolDragging_[Towel] = false;
    putDown(toolBtn_[Towel], toolHome_[Towel]);
    girl_.action->play("MakeupAni2", false);
    runAction(script(this, {
                               {1.5,
                                [this] {
                                    toolBarTimeline_->play("BtnAni4", true);
                                    toolEnabled_[Tweezers] = true;
                                }},
                           }));
}

// --- the hair treatment

// Taps hair button j; true when the hair towel was picked up (the touch then ends here).
bool GamePlaySceneSpa::tapHairButton(int j) {
    // The hair towel keeps its enable flag while it is dragged, so it can be taken again after a
    // drop; hairTowelDone clears it.
    if (j == 0) {
        poseAndPlay(rootTimeline_.get(), kHairTowelFrame, "Empty");
        flightTrail_->setPosition(hairBtn_[0]->getPosition());
        flightTrail_->resetSystem();
        hairTowelDragging_ = true;
        return true;
    }
    poseAndPlay(rootTimeline_.get(), kStyleFrame, "styleGridCome");
    // The button closes at once and the styles open 1.0 s later, so the tap that brings the grid
    // cannot also choose a style in the same touch.
    hairButtonEnabled_[1] = false;
    runAction(script(this, {{1.0, [this] { styleEnabled_.fill(true); }}}));
    return false;
}

// Removes the wet overlay completely and opens the style button 1.5 s later. oldHair_ is not
// touched here; it stays until brushDone replaces it.
void GamePlaySceneSpa::hairTowelDone() {
    stopAllEffect();
    wetHair_->setOpacity(0);
    hairButtonEnabled_[0] = hairTowelDragging_ = false;
    putDown(hairBtn_[0], kHairTowelHome);
    girl_.action->play("MakeupAni2", false);
    runAction(script(this, {
                               {1.5,
                                [this] {
                                    rootTimeline_->play("ButtonAni1", true);
                                    hairButtonEnabled_[1] = true;
                                }},
                           }));
}

// The style items answer in the grid's own space, wherever its animation has put it; the first
// one hit wins.
bool GamePlaySceneSpa::chooseStyle(Vec2 worldPoint) {
    for (int k = 0; k < kStyles; ++k) {
        if (!styleEnabled_[k] || !touchHits(styleItem_[k], worldPoint)) continue;
        playEffect(kTap);
        // Closes the whole grid, not just the item that was hit, so one choice settles the style.
        styleEnabled_.fill(false);
        chosenStyle_ = k;
        rootTimeline_->play("styleGridOut", false);
        // The files count from 1: k = 0 loads Hair1.png and Tail1.png. Both names use the same k,
        // which keeps hair and tail a matching pair. The pictures are set now, and the brush
        // raises their opacity later.
        newHair_->setTexture("spa/Hairs/Hair" + std::to_string(k + 1) + ".png");
        newTail_->setTexture("spa/Hairs/Tail" + std::to_string(k + 1) + ".png");
        runAction(script(this, {
                                   {1.0,
                                    [this] {
                                        playEffect("sounds/hair-style.mp3");
                                        celebration_->resetSystem();
                                    }},
                                   {2.0, [this] { colourPanelTimeline_->play("itemCome", false); }},
                                   {1.0,
                                    [this] {
                                        colourPanelTimeline_->play("itemAni0", true);
                                        colourItemEnabled_[FirstDye] = true;
                                    }},
                               }));
        return true;
    }
    return false;
}

// Taps colour item m; true when the brush was picked up (the touch then ends here).
bool GamePlaySceneSpa::tapColourItem(int m) {
    // Starts the item's animation from its own start frame and closes the item, so a second tap
    // cannot restart it.
    auto pose = [this, m](const char* animation) {
        poseAndPlay(colourPanelTimeline_.get(), colourItemStartFrame_[m], animation);
        colourItemEnabled_[m] = false;
    };
    // Shared by both dyes: the looping sound runs from 0.5 s to 3.5 s, and the next item opens at
    // 4.5 s. hint is captured as a bare pointer, so the text has to outlive the script, as the
    // string literals passed below do.
    auto pourThen = [this](const char* hint, int next) {
        runAction(script(this, {
                                   {0.5, [this] { playEffect("sounds/mask-drop.mp3", true); }},
                                   {3.0, [this] { stopAllEffect(); }},
                                   {1.0,
                                    [this, hint, next] {
                                        colourPanelTimeline_->play(hint, true);
                                        colourItemEnabled_[next] = true;
                                    }},
                               }));
    };
    switch (m) {
    case FirstDye:
        pose("Drop0");
        pourThen("itemAni1", SecondDye);
        return false;
    case SecondDye:
        pose("Drop1");
        pourThen("itemAni2", Bowl);
        return false;
    case Bowl:
        // This item answers in two ways. While pasteCounter_ is 0 a tap starts the mixing and sets
        // it to 1; after that a tap lifts the brush. rub then counts on in the same variable, so
        // the value stays above 0 as the brush is used.
        if (pasteCounter_ != 0) { // the mixed paste is on the brush: pick it up
            poseAndPlay(colourPanelTimeline_.get(), kBrushFrame, "Empty");
            colourItem_[Bowl]->setScale(kPicked);
            flightTrail_->setPosition(colourItem_[Bowl]->getPosition());
            flightTrail_->resetSystem();
            brushDragging_ = true;
            return true;
        }
        poseAndPlay(colourPanelTimeline_.get(), colourItemStartFrame_[Bowl], "MixingPaste");
        pasteCounter_ = 1;
        // Closed for the 3.5 + 1.0 + 2.0 = 6.5 s of mixing and clearing away. When it opens again
        // pasteCounter_ is no longer 0, so the next tap takes the branch above.
        colourItemEnabled_[Bowl] = false;
        runAction(script(this, {
                                   {3.5, [this] { stopAllEffect(); }},
                                   {1.0,
                                    [this] {
                                        colourPanelTimeline_->play("Removeitem", false);
                                        celebration_->resetSystem();
                                        playEffect(kCompletion);
                                    }},
                                   {2.0,
                                    [this] {
                                        colourPanelTimeline_->play("BrushAni", true);
                                        colourItemEnabled_[Bowl] = true;
                                    }},
                               }));
        return false;
    case Dryer:
        pose("DryerWorking");
        // Counted from the tap: the looping sound runs from 0.5 s to 4.0 s, the celebration comes
        // at 5.0 s and the level ends at 7.0 s.
        runAction(script(this, {
                                   {0.5, [this] { playEffect("sounds/steamer.mp3", true); }},
                                   {3.5, [this] { stopAllEffect(); }},
                                   {1.0,
                                    [this] {
                                        playEffect(kCompletion);
                                        celebration_->resetSystem();
                                    }},
                                   {2.0, [this] { levelEnd(); }},
                               }));
        return false;
    }
    return false;
}

// Completes the change of hair: the old hair and tail go to opacity 0, the new ones to 255, and
// the extra pieces, which rub never touched, are hidden. The dryer opens 1.5 + 1.0 = 2.5 s later.
void GamePlaySceneSpa::brushDone() {
    stopAllEffect();
    oldHair_->setOpacity(0);
    oldTail_->setOpacity(0);
    newHair_->setOpacity(255);
    newTail_->setOpacity(255);
    for (Sprite* piece : extraHair_)
        piece->setVisible(false);
    colourItemEnabled_[Bowl] = brushDragging_ = false;
    // putDown leaves the scale alone, so the brush is brought back to its resting size here.
    colourItem_[Bowl]->setScale(kResting);
    putDown(colourItem_[Bowl], kBrushHome);
    runAction(script(this, {
                               {1.5, [this] { colourPanelTimeline_->play("DryerCome", false); }},
                               {1.0,
                                [this] {
                                    playEffect("sounds/dryerusestr.mp3");
                                    colourPanelTimeline_->play("DryerAni", true);
                                    colourItemEnabled_[Dryer] = true;
                                }},
                           }));
}

// Takes the buttons away before the popup comes. When no popup could be created, nothing is added
// and the buttons stay gone.
void GamePlaySceneSpa::levelEnd() {
    homeBtn_->setScale(0);
    nextBtn_->setScale(0);
    hideSoundBtn();
    if (LevelUp* popup = LevelUp::createLevelUp(nullptr, this, values_.number)) {
        addChild(popup, kLevelUpZ);
        popup->showLevelEnd();
    }
}
