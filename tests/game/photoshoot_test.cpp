// The photo-shoot level played through the harness on the generated assets: the tutorial
// (its skip: levels_test), the short intro, the backdrop choice, three real photos (captured by the software
// renderer), the photo choice, the decorated cover, its snapshot, done and the level-end popup.
#include "app/SettingsKeys.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "engine/render/sdl/SdlRenderer.h"
#include "engine/scene/Director.h"
#include "engine/storage/SettingsStore.h"
#include "engine/ui/MenuItem.h"
#include "levels/eating/GamePlaySceneEating.h"
#include "levels/photoshoot/GamePlayScenePhotoShot.h"
#include "scenes/LevelUp.h"
#include "tests/game/LevelTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace tg;

namespace {

const std::string kLayer = "GamePlayScenePhotoShot";
// Built from kLayer, so it must stay below it: constants in one file are initialised in the order
// they are written.
const std::string kRoot = kLayer + "/PhotoShot/";
// The entry transition finishes in the frame that enters the level; that frame counts.
constexpr int kEntryFrame = 1;
// Seconds from the start of the short intro to the design buttons answering, from a design's
// pick to the shutter, from a capture's completion to the gate, from the third photo's gate to the
// photo choice, and from a photo's pick to the cover phase.
constexpr double kDesignsReady = 3.5, kShutterReady = 2.5, kPhotoDone = 3.0, kChoiceReady = 4.0,
                 kCoverReady = 5.5;
// The captured frame is drawn in the frame after the tap; the completion comes two frames later.
constexpr int kCaptureFrames = 3;

// Paths such as "DesignBg/pagedesign0" are given below kRoot. The camera, home and next buttons
// and the snapshot lie outside it and are named from kLayer.
struct PhotoShootTest : LevelTest {
    PhotoShootTest() : LevelTest(kRoot, kLayer) {}
    // Not owned. It is null until enter() and belongs to the running scene, so the tests stop
    // using it once a tap has led to the next level.
    GamePlayScenePhotoShot* level = nullptr;
    // Attached to the director just around a capture, so the other frames run without drawing. Its
    // size is the one the pixel checks expect.
    std::unique_ptr<SdlRenderer> renderer = SdlRenderer::createHeadless(960, 640);

    // The director outlives the fixture and was given a plain pointer, so it is cleared before the
    // unique_ptr member frees the renderer, also when a test returned early.
    ~PhotoShootTest() override { Director::instance().setRenderer(nullptr); }

    // The stored flag means the tutorial has been seen, so it is the opposite of firstVisit. It is
    // written before the scene is created, because it decides between the tutorial and the short
    // intro.
    void enter(bool firstVisit = false) {
        store.setBool(keys::Check3, !firstVisit);
        h.run(GamePlayScenePhotoShot::createScene());
        level = dynamic_cast<GamePlayScenePhotoShot*>(h.find(kLayer));
        ASSERT_NE(level, nullptr);
    }
    // A node's position is in its parent's coordinates, so it is the parent that converts it to
    // the screen.
    void tapButton(Node* button) { h.tap(button->getParent()->convertToWorldSpace(button->getPosition())); }

    // Taps design 0: true once it has taken the pick.
    bool designsAnswer() {
        // The check is itself a tap, so it changes the level when it succeeds. It counts exactly
        // one sound: before the designs answer the count is 0, and a second accepted pick would
        // make it 2.
        tap("DesignBg/pagedesign0");
        return sounds("sounds/decorationapply.mp3") == 1;
    }
    // The first node called name below from (depth first), or nullptr.
    static Node* named(Node* from, const std::string& name) {
        // A child is compared before its own subtree, and that subtree before the next sibling.
        // The starting node itself is not compared.
        for (Node* child : from->getChildren()) {
            if (child->getName() == name) return child;
            if (Node* below = named(child, name)) return below;
        }
        return nullptr;
    }

