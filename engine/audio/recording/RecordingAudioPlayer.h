#pragma once
// The back end of tests and headless runs: silent like the null back end (same ids, music state
// and volume), and it logs every command in the order it was given, one line each:
//   playEffect sounds/click.mp3 loop=0 pitch=1 pan=0 gain=1
//   pauseEffect 3 | resumeEffect 3 | stopEffect 3 | stopAllEffects
//   playBackgroundMusic sounds/bg.mp3 loop=1 | stopBackgroundMusic | setBackgroundMusicVolume 0.5
// The two queries (is-playing, volume) change nothing and are not logged.

#include "engine/audio/null/NullAudioPlayer.h"

#include <string>
#include <vector>

namespace tg {

class RecordingAudioPlayer : public NullAudioPlayer {
public:
    unsigned playEffect(const std::string& file, bool loop = false, float pitch = 1, float pan = 0,
                        float gain = 1) override;
    void pauseEffect(unsigned id) override;
    void resumeEffect(unsigned id) override;
    void stopEffect(unsigned id) override;
    void stopAllEffects() override;

    void playBackgroundMusic(const std::string& file, bool loop = true) override;
    void stopBackgroundMusic() override;
    // Logs the value as given, before clamping.
    void setBackgroundMusicVolume(float volume) override;
    void pauseAll() override;
    void resumeAll() override;

    const std::vector<std::string>& log() const { return log_; }
    void clearLog() { log_.clear(); }

private:
    std::vector<std::string> log_;
};

} // namespace tg
