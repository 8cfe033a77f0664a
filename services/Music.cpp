/*
 * Keeps the music switch in three places that must agree: musicOn_, the stored "soundState" and
 * the player's volume. The constructor loads the switch from the store, and toggleSound() changes
 * all three and the button's picture. Effects do not look at the switch.
 */
#include "services/Music.h"

#include "common/SettingsKeys.h"
#include "engine/actions/Actions.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/storage/SettingsStore.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"

using namespace tg;

namespace {
constexpr const char* kSoundOn = "soundOn.png";
constexpr const char* kSoundOff = "soundOff.png";
AudioPlayer& audio() {
    return AudioPlayer::instance();
}
} // namespace

// The store is read in the body because musicOn_ is declared before store_ and would be
// initialised first.
Music::Music() : store_(&SettingsStore::instance()) {
    musicOn_ = store_->getBool(keys::soundState, false);
    setbackGroundMusicVolume(musicOn_ ? 1.0f : 0.0f);
}

void Music::playEffect(const std::string& file, bool loop) {
    audio().playEffect(file, loop, 1.0f, 0.0f, 1.0f);
}

void Music::stopAllEffect() {
    audio().stopAllEffects();
}

void Music::playbackGroundMusic(const std::string& file) {
    // A track asked for while the music is off is not remembered: toggleSound() changes only the
    // volume, so it takes another call to start it.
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
    soundButton_ =
        MenuItemImage::create(picture, picture, [this](Ref* sender) { menuSoundCallback(sender); });
    soundButton_->setPosition(position);
    // With the container at (0, 0), the button's position counts from the layer's origin.
    buttonContainer_ = Menu::create({soundButton_});
    buttonContainer_->setPosition(0, 0);
    layer->addChild(buttonContainer_, 2);
}

void Music::showSoundBtn() {
    // Testing the button covers the container too, as addSoundButton() sets both.
    if (!soundButton_) return;
    buttonContainer_->setVisible(true);
    buttonContainer_->setEnabled(true);
}

void Music::hideSoundBtn() {
    if (!soundButton_) return;
    buttonContainer_->setVisible(false);
    buttonContainer_->setEnabled(false);
}

// Needs the button, so addSoundButton() must have run.
void Music::toggleSound() {
    const bool gateOpen = store_->getBool(keys::touchState, true);
    soundButton_->runAction(Sequence::create(
        {EaseCubicInOut(ScaleTo::create(0.2, 0.8f)), EaseCubicInOut(ScaleTo::create(0.2, 1.0f))}));
    // With the gate shut the press ends here: the button bounces, but the switch and its picture
    // stay as they are.
    if (!gateOpen) return;
    const char* picture;
    if (musicOn_) {
        // Stored so that the next Music object, built with the next scene layer, starts with the
        // same choice.
        store_->setBool(keys::soundState, false);
        musicOn_ = false;
        setbackGroundMusicVolume(0.0f);
        picture = kSoundOff;
    } else {
        store_->setBool(keys::soundState, true);
        musicOn_ = true;
        setbackGroundMusicVolume(1.0f);
        picture = kSoundOn;
    }
    soundButton_->setNormalImage(picture);
    soundButton_->setSelectedImage(picture);
}

void Music::menuSoundCallback(Ref* sender) {
    // Without the null test, a null sender would match the null soundButton_ before
    // addSoundButton().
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
bool Music::isBackgroundMusicPlaying() const {
    return audio().isBackgroundMusicPlaying();
}
