/*
 * Runs the photo shoot as a chain of steps: the touch tests look at enable flags, a choice clears
 * its own flags, and a timed script sets those of the next step. The chain goes from backdrop to
 * shutter, captures, photo choice, cover and closing popup. takePhoto starts a capture and control
 * comes back in onScreenShot, where photosTaken_ tells a photo from a picture of the cover.
 * buildLevel has to succeed first, because the other methods use the nodes and timelines it stores
 * without checking them. The wait in a script row counts from the row before, so changing one
 * shifts the rows after it.
 */
#include "levels/photoshoot/GamePlayScenePhotoShot.h"

#include "common/SettingsKeys.h"
#include "engine/actions/Actions.h"
#include "engine/base/Random.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/scenefile/SceneLoader.h"
#include "engine/ui/TouchTarget.h"
#include "scenes/HitTest.h"
#include "scenes/LevelUp.h"
#include "scenes/Script.h"

#include <string>

using namespace tg;

namespace {

constexpr const char* kStudio = "PhotoShot.csb";
constexpr const char* kGirl = "PhotoShotGirl.csb";
constexpr const char* kCamera = "PhotoShotCamera.csb";
constexpr const char* kSnap = "PhotoShotSnap.csb";
constexpr const char* kDesignPanel = "PhotoDesignSelection.csb";
constexpr const char* kPhotoChoice = "PhotoSelection.csb";
constexpr const char* kCover = "PhotoShootDressUp.csb";
constexpr const char* kPopUp = "PhotoShotPopUp.csb";
// Two pages of three slots make six items per category, so item numbers run from 0 to 5.
constexpr int kCoverPages = 2, kCoverSlots = 3;
// Indexed by category. testGridItems appends the item number plus one, so category 1 with item 4
// gives magazinemaking/Appleditem2/5.png.
const char* const kCategoryFolders[] = {"magazinemaking/Appleditem1/", "magazinemaking/Appleditem2/",
                                        "magazinemaking/Appleditem3/"};
// Grid slots in the grid node, the same on both pages.
const Vec2 kSlotPositions[] = {{72.35f, 340}, {72.35f, 209}, {72.35f, 78}};
constexpr float kChosenDesignScale = 0.8f, kChosenPhotoScale = 0.4f;
// Both lengths equal the wait of the script row after their use: 1.0 in choosePhoto before the
// grid comes, 2.0 in closeCover before levelEnd. If one grows without the other, the next step
// starts while the cover is still fading or shrinking.
constexpr double kCoverFade = 1.0, kCoverShrink = 2.0; // seconds

// A free function, because its result is needed for the base constructor, before this object's own
// members exist. The cameraScale of 0 belongs with openCover, which fits the camera button later,
// and number is what levelEnd hands to the popup.
SkeletonValues skeletonValues() {
    SkeletonValues c;
    c.number = 4;
    c.camera = Vec2{180, 550};
    c.cameraScale = 0;
    c.next = Vec2{110, 550};
    c.home = {40, 550};
    c.sound = {40, 470};
    c.secondEffect = "particles/DressUpEnd.plist"; // the pick sparkle
    c.trailPosition = {510, 50};
    c.snapshotFrame = SkeletonValues::Frame::AfterEffects;
    c.nextPlaysSelection = true;
    c.savePlaysSound = false;
    return c;
}

} // namespace

GamePlayScenePhotoShot::GamePlayScenePhotoShot() : ItemGridLevel(skeletonValues()) {}

GamePlayScenePhotoShot* GamePlayScenePhotoShot::create(PhysicsWorld* world) {
    return makeAutoreleased<GamePlayScenePhotoShot>(world);
}

// --- building the scene

