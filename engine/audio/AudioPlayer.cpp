/*
 * Keeps the one installed player in a function-local static and turns the set of hold reasons into
 * single pause and resume calls.
 */
#include "engine/audio/AudioPlayer.h"

#include "engine/audio/null/NullAudioPlayer.h"

namespace tg {

namespace {
std::unique_ptr<AudioPlayer>& installed() {
    static std::unique_ptr<AudioPlayer> player = std::make_unique<NullAudioPlayer>();
    return player;
}
} // namespace

AudioPlayer& AudioPlayer::instance() {
    return *installed();
}

void AudioPlayer::install(std::unique_ptr<AudioPlayer> player) {
    installed() = player ? std::move(player) : std::make_unique<NullAudioPlayer>();
}

void AudioPlayer::hold(Hold why, bool on) {
    const unsigned before = holds_;
    holds_ = on ? holds_ | static_cast<unsigned>(why) : holds_ & ~static_cast<unsigned>(why);
    // Only the first reason on and the last one off act: adding Video to Away takes holds_ from 1
    // to 3 and calls nothing.
    if (!before && holds_) pauseAll();
    if (before && !holds_) resumeAll();
}

} // namespace tg
