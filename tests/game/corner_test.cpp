// The grown-ups' corner: its settings read back checked, each applied at once and kept under its
// key, the way in behind the gear and the question, the language switch, starting again, the
// exit lock; and the corner's pictures in every language (written when TG_CORNER_PICTURES names a
// folder: scripts/contact-sheet.sh --languages).

#include "app/AppDelegate.h"
#include "common/Languages.h"
#include "engine/base/Log.h"
#include "engine/render/Png.h"
#include "engine/render/Sprite.h"
#include "engine/render/sdl/SdlRenderer.h"
#include "engine/scene/View.h"
#include "scenes/Corner.h"
#include "scenes/GamePlaySceneSelection.h"
#include "services/CornerSettings.h"
#include "services/GameLanguage.h"
#include "services/Music.h"
#include "tests/game/GrownUps.h"
#include "tests/game/MainMenuFixture.h"

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

using tg::KeyCode;
using Control = Corner::Control;

namespace {

// Every log line while it lives.
struct LogLines {
    std::vector<std::string> lines;
    LogLines() {
        // The sink captures this object, so a LogLines must stay where it was built; a copy or a
        // move would leave the sink filling the first one.
        tg::setLogSink([this](tg::LogLevel, const std::string& line) { lines.push_back(line); });
    }
    // Takes the sink away before the vector dies; a line logged later would otherwise be written
    // into a destroyed object.
    ~LogLines() { tg::setLogSink({}); }
};

} // namespace

TEST(CornerSettings, AbsentKeysReadAsTheDefaults) {
    tg::Harness h;
    const CornerSettings s = CornerSettings::current();
    EXPECT_EQ(s.musicVolume, 100);
    EXPECT_EQ(s.effectsVolume, 100);
    EXPECT_EQ(s.speechVolume, 100);
    EXPECT_EQ(s.language, "");
    EXPECT_TRUE(s.storeLinks);
    EXPECT_FALSE(s.noVideoBreaks);
    EXPECT_FALSE(s.fullscreenAtStart);
    EXPECT_FALSE(s.keepShape);
    EXPECT_FALSE(s.exitLock);
    EXPECT_EQ(s.breakMinutes, 0);
    EXPECT_TRUE(h.settings().keys().empty()) << "reading writes nothing";
}

// A value out of range or of the wrong type: clamped or defaulted, one log line, the store corrected.
TEST(CornerSettings, DamagedValuesAreClampedOrDefaultedWithOneLineAndWrittenBackCorrected) {
    // Each row breaks one key in the store, then reads the settings through
    // CornerSettings::current(). The kept value is JSON text so that its type counts too: a volume
    // put back as a string would read "100" with quotes and fail.
    const struct {
        const char* name;
        std::function<void(tg::SettingsStore&)> damage;
        std::function<bool(const CornerSettings&)> read;
        const char* key;
        const char* kept; // the value as the store then holds it, as JSON
    } cases[] = {
        {"a volume above 100", [](auto& st) { st.setInt(keys::musicVolume, 250); },
         [](auto& s) { return s.musicVolume == 100; }, keys::musicVolume, "100"},
        {"a volume below 0", [](auto& st) { st.setInt(keys::speechVolume, -5); },
         [](auto& s) { return s.speechVolume == 0; }, keys::speechVolume, "0"},
        {"a volume as text", [](auto& st) { st.setString(keys::effectsVolume, "loud"); },
         [](auto& s) { return s.effectsVolume == 100; }, keys::effectsVolume, "100"},
        {"a switch as a number", [](auto& st) { st.setInt(keys::exitLock, 1); },
         [](auto& s) { return !s.exitLock; }, keys::exitLock, "false"},
        {"store links as text", [](auto& st) { st.setString(keys::storeLinks, "no"); },
         [](auto& s) { return s.storeLinks; }, keys::storeLinks, "true"},
        {"a language the game does not speak", [](auto& st) { st.setString(keys::language, "xx"); },
         [](auto& s) { return s.language.empty(); }, keys::language, "\"\""},
        {"a language as a number", [](auto& st) { st.setFloat(keys::language, 2.5f); },
         [](auto& s) { return s.language.empty(); }, keys::language, "\"\""},
        {"a reminder between the choices", [](auto& st) { st.setInt(keys::breakMinutes, 20); },
         [](auto& s) { return s.breakMinutes == 15; }, keys::breakMinutes, "15"},
        {"a reminder beyond them", [](auto& st) { st.setInt(keys::breakMinutes, 600); },
         [](auto& s) { return s.breakMinutes == 60; }, keys::breakMinutes, "60"},
    };
    for (const auto& c : cases) {
        // A fresh harness for each row, so one row's damage cannot add log lines to the next.
        tg::Harness h;
        c.damage(h.settings());
        // Listens only after the damage is done, so the count below covers the reading alone.
        LogLines log;
        // The first read does the repair: 20 minutes comes back as 15 and 600 as 60, and the same
        // value is then found in the store.
        EXPECT_TRUE(c.read(CornerSettings::current())) << c.name;
        EXPECT_EQ(log.lines.size(), 1u) << c.name;
        EXPECT_EQ(h.settings().valueAsJson(c.key), c.kept) << c.name;
        // The second read meets the corrected value, so it gives the same answer and the count
        // stays at 1.
        EXPECT_TRUE(c.read(CornerSettings::current())) << c.name;
        EXPECT_EQ(log.lines.size(), 1u) << c.name << ": once corrected, said no more";
    }
}