    // --- the road through the level
    void toBackdropChoice() {
        enter();
        h.stepSeconds(kDesignsReady);
    }
    // Returns with the shutter enabled, so capture() can follow at once.
    void chooseDesign(int i) {
        tap("DesignBg/pagedesign" + std::to_string(i));
        h.stepSeconds(kShutterReady);
        ASSERT_TRUE(level->shutterEnabled());
    }
    // The shutter (or the camera button) and the capture's completion, drawn by the software renderer.
    void capture(const std::string& button = "cameraBg/camera") {
        // The renderer must be attached while the frames after the tap run, since the picture is
        // drawn in the first of them. Without it the capture fails, which
        // AFailedCaptureGivesTheShotBack relies on.
        Director::instance().setRenderer(renderer.get());
        // This name is a marker for the camera button, which lies outside kRoot and is tapped
        // through its node. Other names are passed to tap() as paths.
        if (button == "camera.png")
            tapButton(cameraButton());
        else
            tap(button);
        h.stepFrames(kCaptureFrames);
        Director::instance().setRenderer(nullptr);
    }
    void takePhotos(int n) {
        for (int k = 0; k < n; ++k) {
            capture();
            // The gate stays shut until this time has passed, so a shutter tap made sooner would
            // be lost.
            h.stepSeconds(kPhotoDone);
        }
    }
    void toPhotoChoice() {
        toBackdropChoice();
        chooseDesign(1);
        takePhotos(3);
        h.stepSeconds(kChoiceReady);
    }
    // The photo number runs from 0 to 2. Returns with the cover open and its done button visible.
    void toCover(int photo = 0) {
        toPhotoChoice();
        tap("PhotoSelectionBg/pagedesign" + std::to_string(photo));
        h.stepSeconds(kCoverReady);
    }
    Node* cameraButton() const { return node(kLayer + "/camera"); }
    Node* homeButton() const { return node(kLayer + "/home"); }
    Node* nextButton() const { return node(kLayer + "/next"); }
    // The button's parent is what gets hidden and shown, so that is the node to ask.
    bool soundButtonShown() const { return level->getSoundButton()->getParent()->isVisible(); }
    // The grid pictures shown now, as item numbers of their category.
    std::vector<int> shownItems() const {
        std::vector<int> shown;
        // The search at position 0 is a test for the prefix, which leaves out the page buttons
        // such as gridbtn1. The tag is the item's number within its category.
        for (Node* child : node("DressUpBg/grid")->getChildren())
            if (child->isVisible() && child->getName().rfind("item", 0) == 0)
                shown.push_back(child->getTag());
        return shown;
    }
    void tapItem(int n) {
        for (Node* child : node("DressUpBg/grid")->getChildren())
            if (child->isVisible() && child->getTag() == n && child->getName().rfind("item", 0) == 0)
                return tapButton(child);
        // Reached when no visible item has the number. The failure is not fatal, so the test goes
        // on and can report more.
        ADD_FAILURE() << "item " << n << " is not shown";
    }
    // Null until the popup has been added to the level, so a test can poll it to time the popup.
    LevelUp* levelUp() const {
        for (Node* child : level->getChildren())
            if (auto* popup = dynamic_cast<LevelUp*>(child)) return popup;
        return nullptr;
    }
};

// A pixel of a 960 × 640 picture at a design point (origin lower left).
Color4B pixel(const Texture* t, Vec2 p) {
    // Rows are stored from the top while design points count from the bottom: in a picture 640
    // high, y = 0 reads row 639 and y = 550 reads row 89. The point must lie inside the picture,
    // as nothing checks it.
    const int x = static_cast<int>(p.x), y = t->getPixelsHigh() - 1 - static_cast<int>(p.y);
    const std::uint8_t* px = &t->getPixels()[(static_cast<std::size_t>(y) * t->getPixelsWide() + x) * 4];
    return {px[0], px[1], px[2], px[3]};
}

// Each colour channel may differ by 6, so 100 and 106 match and 100 and 107 do not. Alpha is
// ignored.
bool near(Color4B a, Color4B b) {
    return std::abs(a.r - b.r) <= 6 && std::abs(a.g - b.g) <= 6 && std::abs(a.b - b.b) <= 6;
}

// Looks at every fourth pixel both ways, 240 by 160 or 38400 samples, and counts those that
// differ. A limit of 500 is thus about 1.3 percent of the picture. Both textures must be at least
// 960 by 640.
int differingPixels(const Texture* a, const Texture* b) {
    int n = 0;
    for (int y = 0; y < 640; y += 4)
        for (int x = 0; x < 960; x += 4)
            if (!near(pixel(a, Vec2(x, y)), pixel(b, Vec2(x, y)))) ++n;
    return n;
}

} // namespace

// --- the intro

