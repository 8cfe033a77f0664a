/*
 * Sets up and drives a headless game on process-wide singletons: the director, the settings store,
 * the file utilities and the installed audio and link services. Construction points all of them at
 * a fresh folder and at recorders, and destruction undoes this, so only one harness should live at
 * a time. Input goes straight to the director's dispatcher, and game time moves only when a
 * stepping method runs the main loop.
 */
#include "tests/harness/Harness.h"

#include "engine/audio/recording/RecordingAudioPlayer.h"
#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"
#include "engine/scenario/ScenarioScript.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/storage/SettingsStore.h"
#include "engine/system/UrlOpener.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <system_error>
#include <unistd.h>

namespace tg {

namespace {
Director& director() {
    return Director::instance();
}
EventDispatcher& events() {
    return director().getEventDispatcher();
}
} // namespace

Harness::Harness() {
    std::error_code ec;
    std::string pattern = (std::filesystem::temp_directory_path(ec) / "twirlgala-test-XXXXXX").string();
    // mkdtemp writes the real folder name over the X's in pattern. A throw here leaves no shared
    // state changed, which matters because the destructor will not run.
    if (ec || !mkdtemp(pattern.data())) throw std::runtime_error("harness: cannot make a temporary folder");
    home_ = pattern + "/";

    // The environment too, so that code which resets FileUtils still lands in the fresh folder.
    if (const char* old = std::getenv("TWIRLGALA_HOME")) {
        // The flag tells a variable set to empty text from an unset one, and the text is copied
        // because setenv may invalidate the pointer.
        hadHome_ = true;
        savedHome_ = old;
    }
    setenv("TWIRLGALA_HOME", home_.c_str(), 1);
    FileUtils::instance().setWritablePath(home_);
    SettingsStore::instance().reset();
    SettingsStore::instance().open(home_ + "settings.json");

    auto audio = std::make_unique<RecordingAudioPlayer>();
    // The plain pointer is taken before ownership moves away; later it is compared with the
    // installed player's address.
    audio_ = audio.get();
    AudioPlayer::install(std::move(audio));
    auto urls = std::make_unique<RecordingUrlOpener>();
    urls_ = urls.get();
    UrlOpener::install(std::move(urls));

    director().reset();
    director().setAnimationInterval(1.0 / 30);
}

Harness::~Harness() {
    // Scenes go first, while the recorders and the folder still exist for anything their teardown
    // uses.
    director().reset();
    // Back to the defaults only if nobody installed other ones meanwhile.
    if (&AudioPlayer::instance() == audio_) AudioPlayer::install(nullptr);
    if (&UrlOpener::instance() == urls_) UrlOpener::install(nullptr);
    SettingsStore::instance().reset();
    if (hadHome_)
        setenv("TWIRLGALA_HOME", savedHome_.c_str(), 1);
    else
        unsetenv("TWIRLGALA_HOME");
    FileUtils::instance().setWritablePath("");
    std::error_code ec;
    std::filesystem::remove_all(home_, ec);
}

SettingsStore& Harness::settings() const {
    return SettingsStore::instance();
}

const std::vector<std::string>& Harness::soundLog() const {
    static const std::vector<std::string> none;
    // The address check comes before audio_ is used, since a replaced recorder may already be
    // destroyed. The static empty list keeps the returned reference valid.
    return &AudioPlayer::instance() == audio_ ? audio_->log() : none;
}

void Harness::clearSoundLog() {
    if (&AudioPlayer::instance() == audio_) audio_->clearLog();
}

const std::vector<std::string>& Harness::openedUrls() const {
    static const std::vector<std::string> none;
    return &UrlOpener::instance() == urls_ ? urls_->opened() : none;
}

void Harness::run(Scene* scene) {
    director().runWithScene(scene);
    stepFrames(1);
}

void Harness::stepFrames(int frames) {
    for (int i = 0; i < frames; ++i)
        director().mainLoop();
}

int Harness::framesFor(double seconds) {
    // Uses the director's current interval: at 1/30 s, 0.5 seconds is 15 frames.
    return static_cast<int>(framesForSeconds(seconds, director().getAnimationInterval()));
}

void Harness::stepSeconds(double seconds) {
    stepFrames(framesFor(seconds));
}

void Harness::touchDown(Vec2 p, int id) {
    events().dispatchTouch(TouchPhase::Began, id, p);
}
void Harness::touchMove(Vec2 p, int id) {
    events().dispatchTouch(TouchPhase::Moved, id, p);
}
void Harness::touchUp(Vec2 p, int id) {
    events().dispatchTouch(TouchPhase::Ended, id, p);
}
void Harness::touchCancel(Vec2 p, int id) {
    events().dispatchTouch(TouchPhase::Cancelled, id, p);
}

void Harness::tap(Vec2 p) {
    touchDown(p);
    touchUp(p);
}

void Harness::drag(Vec2 from, Vec2 to, int steps) {
    touchDown(from);
    for (int i = 1; i <= steps; ++i) {
        // With 8 steps t runs 0.125, 0.25 and so on to exactly 1, so the last move lands on `to`
        // before the release. With 0 steps the loop is skipped and nothing divides by zero.
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        touchMove(from + (to - from) * t);
        stepFrames(1);
    }
    touchUp(to);
}

void Harness::pressKey(KeyCode code) {
    events().dispatchKey(code, true);
    events().dispatchKey(code, false);
}

Node* Harness::find(const std::string& path) const {
    Scene* scene = director().getRunningScene();
    if (!scene) return nullptr;
    return path.empty() ? scene : scene->getChildByPath(path);
}

Vec2 Harness::centreOf(const std::string& path) const {
    Node* node = find(path);
    if (!node) return {};
    const Size s = node->getContentSize();
    // The halves are in the node's own space, so a 200 by 80 node converts its point (100, 40).
    return node->convertToWorldSpace({s.width / 2, s.height / 2});
}

bool Harness::tapNode(const std::string& path) {
    // Checked first because centreOf answers a missing node with a default point, which would be
    // tapped like a real one.
    if (!find(path)) {
        TG_LOG_ERROR("harness: no node at \"%s\"", path.c_str());
        return false;
    }
    tap(centreOf(path));
    return true;
}

} // namespace tg