// Runs the corner directly as the first scene, without the gear and the question, and presses its
// controls by their place on the screen.
class CornerTest : public MainMenuFixture {
protected:
    void enterCorner() {
        h.run(Corner::createScene());
        corner = dynamic_cast<Corner*>(h.find("Corner"));
        ASSERT_NE(corner, nullptr);
    }
    // Taps a slider at a fraction of its track: x comes from the track's left end and width, only
    // y from the control. So 0.3 asks for a volume of 30, and 0 is the left end. The box goes to
    // tap unconverted, so its coordinates must be the screen's.
    void tapControl(Control c, float along = 0.5f) {
        tg::Node* node = corner->nodeOf(c);
        ASSERT_NE(node, nullptr);
        const tg::Rect box = node->getBoundingBox();
        h.tap({Corner::kTrackLeft + along * Corner::kTrackWidth, box.midY()});
    }
    // Presses a control in its middle, for switches and choices where the place along it does not
    // matter. A failed ASSERT leaves only this helper; the calling test goes on.
    void tapNodeOf(Control c) {
        tg::Node* node = corner->nodeOf(c);
        ASSERT_NE(node, nullptr);
        const tg::Rect box = node->getBoundingBox();
        h.tap({box.midX(), box.midY()});
    }
    // An empty log gives an empty string, so a comparison fails with a message instead of reading
    // past the log.
    std::string lastSound() const { return h.soundLog().empty() ? "" : h.soundLog().back(); }

    // Not owned: it points into the running scene, so it must be looked up again whenever that
    // scene is replaced.
    Corner* corner = nullptr;
};

TEST_F(CornerTest, TheGearAsksTheQuestionBeforeTheCornerOpens) {
    enterMenu();
    h.stepSeconds(5);
    tapAt("MainMenu/gear");
    ASSERT_NE(GrownUpsQuestion::showing(), nullptr);
    // Back goes to the question while it shows, so it cancels that and does not act on the menu
    // below.
    h.pressKey(KeyCode::Back);
    h.stepSeconds(1);
    EXPECT_FALSE(leftMenu()) << "cancelled: the menu stays";
    tapAt("MainMenu/gear");
    answerQuestion(h);
    h.stepSeconds(1);
    EXPECT_NE(h.find("Corner"), nullptr);
    // Escape goes back to the menu.
    h.pressKey(KeyCode::Back);
    h.stepSeconds(1);
    EXPECT_NE(h.find("MainMenu"), nullptr);
}