TEST_F(PhotoShootTest, FirstVisitTutorialLeadsToTheBackdropChoice) {
    enter(true);
    EXPECT_TRUE(store.getBool(keys::Check3, false)) << "the first visit is remembered at once";
    // The times below count from the entry into the level, not from the line before, so one
    // running frame count serves them all.
    int frame = kEntryFrame;
    expectAt(
        frame, 1.0, [&] { return playing(level->popupTimeline(), "GirlCome"); }, "the girls come");
    expectAt(
        frame, 4.1666, [&] { return sounds("sounds/phot1.mp3") == 1; }, "girl 1 speaks");
    expectAt(
        frame, 11.3332, [&] { return sounds("sounds/phot2.mp3") == 1; }, "girl 2 speaks");
    expectAt(
        frame, 14.8332, [&] { return playing(level->popupTimeline(), "GirlOut"); }, "the girls leave");
    EXPECT_TRUE(level->tutorialSeen()) << "seen once the girls leave";
    expectAt(
        frame, 16.8332, [&] { return sounds("sounds/photoShotstart.mp3") == 1; }, "the designs come");
    expectAt(
        frame, 18.3332, [&] { return designsAnswer(); }, "the designs answer");
    // The tap that picked the design came after the tutorial, so a skip still listening would have
    // shown up here as a stop.
    EXPECT_EQ(stops(), 0) << "a tutorial that ran to its end takes no skip afterwards";
}

TEST_F(PhotoShootTest, LaterVisitRunsTheShortIntroAndThePopupNeverAnswers) {
    enter();
    EXPECT_EQ(homeButton()->getPosition(), Vec2(40, 550));
    EXPECT_EQ(nextButton()->getPosition(), Vec2(110, 550));
    EXPECT_EQ(cameraButton()->getPosition(), Vec2(180, 550));
    EXPECT_FLOAT_EQ(cameraButton()->getScale(), 0.0f) << "the camera waits for the cover";
    // The sound button sits in a parent of its own, so its place is compared on the screen instead
    // of in local coordinates.
    EXPECT_EQ(
        level->getSoundButton()->getParent()->convertToWorldSpace(level->getSoundButton()->getPosition()),
        Vec2(40, 470));
    // The middle of the screen, where a tutorial in progress could take the tap as a skip. Here it
    // must neither stop sounds nor start the popup.
    h.tap({480, 320});
    EXPECT_EQ(stops(), 0);
    EXPECT_FALSE(level->popupTimeline().isPlaying());
    // The tap runs no frame, so the count still begins with the entry frame.
    int frame = kEntryFrame;
    expectAt(
        frame, 1.0, [&] { return sounds("sounds/photoShotstart.mp3") == 1; }, "the girl comes");
    expectAt(
        frame, kDesignsReady, [&] { return designsAnswer(); }, "the designs answer");
    EXPECT_EQ(sounds("sounds/phot1.mp3"), 0);
}

// --- the backdrop and the photos

TEST_F(PhotoShootTest, OnlyTheFirstDesignTouchedCountsAndTheGirlPosesForTheShutter) {
    toBackdropChoice();
    tap("DesignBg/pagedesign1");
    // No frame runs between the two taps, so the first must shut out the second at once and not
    // when its animation starts.
    tap("DesignBg/pagedesign2");
    EXPECT_EQ(sounds("sounds/decorationapply.mp3"), 1) << "choosing disables all three designs";
    EXPECT_FLOAT_EQ(node("DesignBg/pagedesign1")->getScale(), 0.8f);
    // Design numbers start at 0 and the picture files at 1, so design 1 shows bigdesign2.
    EXPECT_EQ(sprite("bgBack")->getTexture()->getPath().find("PhotoShoot/bigdesign2.png") !=
                  std::string::npos,
              true);
    // Counting starts anew at the pick, which is where kShutterReady is measured from.
    int frame = 0;
    expectAt(
        frame, 1.0, [&] { return sounds("sounds/posestr.mp3") == 1; }, "the panel leaves");
    // Tapped 1.0 s after the pick, before the 2.5 s the shutter needs. A capture would have closed
    // the gate.
    tap("cameraBg/camera");
    EXPECT_TRUE(gateOpen()) << "the shutter waits for the pose";
    expectAt(
        frame, kShutterReady, [&] { return level->shutterEnabled(); }, "the shutter answers");
    EXPECT_TRUE(playing(level->girlActionTimeline(), "GirlPosing"));
    EXPECT_TRUE(level->girlActionTimeline().isPlaying());
    EXPECT_EQ(sounds("sounds/when-choosing-pic.mp3"), 1);
}