bool GamePlayScenePhotoShot::buildLevel() {
    setName("GamePlayScenePhotoShot");
    // The root comes first, since the panels below are looked up in it and their children in turn
    // in the panels.
    root_ = addLevelRoot(kStudio);
    rootTimeline_ = runTimeline(root_, kStudio);

    backdrop_ = SceneLoader::find<Sprite>(root_, "bgBack", kStudio);
    cameraPanel_ = SceneLoader::find(root_, "cameraBg", kStudio);
    cameraTimeline_ = runTimeline(cameraPanel_, kCamera);
    shutter_ = SceneLoader::find(cameraPanel_, "camera", kCamera);

    girl_ = setUpGirl(root_, kStudio, kGirl);

    designPanel_ = SceneLoader::find(root_, "DesignBg", kStudio);
    designTimeline_ = runTimeline(designPanel_, kDesignPanel);
    shootPanel_ = SceneLoader::find(root_, "shootBg", kStudio);
    shootTimeline_ = runTimeline(shootPanel_, kSnap);
    // Design buttons count from 0 and frames from 1, so i = 2 finds pagedesign2 and frame3.
    // photoFrames_ has kPhotos entries and is filled in this loop over kDesigns, which relies on
    // the two constants being equal.
    for (int i = 0; i < kDesigns; ++i) {
        designButtons_[i] = SceneLoader::find(designPanel_, numbered("pagedesign", i), kDesignPanel);
        photoFrames_[i] = SceneLoader::find<Sprite>(shootPanel_, numbered("frame", i + 1), kSnap);
    }

    photoChoicePanel_ = SceneLoader::find(root_, "PhotoSelectionBg", kStudio);
    photoChoiceTimeline_ = runTimeline(photoChoicePanel_, kPhotoChoice);
    coverPanel_ = SceneLoader::find(root_, "DressUpBg", kStudio);
    coverTimeline_ = runTimeline(coverPanel_, kCover);
    // Index i means the same photo in photoFrames_, photoChoices_ and coverPhotos_; pastePhoto and
    // choosePhoto rely on that.
    for (int i = 0; i < kPhotos; ++i) {
        photoChoices_[i] =
            SceneLoader::find<Sprite>(photoChoicePanel_, numbered("pagedesign", i), kPhotoChoice);
        coverPhotos_[i] = SceneLoader::find<Sprite>(coverPanel_, numbered("pic", i), kCover);
    }
    for (int c = 0; c < kCoverCategories; ++c) {
        coverTargets_[c] = SceneLoader::find<Sprite>(coverPanel_, numbered("item", c), kCover);
        categoryButtons_[c] = SceneLoader::find(coverPanel_, numbered("btn", c), kCover);
    }
    doneBtn_ = SceneLoader::find(coverPanel_, "donebutton", kCover);

    tutorialPopup_ = SceneLoader::find(root_, "PopUp", kStudio);
    popupTimeline_ = runTimeline(tutorialPopup_, kPopUp);
    for (int n = 1; n <= 2; ++n) {
        const std::string file = numbered("SelectionGirl", n) + ".csb";
        tutorialGirls_[n - 1] = SceneLoader::find(tutorialPopup_, numbered("Girl", n), kPopUp);
        tutorialGirlTimelines_[n - 1] = runTimeline(tutorialGirls_[n - 1], file);
        tutorialGirlSecondTimelines_[n - 1] = runTimeline(tutorialGirls_[n - 1], file);
        tutorialGirlTimelines_[n - 1]->play("Breathing", true);
    }
    intro_.bind(this, tutorialPopup_, popupTimeline_.get(), tutorialGirlTimelines_[0].get(),
                tutorialGirlTimelines_[1].get());

    // The item grid: 3 categories, 2 pages of 3 slots; item n = 3 × page + slot.
    categoryCount_ = kCoverCategories;
    pageCount_ = kCoverPages;
    slotCount_ = kCoverSlots;
    gridNode_ = SceneLoader::find(coverPanel_, "grid", kCover);
    setPageArrows(SceneLoader::find(gridNode_, "gridbtn1", kCover),
                  SceneLoader::find(gridNode_, "gridbtn2", kCover));
    for (int c = 0; c < kCoverCategories; ++c)
        categoryFolders_[c] = kCategoryFolders[c];
    // The pictures of the three categories share the same slots, so c has no part in the position
    // or in the number given to addChild: page 1, slot 2 gives 5 in each category. The name is
    // what carries the category.
    addItemPictures([this](Sprite* picture, int c, int p, int s) {
        picture->setPosition(kSlotPositions[s]);
        picture->setName("item" + std::to_string(itemIndex(c, p, s))); // its place in the item table
        gridNode_->addChild(picture, 2, p * kCoverSlots + s);
    });
    hideItems();
    return true;
}

// --- intro