// Each switch and choice: a press changes it, the store keeps it under its key at once.
TEST_F(CornerTest, EachSwitchIsKeptUnderItsOwnKeyAtOnce) {
    enterCorner();
    // The expected values start from an absent key, so the first press moves away from the
    // default: store links go from on to "false", while the break reminder climbs from 0 through
    // 15, 30, 45 and 60 and wraps to 0. Each row ends on its default, so the rows can share one
    // corner.
    const struct {
        Control control;
        const char* key;
        std::vector<const char*> afterEachPress;
    } rows[] = {
        {Control::StoreLinks, keys::storeLinks, {"false", "true"}},
        {Control::VideoBreaks, keys::noVideoBreaks, {"true", "false"}},
        {Control::Fullscreen, keys::fullscreenAtStart, {"true", "false"}},
        {Control::KeepShape, keys::keepShape, {"true", "false"}},
        {Control::ExitLock, keys::exitLock, {"true", "false"}},
        {Control::Breaks, keys::breakMinutes, {"15", "30", "45", "60", "0"}},
    };
    for (const auto& row : rows)
        for (const char* expected : row.afterEachPress) {
            tapNodeOf(row.control);
            EXPECT_EQ(store().valueAsJson(row.key), expected) << row.key;
            // Read through the singleton as well, to show that it and the harness's store agree.
            EXPECT_EQ(tg::SettingsStore::instance().valueAsJson(row.key), expected);
        }
}

TEST_F(CornerTest, TheVolumesApplyAtOnceAndZeroIsSilent) {
    enterCorner();
    h.clearSoundLog();
    tapControl(Control::Music, 0.3f);
    EXPECT_EQ(store().getInt(keys::musicVolume, -1), 30);
    // SetUp left the sound on, so moving the slider to 30 sends 30 / 100 to the player at once.
    EXPECT_EQ(lastSound(), "setBackgroundMusicVolume 0.3") << "the music, on, plays at the new volume";

    tapControl(Control::Effects, 0.5f);
    EXPECT_EQ(store().getInt(keys::effectsVolume, -1), 50);
    EXPECT_TRUE(lastSound().ends_with("gain=0.5")) << lastSound();
    tapControl(Control::Speech, 0.2f);
    EXPECT_EQ(store().getInt(keys::speechVolume, -1), 20);
    // Moving the speech slider plays a spoken line at the new volume, so the change can be heard.
    EXPECT_EQ(lastSound(), "playEffect sounds/welcome.mp3 loop=0 pitch=1 pan=0 gain=0.2");

    // Speech and effects each at their own volume, in every scene.
    Music music;
    h.clearSoundLog();
    // The same call picks the volume by the file: the welcome line counts as speech and gets 0.2,
    // the selection sound is an effect and gets 0.5.
    music.playEffect("sounds/welcome.mp3");
    music.playEffect("sounds/selection.mp3");
    EXPECT_TRUE(h.soundLog().at(0).ends_with("gain=0.2")) << h.soundLog().at(0);
    EXPECT_TRUE(h.soundLog().at(1).ends_with("gain=0.5")) << h.soundLog().at(1);
    tapControl(Control::Effects, 0);
    // Cleared after the tap, so the check sees only what the next playEffect does: at volume 0 it
    // sends no call at all, not one with a gain of 0.
    h.clearSoundLog();
    music.playEffect("sounds/selection.mp3");
    EXPECT_TRUE(h.soundLog().empty()) << "0 is off";

    // The arrows step a slider in focus.
    h.pressKey(KeyCode::Tab);
    h.pressKey(KeyCode::Tab); // the music's
    h.pressKey(KeyCode::Right);
    // One press of Right adds 10 to the 30 set by the first tap.
    EXPECT_EQ(store().getInt(keys::musicVolume, -1), 40);
}

TEST_F(CornerTest, TheSpeakerButtonPlaysTheMusicAtTheCornersVolume) {
    store().setInt(keys::musicVolume, 60);
    // Overrides the sound state SetUp stored, before the menu is built, so the first toggle turns
    // the music on and the second turns it off. Off shows as volume 0.
    store().setBool(keys::soundState, false);
    enterMenu();
    h.clearSoundLog();
    menu->toggleSound();
    EXPECT_EQ(lastSound(), "setBackgroundMusicVolume 0.6");
    menu->toggleSound();
    EXPECT_EQ(lastSound(), "setBackgroundMusicVolume 0");
}