TEST_F(PhotoShootTest, EachPhotoIsACaptureOfTheGirlBeforeHerBackdropAlone) {
    toBackdropChoice();
    chooseDesign(2);
    // The reference for each photo: it must equal this picture at the hidden points and differ
    // from it where the girl stands.
    const Texture* backdrop = sprite("bgBack")->getTexture();
    // Where the board, the camera, the studio's curtains and the buttons are: backdrop only in a photo.
    const Vec2 hidden[] = {{110, 349}, {110, 224}, {836, 290}, {20, 320}, {40, 550}, {110, 550}, {40, 470}};
    // Copies of the bytes, so a later capture that drew over an earlier texture would be noticed.
    std::vector<std::vector<std::uint8_t>> earlier; // each photo's pixels as first pasted
    const Texture* previous = nullptr;
    for (int k = 0; k < 3; ++k) {
        // The waits differ so that the girl is caught at another moment of her pose. Without that,
        // the check for a stale capture could not tell two photos apart.
        if (k > 0) h.stepSeconds(k == 1 ? 1.3 : 2.2); // another pose in each photo
        // Does by hand what capture() does, because the checks below belong between the tap and
        // the first frame after it.
        Director::instance().setRenderer(renderer.get());
        tap("cameraBg/camera");
        EXPECT_FALSE(gateOpen());
        EXPECT_FALSE(level->shutterEnabled());
        EXPECT_FALSE(node("cameraBg")->isVisible());
        EXPECT_FALSE(node("shootBg/grid")->isVisible());
        EXPECT_FALSE(node("bg")->isVisible());
        EXPECT_FALSE(homeButton()->isVisible());
        EXPECT_FALSE(nextButton()->isVisible());
        EXPECT_FALSE(soundButtonShown());
        // The frames on the board are still up for the first photo. For the second and third they
        // are hidden, or a photo would contain the photos before it.
        EXPECT_EQ(node("shootBg/frame1")->isVisible(), k == 0)
            << "photo " << k << ": earlier photos stay out";
        EXPECT_EQ(node("shootBg/frame2")->isVisible(), k == 0) << "photo " << k;
        h.stepFrames(kCaptureFrames);
        Director::instance().setRenderer(nullptr);

        const Texture* photo = sprite("shootBg/frame" + std::to_string(k + 1))->getTexture();
        // Fatal, because the pixel checks below read up to column 959 and a smaller placeholder
        // picture would be read past its rows.
        ASSERT_EQ(photo->getPixelsWide(), 960) << "photo " << k << " is the capture";
        for (Vec2 p : hidden)
            EXPECT_TRUE(near(pixel(photo, p), pixel(backdrop, p)))
                << "photo " << k << " shows something at " << p.x << ", " << p.y;
        EXPECT_GT(differingPixels(photo, backdrop), 500) << "photo " << k << " shows the girl";
        // The board, the photo choice and the cover must share one texture object, so the
        // comparison is of pointers and not of pixels.
        EXPECT_EQ(sprite("PhotoSelectionBg/pagedesign" + std::to_string(k))->getTexture(), photo);
        EXPECT_EQ(sprite("DressUpBg/pic" + std::to_string(k))->getTexture(), photo);
        EXPECT_TRUE(playing(level->shootTimeline(), "snap" + std::to_string(k)));
        EXPECT_TRUE(playing(level->girlActionTimeline(), "Empty")) << "she stops posing";
        EXPECT_TRUE(homeButton()->isVisible());
        EXPECT_TRUE(node("cameraBg")->isVisible());
        EXPECT_EQ(node("shootBg/frame1")->isVisible(), true);
        if (previous) {
            EXPECT_NE(photo, previous);
            // A much lower limit than against the backdrop: two poses of the same girl differ in
            // far fewer places than a girl and no girl.
            EXPECT_GT(differingPixels(photo, previous), 50)
                << "photo " << k << " is the newest capture, not a stale one";
        }
        // The photos before this one are compared byte for byte with the copies taken when they
        // were first pasted.
        for (int j = 0; j < k; ++j)
            EXPECT_EQ(sprite("shootBg/frame" + std::to_string(j + 1))->getTexture()->getPixels(), earlier[j])
                << "photo " << j << " keeps its picture";
        previous = photo;
        earlier.push_back(photo->getPixels());

        // Starts at the capture's completion, from which kPhotoDone is measured.
        int frame = 0;
        expectAt(
            frame, 2.0, [&] { return playing(level->shootTimeline(), "snapOut" + std::to_string(k)); },
            "to the board");
        expectAt(
            frame, kPhotoDone, [&] { return gateOpen(); }, "the gate reopens");
        EXPECT_EQ(level->photosTaken(), k + 1);
        EXPECT_EQ(level->shutterEnabled(), k < 2) << "no fourth photo";
        // The sound goes with the first and second photo, so the counts are 1, 2 and 2.
        EXPECT_EQ(sounds("sounds/while-taking-pic.mp3"), std::min(k + 1, 2));
    }
    // Three captures and one celebration after the last photo make 4.
    EXPECT_EQ(sounds("sounds/completion.mp3"), 4) << "one per capture and the celebration";
    EXPECT_TRUE(playing(level->girlActionTimeline(), "Empty"));
    EXPECT_EQ(level->girlActionTimeline().getCurrentFrame() >= GamePlayScenePhotoShot::kStopFrame, true);
}