void GamePlayScenePhotoShot::onEnterTransitionDidFinish() {
    GameLevel::onEnterTransitionDidFinish();
    if (!intro_.firstVisit(keys::Check3)) {
        runShortIntro();
        return;
    }
    // The tutorial's rows come first and the opening of the level is appended, so the designs open
    // 1.0 + 1.0 + 1.5 = 3.5 s after the last tutorial row.
    std::vector<ScriptStep> rows = intro_.steps({{"sounds/phot1.mp3", 5.0}, {"sounds/phot2.mp3", 2.0}});
    // clang-format off
    rows.insert(rows.end(), {
        {1.0, [this] { rootTimeline_->play("GirlCome", false); }},
        {1.0, [this] {
             playEffect("sounds/photoShotstart.mp3");
             designTimeline_->play("designCome", false);
         }},
        {1.5, [this] { openDesigns(); }},
    });
    // clang-format on
    intro_.run(rows);
}

// Opens the level without the tutorial, on later visits and after a skip: the girl comes at 1.0 s,
// the design panel at 2.0 s, and the designs answer from 3.5 s. The start sound goes with the girl
// here, but with the panel in the first-visit script.
void GamePlayScenePhotoShot::runShortIntro() {
    // clang-format off
    runAction(script(this, {
        {1.0, [this] {
             playEffect("sounds/photoShotstart.mp3");
             rootTimeline_->play("GirlCome", false);
         }},
        {1.0, [this] { designTimeline_->play("designCome", false); }},
        {1.5, [this] { openDesigns(); }},
    }));
    // clang-format on
}

// Hint and flags go together: from here testDesigns answers until chooseDesign clears the flags
// again.
void GamePlayScenePhotoShot::openDesigns() {
    designTimeline_->play("indication", true);
    designEnabled_.fill(true);
}

// --- touches

bool GamePlayScenePhotoShot::onTouchBegan(Touch* touch, Event*) {
    // takePhoto turns scene touches off, so nothing below runs while a photo is being captured and
    // pasted.
    if (!isSceneTouchEnable()) return false;
    const TouchPoints p = touchPoints(touch);
    // The results of home and next are not looked at, so the tests below run after them as well.
    testHome(p.world);
    testNext(p.world);
    if (intro_.skip(p.world)) runShortIntro();
    testCamera(p.world);
    if (testSave(p.world) || testCross(p.world)) return false;
    // These tests follow one another without returning, yet one touch cannot pass through two
    // steps: a chosen design opens the shutter 2.5 s later, a chosen photo opens the cover 5.5 s
    // later. Done clears categoryEnabled_ and gridOpen_ at once, so the category and item tests
    // after it find nothing to answer.
    testDesigns(p.world);
    testShutter(p.world);
    testPhotoChoices(p.world);
    testDone(p.world);
    if (testCategories(p.world) || testPageArrows(p.world)) return false;
    testGridItems(p.world, p.layer);
    // False on each path: the level acts on first contact and has no use for move or end events.
    return false;
}

// --- backdrop choice

bool GamePlayScenePhotoShot::testDesigns(Vec2 worldPoint) {
    for (int i = 0; i < kDesigns; ++i)
        if (designEnabled_[i] && touchHits(designButtons_[i], worldPoint)) {
            chooseDesign(i);
            return true;
        }
    return false;
}

// Applies backdrop i and leads over to the shutter: the panel leaves after 1.0 s, and 1.5 s later
// she poses and the shutter opens. The flags are cleared first, so a second touch in between
// cannot change the backdrop.
void GamePlayScenePhotoShot::chooseDesign(int i) {
    designEnabled_.fill(false);
    playEffect("sounds/decorationapply.mp3");
    designButtons_[i]->setScale(kChosenDesignScale);
    designTimeline_->play("Empty", false);
    chosenDesign_ = i;
    // The files count from 1: design 0 loads bigdesign1.png.
    backdrop_->setTexture("PhotoShoot/bigdesign" + std::to_string(i + 1) + ".png");
    secondEffect_->resetSystem();
    runAction(script(this, {
                               {1.0,
                                [this] {
                                    playEffect("sounds/posestr.mp3");
                                    designTimeline_->play("RemoveDesign", false);
                                }},
                               {1.5,
                                [this] {
                                    playEffect("sounds/when-choosing-pic.mp3");
                                    girl_.action->play("GirlPosing", true);
                                    cameraTimeline_->play("indication", true);
                                    shutterEnabled_ = true;
                                }},
                           }));
}

