/*
 * Each command is first written to log_ as one line of text and, where the null back end keeps
 * state for it, then handed to that base class. Ids and music state therefore come from the base
 * alone, while the log shows what was asked for. The per-effect pause, resume and stop commands
 * and the pause-all pair end at the log.
 */
#include "engine/audio/recording/RecordingAudioPlayer.h"

#include <cstdio>

namespace tg {

namespace {
// Shortest readable form: 1, 0.5, -0.25.
std::string number(float value) {
    char buffer[32];
    // %g drops trailing zeros and keeps six significant digits, so 0.1f, slightly off once widened
    // to double, still logs as 0.1.
    std::snprintf(buffer, sizeof buffer, "%g", static_cast<double>(value));
    return buffer;
}
} // namespace

unsigned RecordingAudioPlayer::playEffect(const std::string& file, bool loop, float pitch, float pan,
                                          float gain) {
    log_.push_back("playEffect " + file + " loop=" + (loop ? "1" : "0") + " pitch=" + number(pitch) +
                   " pan=" + number(pan) + " gain=" + number(gain));
    // The log line carries no id; the caller gets it from the base's counter.
    return NullAudioPlayer::playEffect(file, loop, pitch, pan, gain);
}

void RecordingAudioPlayer::pauseEffect(unsigned id) {
    log_.push_back("pauseEffect " + std::to_string(id));
}
void RecordingAudioPlayer::resumeEffect(unsigned id) {
    log_.push_back("resumeEffect " + std::to_string(id));
}
void RecordingAudioPlayer::stopEffect(unsigned id) {
    log_.push_back("stopEffect " + std::to_string(id));
}
void RecordingAudioPlayer::stopAllEffects() {
    log_.push_back("stopAllEffects");
}
void RecordingAudioPlayer::pauseAll() {
    log_.push_back("pauseAll");
}
void RecordingAudioPlayer::resumeAll() {
    log_.push_back("resumeAll");
}

void RecordingAudioPlayer::playBackgroundMusic(const std::string& file, bool loop) {
    log_.push_back("playBackgroundMusic " + file + " loop=" + (loop ? "1" : "0"));
    NullAudioPlayer::playBackgroundMusic(file, loop);
}

void RecordingAudioPlayer::stopBackgroundMusic() {
    log_.push_back("stopBackgroundMusic");
    NullAudioPlayer::stopBackgroundMusic();
}

void RecordingAudioPlayer::setBackgroundMusicVolume(float volume) {
    log_.push_back("setBackgroundMusicVolume " + number(volume));
    NullAudioPlayer::setBackgroundMusicVolume(volume);
}

} // namespace tg