TEST_F(PhotoShootTest, AFailedCaptureGivesTheShotBack) {
    toBackdropChoice();
    chooseDesign(0);
    // The director has no renderer here, in contrast to capture().
    tap("cameraBg/camera"); // nothing draws: the capture cannot be written
    h.stepFrames(kCaptureFrames);
    int frame = 0;
    // A failed shot reopens the gate within 0.2 s, without the 3.0 s in which a good photo is
    // shown and goes to the board.
    expectAt(
        frame, 0.2, [&] { return gateOpen(); }, "the gate reopens");
    EXPECT_TRUE(level->shutterEnabled());
    EXPECT_TRUE(node("cameraBg")->isVisible());
    EXPECT_TRUE(homeButton()->isVisible());
    EXPECT_TRUE(soundButtonShown());
    EXPECT_EQ(level->photosTaken(), 0);
    EXPECT_FALSE(playing(level->shootTimeline(), "snap0"));
    // After a good photo the timeline would be at "Empty" instead, so this tells the two outcomes
    // apart.
    EXPECT_TRUE(level->girlActionTimeline().isPlaying()) << "she goes on posing";
    capture();
    h.stepSeconds(kPhotoDone);
    EXPECT_EQ(level->photosTaken(), 1) << "the shot can be taken again";
}

// --- photo choice and cover

TEST_F(PhotoShootTest, ThePhotoChosenIsTheOneOnTheCover) {
    toPhotoChoice();
    // The first was heard when the shutter became ready, the second belongs to the photo choice.
    EXPECT_EQ(sounds("sounds/when-choosing-pic.mp3"), 2);
    // Photos count from 0 and the board's frames from 1, so photo 1 hangs in frame2.
    const Texture* second = sprite("shootBg/frame2")->getTexture();
    tap("PhotoSelectionBg/pagedesign1");
    tap("PhotoSelectionBg/pagedesign0");
    EXPECT_FLOAT_EQ(node("PhotoSelectionBg/pagedesign1")->getScale(), 0.4f);
    EXPECT_FLOAT_EQ(node("PhotoSelectionBg/pagedesign0")->getScale(), 0.28f) << "only the first pick counts";
    EXPECT_TRUE(node("DressUpBg/pic1")->isVisible());
    EXPECT_FALSE(node("DressUpBg/pic0")->isVisible());
    EXPECT_EQ(sprite("DressUpBg/pic1")->getTexture(), second);
    int frame = 0;
    // The fade begins at 3.0 s with opacity 0, so the first frame that shows anything is one frame
    // later, 1/30 s.
    expectAt(
        frame, 3.0 + 1 / 30.0, [&] { return node("DressUpBg")->getOpacity() > 0; }, "the cover fades in");
    expectAt(
        frame, 4.0, [&] { return playing(level->coverTimeline(), "GridCome"); }, "the buttons come");
    EXPECT_EQ(node("DressUpBg")->getOpacity(), 255) << "in 1.0 s";
    expectAt(
        frame, kCoverReady, [&] { return node("DressUpBg/donebutton")->isVisible(); }, "the cover opens");
    EXPECT_EQ(node("DressUpBg")->getOpacity(), 255);
    EXPECT_FLOAT_EQ(cameraButton()->getScale(), 1.0f);
}