// --- the three photos

bool GamePlayScenePhotoShot::testShutter(Vec2 worldPoint) {
    if (!shutterEnabled_ || !touchHits(shutter_, worldPoint)) return false;
    takePhoto();
    return true;
}

// Clears the screen and starts the capture. Touches come back 3 s after a good photo, in
// pastePhoto, or 0.2 s after a failed one, in onScreenShot. Whatever is hidden here has to be
// shown again on both of these paths, or it stays hidden for the rest of the level.
void GamePlayScenePhotoShot::takePhoto() {
    disableSceneTouch();
    cameraTimeline_->play("Empty", false);
    cameraPanel_->setVisible(false);
    playEffect("sounds/camera.mp3");
    playEffect("sounds/completion.mp3");
    // The photo holds the girl posing before her backdrop: no buttons, panels or earlier photos.
    homeBtn_->setVisible(false);
    nextBtn_->setVisible(false);
    hideSoundBtn();
    SceneLoader::find(shootPanel_, "grid", kSnap)->setVisible(false);
    SceneLoader::find(root_, "bg", kStudio)->setVisible(false);
    // The capture is taken with the scene at scale 1; onScreenShot calls setSceneScale once the
    // photo has come or failed.
    setScale(1, 1);
    // photosTaken_ is the index of the photo being taken. For photo 0 the frames are left alone;
    // for 1 and 2 the first two are hidden, and pastePhoto shows them again under the same
    // condition, k > 0.
    if (photosTaken_ > 0) {
        photoFrames_[0]->setVisible(false);
        photoFrames_[1]->setVisible(false);
    }
    startCapture();
    shutterEnabled_ = false;
}

// Sorts the result by ok and photosTaken_. A failed photo leaves photosTaken_ as it is, so the
// retry goes into the same frame.
void GamePlayScenePhotoShot::onScreenShot(bool ok, const std::string& path) {
    if (!ok && photosTaken_ < kPhotos) {
        // A failed photo gives the scene back as it was before the shot, so the player may
        // simply take it again.
        setSceneScale(this);
        runAction(script(this, {{0.2, [this] {
                                     enableSceneTouch();
                                     restoreAfterFailedPhoto();
                                 }}}));
        return;
    }
    if (!ok) {
        GameLevel::onScreenShot(ok, path); // the cover: the skeleton brings the buttons back
        return;
    }
    // Photos and the cover alike: she stops posing and the buttons come back.
    stopPosing();
    homeBtn_->setVisible(true);
    nextBtn_->setVisible(true);
    showSoundBtn();
    // photosTaken_ still holds this photo's index, 0 to 2, because it moves on later, in
    // readyForPhoto or endPhotos. Once it is 3, a capture is taken for the cover.
    if (photosTaken_ < kPhotos) {
        setSceneScale(this);
        pastePhoto(photosTaken_);
    } else {
        GameLevel::onScreenShot(ok, path); // the cover: into the snapshot frame
    }
}

// Sets the timeline on kStopFrame before Empty takes the place of the looping GirlPosing;
// readyForPhoto starts the loop again.
void GamePlayScenePhotoShot::stopPosing() {
    girl_.action->gotoFrameAndPause(kStopFrame);
    girl_.action->play("Empty", false);
}

// Shows again what takePhoto hid, except home, next and sound, which onScreenShot has already
// brought back. The snap animation leaves after 2.0 s; 1.0 s later touches return, and photos 0
// and 1 lead to the next shot, photo 2 to endPhotos.
void GamePlayScenePhotoShot::pastePhoto(int k) {
    cameraPanel_->setVisible(true);
    SceneLoader::find(root_, "bg", kStudio)->setVisible(true);
    SceneLoader::find(shootPanel_, "grid", kSnap)->setVisible(true);
    if (k > 0) {
        photoFrames_[0]->setVisible(true);
        photoFrames_[1]->setVisible(true);
    }
    shootTimeline_->play("snap" + std::to_string(k), false);
    // One picture for the three places: each keeps it however often the file is rewritten.
    Texture* photo = readCapture();
    photoFrames_[k]->setTexture(photo);
    photoChoices_[k]->setTexture(photo);
    coverPhotos_[k]->setTexture(photo);
    // k is captured by value, because the rows run after this method has returned.
    runAction(
        script(this, {
                         {2.0, [this, k] { shootTimeline_->play("snapOut" + std::to_string(k), false); }},
                         {1.0,
                          [this, k] {
                              enableSceneTouch();
                              if (k == kPhotos - 1)
                                  endPhotos();
                              else
                                  readyForPhoto(k + 1);
                          }},
                     }));
}