TEST_F(CornerTest, TheLanguageSwitchesWithoutARestart) {
    enterCorner();
    const auto choices = Corner::languageChoices();
    // One choice more than there are languages: the extra one follows the system.
    ASSERT_EQ(choices.size(), std::size(design::kLanguages) + 1);
    // A press rebuilds the corner in the new language, so the old pointer is dead afterwards and
    // the new corner is looked up before the next press.
    const auto next = [&] {
        tapNodeOf(Control::Language);
        h.stepSeconds(1);
        corner = dynamic_cast<Corner*>(h.find("Corner"));
        ASSERT_NE(corner, nullptr) << "the corner again";
    };
    next(); // the system's -> English
    next(); // -> Español
    EXPECT_EQ(store().getString(keys::language), "es");
    EXPECT_EQ(tg::FileUtils::instance().getLanguageFolder(), "languages/es/");
    // The first child's texture path shows that the rebuilt corner took its pictures from the new
    // language's folder, not just that the folder setting changed.
    const auto* title = dynamic_cast<tg::Sprite*>(corner->getChildren().front());
    ASSERT_NE(title, nullptr);
    EXPECT_NE(title->getTexture()->getPath().find("languages/es/corner/background.png"), std::string::npos)
        << title->getTexture()->getPath();
    // Back to the system's: the host's choice at launch.
    GameLanguage::setSystem("de");
    // Starts at 2 because two presses are already made; as many presses as there are choices come
    // round to the system's again.
    for (std::size_t i = 2; i < choices.size(); ++i)
        next();
    // The fallback differs from the expected value, so this fails if the key was removed instead
    // of rewritten.
    EXPECT_EQ(store().getString(keys::language, "-"), "");
    EXPECT_EQ(tg::FileUtils::instance().getLanguageFolder(), "languages/de/");
    // The language is set through static calls and not through the harness, so it is put back to
    // English for the tests that follow.
    GameLanguage::setSystem("en");
    GameLanguage::apply();
}

TEST_F(CornerTest, StartAgainClearsProgressAfterASecondYesAndKeepsTheSettings) {
    const std::vector<const char*> progress{keys::selectionCheck, keys::Check1, keys::Check4,
                                            keys::video10Viewed};
    for (const char* key : progress)
        store().setBool(key, true);
    store().setInt(keys::cLevel, 4);
    store().setInt(keys::breakMinutes, 30);
    const std::string photo = tg::FileUtils::instance().getWritablePath() + design::kCaptureFile;
    // The temporary stream closes at the end of this statement, so the file is on disk before the
    // corner opens. Only its existence is checked, never its content.
    std::ofstream(photo) << "a photo";
    enterCorner();

    tapNodeOf(Control::StartAgain);
    ASSERT_TRUE(corner->isConfirmingStartAgain());
    h.tapNode("Corner/confirm/no");
    EXPECT_FALSE(corner->isConfirmingStartAgain());
    EXPECT_TRUE(store().getBool(keys::Check1)) << "no: nothing goes";

    tapNodeOf(Control::StartAgain);
    tapNodeOf(Control::ExitLock); // behind the card: not pressed
    // A press would have stored the key, whichever way it switched, so its absence shows the card
    // kept the tap from the switch.
    EXPECT_FALSE(store().hasKey(keys::exitLock));
    h.tapNode("Corner/confirm/yes");
    // The keys must be gone, not merely false, so that a later read finds its default.
    for (const char* key : progress)
        EXPECT_FALSE(store().hasKey(key)) << key;
    EXPECT_FALSE(store().hasKey(keys::cLevel));
    EXPECT_FALSE(std::filesystem::exists(photo));
    EXPECT_EQ(store().getInt(keys::breakMinutes), 30) << "the corner's own settings stay";
}

TEST_F(CornerTest, SettingsKeptInTheStoreApplyAtTheNextLaunch) {
    store().setBool(keys::storeLinks, false);
    store().setBool(keys::noVideoBreaks, true);
    store().setString(keys::language, "fr");
    tg::Director::instance().setView(nullptr);
    AppDelegate app;
    // The flag false marks this as the system's language, which gives way to the stored "fr";
    // true, further down, marks a choice that beats the store.
    app.setSystemLanguage("en", false);
    ASSERT_TRUE(app.applicationDidFinishLaunching());
    EXPECT_EQ(tg::FileUtils::instance().getLanguageFolder(), "languages/fr/");
    // The launch and each part below leave a scene running. The reset clears the director so that
    // the harness can run the next one as the first, and the frame interval is set again after it.
    const auto anew = [] {
        tg::Director::instance().reset();
        tg::Director::instance().setAnimationInterval(design::kFrameInterval);
    };
    anew();
    enterMenu();
    EXPECT_FALSE(h.find(paths::moreFun)->isVisible()) << "More Fun hidden";
    h.clearSoundLog();
    // The hidden button's path still resolves, so the tap lands where it would be and must open
    // nothing.
    tapAt(paths::moreFun);
    h.stepSeconds(1);
    EXPECT_EQ(GrownUpsQuestion::showing(), nullptr);
    anew();
    h.run(GamePlaySceneSelection::createScene());
    auto* map = dynamic_cast<GamePlaySceneSelection*>(h.find("")->getChildren().front());
    ASSERT_NE(map, nullptr);
    h.stepSeconds(0.5);
    // The key for video 10 is not set in this test; the stored switch against video breaks alone
    // makes it count as viewed.
    EXPECT_TRUE(map->isVideoViewed(10)) << "the stage house opens without a video";
    // The command line's language holds over the corner's for its run.
    app.setSystemLanguage("de", true);
    // The store still holds "fr" for this second launch, so German can only come from the flag.
    app.applicationDidFinishLaunching();
    EXPECT_EQ(tg::FileUtils::instance().getLanguageFolder(), "languages/de/");
    GameLanguage::setSystem("en");
    GameLanguage::apply();
    tg::Director::instance().setView(nullptr);
}