TEST_F(PhotoShootTest, GridPicturesAnswerOnlyWhileACategoryIsOpen) {
    toCover();
    tapButton(node("DressUpBg/btn0"));
    h.stepSeconds(0.6);
    EXPECT_EQ(shownItems(), (std::vector<int>{0, 1, 2}));
    struct Row {
        const char* what;
        std::function<void()> act;
        std::vector<int> shown;
    };
    // Each row starts from what the row before it left, so their order matters. Six items in pages
    // of three give two pages: next leads from 3, 4, 5 back to 0, 1, 2, and previous leads from
    // there to 3, 4, 5 again.
    const std::vector<Row> rows = {
        {"next page", [&] { tapButton(node("DressUpBg/grid/gridbtn1")); }, {3, 4, 5}},
        {"next page wraps", [&] { tapButton(node("DressUpBg/grid/gridbtn1")); }, {0, 1, 2}},
        {"previous page wraps", [&] { tapButton(node("DressUpBg/grid/gridbtn2")); }, {3, 4, 5}},
        {"another category keeps the page", [&] { tapButton(node("DressUpBg/btn2")); }, {3, 4, 5}},
    };
    for (const Row& row : rows) {
        row.act();
        EXPECT_EQ(shownItems(), row.shown) << row.what;
    }
    // Added up over the five files, so the check holds whichever of them might be played. Turning
    // pages and changing the category must play none.
    const int apply = sounds("sounds/MakeUpApply/0.mp3") + sounds("sounds/MakeUpApply/1.mp3") +
                      sounds("sounds/MakeUpApply/2.mp3") + sounds("sounds/MakeUpApply/3.mp3") +
                      sounds("sounds/MakeUpApply/4.mp3");
    EXPECT_EQ(apply, 0);
    tapItem(4);
    // Checked before any frame has run: the items must be gone at the tap, not at the end of the
    // slide.
    EXPECT_TRUE(shownItems().empty()) << "the grid slides out";
    h.stepSeconds(0.7 + 1 / 30.0);
    EXPECT_TRUE(sprite("DressUpBg/item2")->isVisible());
    // Categories and items count from 0 and the files from 1, so item 4 of category 2 is picture 5
    // in Appleditem3.
    EXPECT_NE(sprite("DressUpBg/item2")->getTexture()->getPath().find("magazinemaking/Appleditem3/5.png"),
              std::string::npos);
    EXPECT_EQ(sounds("sounds/DressUpselection.mp3"), 1);
    // Where the middle slot was answers nothing until a category opens again.
    const std::string before = sprite("DressUpBg/item2")->getTexture()->getPath();
    // A fixed point on the screen, because the slot's item is hidden now and tapItem() would not
    // find it.
    h.tap({764, 209});
    h.stepSeconds(1);
    EXPECT_EQ(sounds("sounds/DressUpselection.mp3"), 1);
    tapButton(node("DressUpBg/btn2"));
    h.stepSeconds(0.6);
    // Item 3 is on the second page, so this also needs the reopened category to have kept its
    // page.
    tapItem(3);
    h.stepSeconds(0.8);
    EXPECT_NE(sprite("DressUpBg/item2")->getTexture()->getPath(), before)
        << "a later item replaces the first";
}