void GamePlayScenePhotoShot::readyForPhoto(int k) {
    playEffect("sounds/while-taking-pic.mp3");
    girl_.action->play("GirlPosing", true);
    // Moves the index on before the shutter opens, since the next takePhoto and onScreenShot read
    // it.
    photosTaken_ = k;
    cameraTimeline_->play("indication", true);
    shutterEnabled_ = true;
}

// Brings back home, next and sound too, because onScreenShot returns early on a failed photo,
// before its own lines for them. She was not stopped on that path, so GirlPosing needs no restart.
void GamePlayScenePhotoShot::restoreAfterFailedPhoto() {
    cameraPanel_->setVisible(true);
    SceneLoader::find(root_, "bg", kStudio)->setVisible(true);
    SceneLoader::find(shootPanel_, "grid", kSnap)->setVisible(true);
    photoFrames_[0]->setVisible(true);
    photoFrames_[1]->setVisible(true);
    homeBtn_->setVisible(true);
    nextBtn_->setVisible(true);
    showSoundBtn();
    cameraTimeline_->play("indication", true);
    shutterEnabled_ = true;
}

// Setting photosTaken_ to 3 closes the photo branches of onScreenShot. The board leaves and the
// choice panel comes at 2.0 s; the choices answer from 4.0 s.
void GamePlayScenePhotoShot::endPhotos() {
    stopPosing();
    celebration_->resetSystem();
    playEffect("sounds/completion.mp3");
    photosTaken_ = kPhotos;
    runAction(script(this, {
                               {2.0,
                                [this] {
                                    photoChoiceTimeline_->play("designCome", false);
                                    shootTimeline_->play("RemoveGrid", false);
                                }},
                               {2.0, [this] { beginPhotoChoice(); }},
                           }));
}

// --- photo choice

void GamePlayScenePhotoShot::beginPhotoChoice() {
    playEffect("sounds/when-choosing-pic.mp3");
    photoChoiceTimeline_->play("indication", true);
    choiceEnabled_.fill(true);
}

bool GamePlayScenePhotoShot::testPhotoChoices(Vec2 worldPoint) {
    for (int i = 0; i < kPhotos; ++i)
        if (choiceEnabled_[i] && touchHits(photoChoices_[i], worldPoint)) {
            choosePhoto(i);
            return true;
        }
    return false;
}

// Puts photo i on the cover and brings the cover in: the choice panel leaves at 1.5 s, the cover
// fades in from 3.0 s, its grid comes at 4.0 s and its controls open at 5.5 s. coverPhotos_
// already holds the three captures; making one visible is what applies the choice.
void GamePlayScenePhotoShot::choosePhoto(int i) {
    choiceEnabled_.fill(false);
    photoChoiceTimeline_->play("Empty", false);
    photoChoices_[i]->setScale(kChosenPhotoScale);
    secondEffect_->resetSystem();
    chosenPhoto_ = i;
    coverPhotos_[i]->setVisible(true);
    playEffect("sounds/decorationapply.mp3");
    runAction(script(this, {
                               {1.5, [this] { photoChoiceTimeline_->play("RemoveDesign", false); }},
                               {1.5, [this] { coverPanel_->runAction(FadeIn::create(kCoverFade)); }},
                               {1.0, [this] { coverTimeline_->play("GridCome", false); }},
                               {1.5, [this] { openCover(); }},
                           }));
}

// Opens the cover's controls together. The camera button is fitted here, but arming it is left to
// landed.
void GamePlayScenePhotoShot::openCover() {
    coverTimeline_->play("ButtonAni", true);
    doneBtn_->setVisible(true);
    categoryEnabled_.fill(true);
    doneEnabled_ = true;
    fitTarget(cameraBtn_);
}

// --- the magazine cover

bool GamePlayScenePhotoShot::testDone(Vec2 worldPoint) {
    if (!doneEnabled_ || !touchHitsShown(doneBtn_, worldPoint)) return false;
    closeCover();
    return true;
}