TEST_F(CornerTest, TheExitLockAsksTheQuestionBeforeTheGameEnds) {
    AppDelegate app;
    store().setBool(keys::exitLock, true);
    enterMenu();
    EXPECT_FALSE(app.applicationShouldQuit());
    EXPECT_FALSE(tg::Director::instance().hasEnded());
    ASSERT_NE(GrownUpsQuestion::showing(), nullptr);
    EXPECT_FALSE(app.applicationShouldQuit()) << "a second close while it asks";
    h.pressKey(KeyCode::Back);
    EXPECT_FALSE(tg::Director::instance().hasEnded()) << "cancelled: the game goes on";
    // Asks again after the cancel, which shows that a cancelled question does not block the next
    // one.
    app.applicationShouldQuit();
    answerQuestion(h);
    // The right answer ends the game by itself, without another call to applicationShouldQuit.
    EXPECT_TRUE(tg::Director::instance().hasEnded());
}

TEST_F(CornerTest, WithoutTheExitLockTheGameQuitsAtOnce) {
    AppDelegate app;
    enterMenu();
    // SetUp stores no exit lock, so the default, off, applies: the call allows the quit and ends
    // the director at once.
    EXPECT_TRUE(app.applicationShouldQuit());
    EXPECT_TRUE(tg::Director::instance().hasEnded());
    EXPECT_EQ(GrownUpsQuestion::showing(), nullptr);
}

// The corner as a player sees it, in every language, for a look (TG_CORNER_PICTURES).
TEST_F(CornerTest, DrawsInEveryLanguage) {
    const char* folder = std::getenv("TG_CORNER_PICTURES");
    if (!folder) GTEST_SKIP() << "TG_CORNER_PICTURES names no folder";
    auto renderer = tg::SdlRenderer::createHeadless(960, 640);
    ASSERT_TRUE(renderer);
    // The director gets a bare pointer while the unique_ptr here keeps ownership, so it is cleared
    // below before the renderer is destroyed.
    tg::Director::instance().setRenderer(renderer.get());
    for (const design::Language& l : design::kLanguages) {
        // No language is stored in this test, so the system's decides and each pass draws in its
        // own.
        GameLanguage::setSystem(l.code);
        GameLanguage::apply();
        enterCorner();
        // Puts the focus on a control so that the picture shows it; the frame after it draws the
        // change.
        h.pressKey(KeyCode::Tab);
        h.stepFrames(1);
        // The PNG writer is handed RGBA bytes, whatever format the renderer's surface has. The
        // conversion makes a new surface, freed below once the file is written.
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(renderer->surface(), SDL_PIXELFORMAT_RGBA32, 0);
        std::string error;
        std::filesystem::create_directories(std::string(folder) + "/" + l.code);
        EXPECT_TRUE(tg::writePng(std::string(folder) + "/" + l.code + "/corner.png",
                                 static_cast<const std::uint8_t*>(rgba->pixels), rgba->w, rgba->h, 1, error))
            << error;
        SDL_FreeSurface(rgba);
        // Drops this language's scene, so the next pass runs its corner as a first scene again.
        tg::Director::instance().reset();
    }
    tg::Director::instance().setRenderer(nullptr);
    GameLanguage::setSystem("en");
    GameLanguage::apply();
}
