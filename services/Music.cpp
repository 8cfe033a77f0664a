/*
 * Drives the shared audio player under two separate rules. An effect's volume is worked out at
 * each play, from the corner's speech or effects setting as isSpeech() decides, while music
 * follows the on/off flag and its own volume. The flag is read from the store once, at
 * construction, and kept per object, so a flip by one object is not seen by others already built.
 * The sound button made by addSoundButton() reports its press to menuSoundCallback(), which leads
 * to toggleSound().
 */
#include "services/Music.h"

#include "common/SettingsKeys.h"
#include "engine/actions/Actions.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/files/AssetIndex.h"
#include "engine/files/FileUtils.h"
#include "engine/storage/SettingsStore.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/TouchTarget.h"
#include "services/CornerSettings.h"

#include <map>
#include <set>

using namespace tg;

namespace {
constexpr const char* kSoundOn = "soundOn.png";
constexpr const char* kSoundOff = "soundOff.png";
AudioPlayer& audio() {
    return AudioPlayer::instance();
}
} // namespace

Music::Music() : store_(&SettingsStore::instance()) {
    musicOn_ = store_->getBool(keys::soundState, false);
    // The player is shared, so building any object of this class sets the volume of music already
    // playing.
    setbackGroundMusicVolume(musicOn_ ? musicGain() : 0.0f);
}

// Read afresh at each call, but a changed setting is heard only once the result is passed to
// setbackGroundMusicVolume().
float Music::musicGain() {
    return CornerSettings::gain(CornerSettings::current().musicVolume);
}

bool Music::isSpeech(const std::string& file) {
    // A sound with words is one each language has its own copy of, which the asset tree's index
    // lists. Read from the index, not by looking for another language's copy: where the tree
    // comes in parts (the web page), that look would fetch the other language's words.
    static const std::set<std::string> worded = [] {
        AssetIndex index;
        std::string why;
        AssetIndex::read(FileUtils::instance().getDefaultRoot(), index, why);
        return std::set<std::string>(index.worded.begin(), index.worded.end());
    }();
    static std::map<std::string, bool> known;
    // Answers are kept by file name for the rest of the run, so the path search below happens once
    // for each name.
    auto [it, added] = known.try_emplace(file, false);
    if (added) {
        const FileUtils& files = FileUtils::instance();
        std::string path = files.fullPathForFilename(file);
        const std::string& root = files.getDefaultRoot();
        // The root must go first, as the language folder is matched at the start of what remains:
        // with root "a/" and folder "de/", "a/de/x.mp3" becomes "x.mp3", the form looked up in the
        // set.
        if (path.rfind(root, 0) == 0) path.erase(0, root.size());
        if (const std::string& in = files.getLanguageFolder(); !in.empty() && path.rfind(in, 0) == 0)
            path.erase(0, in.size());
        it->second = worded.count(path) > 0;
    }
    return it->second;
}

void Music::playEffect(const std::string& file, bool loop) {
    // Speech and the other effects each at the corner's volume; 0 is silent, not played at all.
    const CornerSettings corner = CornerSettings::current();
    // musicOn_ plays no part here: effects and speech still sound when the button has switched the
    // music off.
    const int volume = isSpeech(file) ? corner.speechVolume : corner.effectsVolume;
    if (volume <= 0) return;
    audio().playEffect(file, loop, 1.0f, 0.0f, CornerSettings::gain(volume));
}

void Music::stopAllEffect() {
    audio().stopAllEffects();
}

void Music::playbackGroundMusic(const std::string& file) {
    // While the music is off, the file is neither started nor remembered. Switching on later only
    // raises the volume, so a track skipped here needs another call.
    if (musicOn_) audio().playBackgroundMusic(file, true);
}

void Music::setbackGroundMusicVolume(float volume) {
    audio().setBackgroundMusicVolume(volume);
}

void Music::addSoundButton(float x, float y, Node* layer) {
    addSoundButton(Vec2{x, y}, layer);
}

void Music::addSoundButton(Vec2 position, Node* layer) {
    const char* picture = musicOn_ ? kSoundOn : kSoundOff;
    // The call-back holds a bare pointer to this object, which must therefore outlive the button's
    // last press.
    soundButton_ =
        MenuItemImage::create(picture, picture, [this](Ref* sender) { menuSoundCallback(sender); });
    soundButton_->setPosition(position);
    // Named so that scripts and tests reach it: "<layer>/soundMenu/sound".
    soundButton_->setName("sound");
    buttonContainer_ = Menu::create({soundButton_});
    buttonContainer_->setName("soundMenu");
    buttonContainer_->setPosition(0, 0);
    layer->addChild(buttonContainer_, 2);
    fitTarget(soundButton_);
}

void Music::showSoundBtn() {
    // The button and its container are made together, so this one check covers both.
    if (!soundButton_) return;
    buttonContainer_->setVisible(true);
    buttonContainer_->setEnabled(true);
}

void Music::hideSoundBtn() {
    if (!soundButton_) return;
    buttonContainer_->setVisible(false);
    buttonContainer_->setEnabled(false);
}

void Music::toggleSound() {
    const bool gateOpen = store_->getBool(keys::touchState, true);
    // The bounce returns to the fitted scale, not to 1: a button fitted at 1.5 shrinks to 1.2 and
    // grows back, 0.2 s each way. The button must already exist here.
    const float scale = fittedScale(soundButton_);
    soundButton_->runAction(Sequence::create(
        {EaseCubicInOut(ScaleTo::create(0.2, 0.8f * scale)), EaseCubicInOut(ScaleTo::create(0.2, scale))}));
    if (!gateOpen) return;
    const char* picture;
    if (musicOn_) {
        store_->setBool(keys::soundState, false);
        musicOn_ = false;
        setbackGroundMusicVolume(0.0f);
        picture = kSoundOff;
    } else {
        store_->setBool(keys::soundState, true);
        musicOn_ = true;
        // A corner setting of 40 gives 0.4. At 0 the music stays silent although the switch is on.
        setbackGroundMusicVolume(musicGain());
        picture = kSoundOn;
    }
    // Both pictures change, or a press would still show the old state.
    soundButton_->setNormalImage(picture);
    soundButton_->setSelectedImage(picture);
}

void Music::menuSoundCallback(Ref* sender) {
    // Before a button is made soundButton_ is null, so without the first test a null sender would
    // match it.
    if (sender && sender == soundButton_) toggleSound();
}

void Music::pauseEffect(unsigned id) {
    audio().pauseEffect(id);
}
void Music::resumeEffect(unsigned id) {
    audio().resumeEffect(id);
}
void Music::stopEffect(unsigned id) {
    audio().stopEffect(id);
}
void Music::stopBackgroundMusic() {
    audio().stopBackgroundMusic();
}
// Tells whether the player has a track running, not whether the switch is on; isMusicOn() answers
// that.
bool Music::isBackgroundMusicPlaying() const {
    return audio().isBackgroundMusicPlaying();
}
