#pragma once
// The sound service every scene layer and the level-end popup inherit: effects and speech at the
// grown-ups' corner's volumes, looped background music at its music volume and muted by volume
// only, and the sound button that flips the music and remembers the choice in "soundState".

#include "engine/base/Types.h"

#include <string>

namespace tg {
class Menu;
class MenuItemImage;
class Node;
class Ref;
class SettingsStore;
} // namespace tg

class Music {
public:
    // Reads "soundState" (false when absent) and sets the music volume to match.
    Music();

    // Plays file once (or looped) at pitch 1, centre pan, at the corner's speech or effects
    // volume (not at all at 0).
    void playEffect(const std::string& file, bool loop = false);
    // Whether file is a spoken line (it has words, so every language has its own).
    static bool isSpeech(const std::string& file);
    // The music's volume while it is on: the corner's, 0..1.
    static float musicGain();
    void stopAllEffect();
    // Starts file as looped background music, only while the music is switched on.
    void playbackGroundMusic(const std::string& file);
    // volume 0..1.
    void setbackGroundMusicVolume(float volume);

    // Makes the sound button at (x, y) design units, in a touch container added to layer at z 2.
    void addSoundButton(float x, float y, tg::Node* layer);
    void addSoundButton(tg::Vec2 position, tg::Node* layer);
    // Shows the button and lets it take touches again (nothing before addSoundButton).
    void showSoundBtn();
    // Hides the button and makes it deaf (nothing before addSoundButton).
    void hideSoundBtn();
    // The press: a bounce always; when the scene touch gate is open, the music flips.
    void toggleSound();
    // The button's press call-back: toggles only for this service's own button.
    void menuSoundCallback(tg::Ref* sender);

    // Thin pass-throughs to the audio player.
    void pauseEffect(unsigned id);
    void resumeEffect(unsigned id);
    void stopEffect(unsigned id);
    void stopBackgroundMusic();
    bool isBackgroundMusicPlaying() const;

    bool isMusicOn() const { return musicOn_; }
    tg::MenuItemImage* getSoundButton() const { return soundButton_; }

private:
    bool musicOn_ = false;
    tg::MenuItemImage* soundButton_ = nullptr; // owned by the scene tree
    tg::Menu* buttonContainer_ = nullptr;      // owned by the scene tree
    tg::SettingsStore* store_;
};