TEST_F(PhotoShootTest, TheCoverCaptureWaitsForAnItemAndSavesWithoutASound) {
    toCover(2);
    capture("camera.png");
    EXPECT_TRUE(gateOpen()) << "no item on the cover yet: the camera does nothing";
    tapButton(node("DressUpBg/btn1"));
    h.stepSeconds(0.6);
    tapItem(0);
    // An item takes about 0.7 s to land. This tap comes after 0.3 s and must do nothing. capture()
    // then runs 3 frames, 0.1 s, and with the 0.5 s below the next tap comes at about 0.9 s.
    h.stepSeconds(0.3);
    capture("camera.png");
    EXPECT_TRUE(gateOpen()) << "the item has not landed yet";
    h.stepSeconds(0.5);
    capture("camera.png");
    EXPECT_FALSE(gateOpen());
    // capture() has already run its three frames, so this is the state after the completion and
    // not the one during the shot.
    EXPECT_TRUE(homeButton()->isVisible()) << "home, next and sound come back with the capture";
    EXPECT_TRUE(nextButton()->isVisible());
    EXPECT_TRUE(soundButtonShown());
    EXPECT_FALSE(cameraButton()->isVisible()) << "the camera waits for save or cross";
    EXPECT_TRUE(playing(level->girlActionTimeline(), "Empty"));
    const Sprite* framePicture = sprite(kLayer + "/snapShot/frame/pic");
    EXPECT_EQ(framePicture->getTexture()->getPixelsWide(), 960);
    // The cover's snapshot does not count as one of the three photos.
    EXPECT_EQ(level->photosTaken(), 3);
    int frame = 0;
    expectAt(
        frame, 3.5, [&] { return gateOpen(); }, "the gate reopens");

    // Each round saves the snapshot in the frame and takes a new one, so saving can be repeated
    // and the cross below still finds a snapshot to dismiss.
    for (int press = 1; press <= 2; ++press) {
        // Cleared in each round, so the list compared next holds just this press's messages.
        h.clearBridgeMessages();
        tapButton(node(kLayer + "/snapShot/frame/save"));
        EXPECT_EQ(h.bridgeMessageNames(), (std::vector<std::string>{"savePhoto"})) << "press " << press;
        EXPECT_EQ(sounds("sounds/save.mp3"), 0);
        EXPECT_TRUE(cameraButton()->isVisible());
        h.stepSeconds(1);
        capture("camera.png");
        h.stepSeconds(3.5);
    }
    h.clearBridgeMessages();
    tapButton(node(kLayer + "/snapShot/frame/cross"));
    EXPECT_TRUE(h.bridgeMessageNames().empty()) << "cross saves nothing";
    EXPECT_TRUE(cameraButton()->isVisible());
}

TEST_F(PhotoShootTest, DoneClosesTheCoverAndTheLevelEndsLeadingToEating) {
    toCover();
    tapButton(node("DressUpBg/donebutton"));
    EXPECT_FALSE(node("DressUpBg/donebutton")->isVisible());
    EXPECT_FLOAT_EQ(cameraButton()->getScale(), 0.0f);
    EXPECT_TRUE(playing(level->coverTimeline(), "RemoveButton"));
    tapButton(node("DressUpBg/btn0"));
    h.stepSeconds(0.6);
    EXPECT_TRUE(shownItems().empty()) << "the categories no longer open";
    // The 0.6 s stepped above are 18 frames at 30 a second. The times below count from the tap on
    // done, so the count must include them.
    int frame = 18;
    // The photos have played this sound already, so the celebration is found as one more than
    // before.
    const int completions = sounds("sounds/completion.mp3");
    expectAt(
        frame, 1.5, [&] { return sounds("sounds/completion.mp3") == completions + 1; }, "the celebration");
    expectAt(
        frame, 3.5, [&] { return !node("DressUpBg/Black")->isVisible(); }, "the cover shrinks");
    expectAt(
        frame, 5.5, [&] { return levelUp() != nullptr; }, "the level-end popup");
    EXPECT_FLOAT_EQ(node("DressUpBg")->getScale(), 0.0f);
    EXPECT_FLOAT_EQ(homeButton()->getScale(), 0.0f);
    EXPECT_FALSE(soundButtonShown());
    EXPECT_EQ(levelUp()->getLocalZOrder(), 20);
    h.stepSeconds(15.7);
    // The button is searched for by name below the popup, which is a direct child of the level and
    // not part of the tree under kRoot.
    Node* next = named(levelUp(), "next_btn");
    ASSERT_NE(next, nullptr);
    tapButton(next);
    h.stepSeconds(0.6);
    EXPECT_NE(dynamic_cast<GamePlaySceneEating*>(Director::instance().getRunningScene()->getChildren()[0]),
              nullptr);
    EXPECT_EQ(store.getInt(keys::cLevel, 0), 5);
}

TEST_F(PhotoShootTest, NextLeadsToEatingWithTheSelectionSound) {
    enter();
    // Tapped right after the entry, long before the designs answer: next does not wait for the
    // intro.
    tapButton(nextButton());
    EXPECT_EQ(sounds("sounds/selection.mp3"), 1);
    h.stepSeconds(0.6);
    EXPECT_NE(dynamic_cast<GamePlaySceneEating*>(Director::instance().getRunningScene()->getChildren()[0]),
              nullptr);
}