// Opening a category leaves the flags set, so the player can switch between categories until
// closeCover.
bool GamePlayScenePhotoShot::testCategories(Vec2 worldPoint) {
    for (int c = 0; c < kCoverCategories; ++c) {
        Node* button = categoryButtons_[c];
        if (categoryEnabled_[c] && touchHitsShown(button, worldPoint)) {
            openCategory(c);
            return true;
        }
    }
    return false;
}

// The item number is split back into page and slot: n = 4 gives 4 / 3 = 1 and 4 % 3 = 1, so page
// 1, slot 1, with picture 5.png. gridOpen_ is cleared before the flight starts, so further item
// touches are refused until the grid is open again.
bool GamePlayScenePhotoShot::testGridItems(Vec2 worldPoint, Vec2 layerPoint) {
    if (!gridOpen_) return false;
    const int n = touchedItem(worldPoint);
    if (n < 0) return false;
    const int c = currentCategory_;
    playEffect("sounds/MakeUpApply/" + std::to_string(randomChoice(5)) + ".mp3");
    gridOpen_ = false;
    itemApplied_ = true;
    chosenItem_ = n;
    updateTexture(c, categoryFolders_[c] + std::to_string(n + 1) + ".png",
                  item(c, n / kCoverSlots, n % kCoverSlots), coverTargets_[c], layerPoint);
    return true;
}

// Follows the flight that testGridItems starts with updateTexture. The parameters stay unnamed
// because the reaction is the same for each category.
void GamePlayScenePhotoShot::landed(int, const std::string&, Sprite*) {
    playEffect("sounds/DressUpselection.mp3");
    celebration_->resetSystem();
    playEffect("sounds/MakeUpExp/" + std::to_string(randomChoice(5)) + ".mp3");
    cameraArmed_ = true; // the cover is worth a picture once something is on it
}

// Shuts the cover's inputs at once and lets it leave in steps: celebration at 1.5 s, shrinking
// from 3.5 s, popup at 5.5 s.
void GamePlayScenePhotoShot::closeCover() {
    doneBtn_->setVisible(false);
    categoryEnabled_.fill(false);
    cameraBtn_->setScale(0);
    cameraArmed_ = false;
    coverTimeline_->play("RemoveButton", false);
    gridFunOut();
    gridOpen_ = false; // the grid's pictures no longer answer while it leaves
    doneEnabled_ = false;
    runAction(script(this, {
                               {1.5,
                                [this] {
                                    celebration_->resetSystem();
                                    playEffect("sounds/completion.mp3");
                                }},
                               {2.0,
                                [this] {
                                    // The decorating controls are hidden before the shrink starts,
                                    // so they do not shrink along with the cover.
                                    for (const char* name : {"Black", "ButtonGrid"})
                                        SceneLoader::find(coverPanel_, name, kCover)->setVisible(false);
                                    gridNode_->setVisible(false);
                                    for (Node* button : categoryButtons_)
                                        button->setVisible(false);
                                    coverPanel_->runAction(ScaleTo::create(kCoverShrink, 0));
                                }},
                               {2.0, [this] { levelEnd(); }},
                           }));
}

void GamePlayScenePhotoShot::levelEnd() {
    // The casts give the braced list a single element type, which the loop needs if the buttons
    // are of different classes.
    for (Node* button :
         {static_cast<Node*>(homeBtn_), static_cast<Node*>(nextBtn_), static_cast<Node*>(cameraBtn_)})
        button->setScale(0);
    hideSoundBtn();
    if (LevelUp* popup = LevelUp::createLevelUp(nullptr, this, values_.number)) {
        addChild(popup, 20);
        popup->showLevelEnd();
    }
}

// Adds the nodes without looking at their enable flags; the flags are tested in the touch methods.
void GamePlayScenePhotoShot::addLevelControls(std::vector<FocusRing::Control>& controls) {
    controls.push_back({intro_.control()});
    controls.push_back({shutter_});
    controls.push_back({doneBtn_});
    for (tg::Node* button : designButtons_)
        controls.push_back({button});
    for (tg::Node* button : categoryButtons_)
        controls.push_back({button});
    for (tg::Node* photo : photoChoices_)
        controls.push_back({photo});
}
