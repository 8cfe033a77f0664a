#pragma once
// The silent back end: plays nothing, but answers ids and keeps the music state and volume as a
// real back end would.

#include "engine/audio/AudioPlayer.h"

namespace tg {

class NullAudioPlayer : public AudioPlayer {
public:
    // Ids count up from 1.
    unsigned playEffect(const std::string& file, bool loop = false, float pitch = 1, float pan = 0,
                        float gain = 1) override;
    void pauseEffect(unsigned) override {}
    void resumeEffect(unsigned) override {}
    void stopEffect(unsigned) override {}
    void stopAllEffects() override {}

    void playBackgroundMusic(const std::string& file, bool loop = true) override;
    void stopBackgroundMusic() override { musicPlaying_ = false; }
    bool isBackgroundMusicPlaying() const override { return musicPlaying_; }
    void setBackgroundMusicVolume(float volume) override;
    float getBackgroundMusicVolume() const override { return musicVolume_; }

private:
    unsigned nextId_ = 1;
    bool musicPlaying_ = false;
    float musicVolume_ = 1;
};

} // namespace tg
