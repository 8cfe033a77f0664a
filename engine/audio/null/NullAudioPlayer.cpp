/*
 * Answers audio calls without making sound, numbering effects in turn and keeping the music state.
 */
#include "engine/audio/null/NullAudioPlayer.h"

#include <algorithm>
#include <cmath>

namespace tg {

unsigned NullAudioPlayer::playEffect(const std::string&, bool, float, float, float) {
    return nextId_++;
}

void NullAudioPlayer::playBackgroundMusic(const std::string& file, bool) {
    musicPlaying_ = !file.empty();
}

void NullAudioPlayer::setBackgroundMusicVolume(float volume) {
    // NaN is caught first because std::clamp would let it through.
    musicVolume_ = std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
}

} // namespace tg
