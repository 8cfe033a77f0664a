/*
 * Turns effect and music commands into SDL_mixer calls. A player comes from open(), which starts
 * SDL audio if needed, opens the device and sizes channelIds_, the table that ties each mixer
 * channel to the id last played on it. playEffect fetches a decoded chunk, finds a channel and
 * writes the new id there; the per-effect calls go back from id to channel through channelOf.
 * pauseAll notes what it silenced so that resumeAll can restart it, and sounds begun in between
 * join that held set.
 */
#include "engine/audio/sdl/SdlAudioPlayer.h"

#include "engine/base/Log.h"
#include "engine/base/SystemLibraryCall.h"
#include "engine/files/FileUtils.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>

namespace tg {

namespace {
constexpr int kFirstChannels = 16;
constexpr int kMaxChannels = 64;

int mixerVolume(float v) {
    // Adding a half before the cut rounds to nearest. With MIX_MAX_VOLUME at 128, 0.3 gives 38.4 +
    // 0.5, cut to 38; 2 is clamped first and gives 128.
    return static_cast<int>(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f);
}
} // namespace

std::unique_ptr<SdlAudioPlayer> SdlAudioPlayer::open() {
    // Owned from the start, so each early return below runs the destructor, which undoes what was
    // begun so far.
    std::unique_ptr<SdlAudioPlayer> player(new SdlAudioPlayer());
    // When SDL audio is already running, subsystemStarted_ stays false and the destructor leaves
    // it running.
    if (!SDL_WasInit(SDL_INIT_AUDIO)) {
        const bool started = [] {
            SystemLibraryCall call;
            return SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
        }();
        if (!started) {
            TG_LOG_WARN("audio: no audio system (%s); the game plays silently", SDL_GetError());
            return nullptr;
        }
        player->subsystemStarted_ = true;
    }
    const bool opened = [] {
        SystemLibraryCall call;
        Mix_Init(MIX_INIT_MP3 | MIX_INIT_OGG);
        // 44.1 kHz stereo in buffers of 1024 frames, about 23 ms of sound each.
        return Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) == 0;
    }();
    if (!opened) {
        TG_LOG_WARN("audio: no audio device (%s); the game plays silently", Mix_GetError());
        return nullptr; // the destructor gives the subsystem back
    }
    // A non-empty table also tells the destructor that the device was opened.
    player->channelIds_.assign(static_cast<std::size_t>(Mix_AllocateChannels(kFirstChannels)), 0);
    Mix_VolumeMusic(mixerVolume(player->musicVolume_));
    return player;
}

SdlAudioPlayer::~SdlAudioPlayer() {
    // Sounds are halted before their data is freed, and the device closes after the chunks are
    // gone. With an empty table no device opened, so both steps are skipped.
    if (!channelIds_.empty()) {
        Mix_HaltChannel(-1);
        Mix_HaltMusic();
    }
    if (music_) Mix_FreeMusic(music_);
    for (auto& [path, chunk] : chunks_)
        if (chunk) Mix_FreeChunk(chunk);
    if (!channelIds_.empty()) Mix_CloseAudio();
    Mix_Quit();
    if (subsystemStarted_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlAudioPlayer::chunkFor(const std::string& file) {
    const std::string path = FileUtils::instance().fullPathForFilename(file);
    // A name that resolves to no path is cached under the name itself, so a repeated miss finds
    // its nullptr entry below and is not logged again.
    const std::string key = path.empty() ? file : path;
    if (auto it = chunks_.find(key); it != chunks_.end()) return it->second;
    Mix_Chunk* chunk = path.empty() ? nullptr : Mix_LoadWAV(path.c_str());
    if (!chunk) {
        if (path.empty())
            TG_LOG_WARN("audio: no sound file \"%s\" in the search folders", file.c_str());
        else
            TG_LOG_WARN("audio: cannot decode %s (%s)", path.c_str(), Mix_GetError());
    }
    chunks_[key] = chunk;
    return chunk;
}

unsigned SdlAudioPlayer::playEffect(const std::string& file, bool loop, float pitch, float pan, float gain) {
    (void)pitch;
    Mix_Chunk* chunk = chunkFor(file);
    if (!chunk) return 0;
    // Channel -1 asks for any free one. The last argument counts repeats: -1 loops without end, 0
    // plays once.
    int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    // The table doubles from 16 to 32 to 64 channels; once 64 are busy, a further play answers 0.
    if (channel < 0 && static_cast<int>(channelIds_.size()) < kMaxChannels) {
        // Every channel busy: grow the mixer instead of cutting a sound short.
        channelIds_.resize(static_cast<std::size_t>(Mix_AllocateChannels(
                               std::min<int>(kMaxChannels, static_cast<int>(channelIds_.size()) * 2))),
                           0);
        channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    }
    // The upper bound keeps the index into channelIds_ below in range.
    if (channel < 0 || channel >= static_cast<int>(channelIds_.size())) {
        TG_LOG_WARN("audio: no free channel for %s", file.c_str());
        return 0;
    }
    // Reset what a previous sound on this channel left behind.
    Mix_Volume(channel, mixerVolume(gain));
    const float p = std::clamp(pan, -1.0f, 1.0f);
    // Panning only lowers the far side: pan 0 gives 255 and 255, 0.5 gives left 127 and right 255,
    // -1 gives 255 and 0.
    Mix_SetPanning(channel, static_cast<Uint8>(255 * std::min(1.0f, 1 - p)),
                   static_cast<Uint8>(255 * std::min(1.0f, 1 + p)));
    const unsigned id = nextId_++;
    if (nextId_ == 0) nextId_ = 1; // 0 is "no effect"
    channelIds_[static_cast<std::size_t>(channel)] = id;
    // A sound started during pauseAll gets its id and channel now but waits there for resumeAll.
    if (allPaused_) {
        Mix_Pause(channel);
        heldChannels_.push_back(channel);
    }
    return id;
}

int SdlAudioPlayer::channelOf(unsigned id) const {
    // 0 marks an empty slot, so a search for it would match a channel that plays nothing.
    if (id == 0) return -1;
    const auto it = std::find(channelIds_.begin(), channelIds_.end(), id);
    if (it == channelIds_.end()) return -1;
    const int channel = static_cast<int>(it - channelIds_.begin());
    // A channel that finished on its own still holds the old id until it is reused.
    return (Mix_Playing(channel) || Mix_Paused(channel)) ? channel : -1;
}

bool SdlAudioPlayer::isEffectPlaying(unsigned id) const {
    return channelOf(id) >= 0;
}

bool SdlAudioPlayer::isEffectPaused(unsigned id) const {
    const int channel = channelOf(id);
    return channel >= 0 && Mix_Paused(channel);
}

void SdlAudioPlayer::pauseAll() {
    // A second pass would find everything paused already and empty the held list, leaving
    // resumeAll nothing to restart.
    if (allPaused_) return;
    allPaused_ = true;
    heldChannels_.clear();
    // Mix_Playing is also true for a paused channel; the second test leaves out effects paused one
    // by one, which then stay paused after resumeAll.
    for (int c = 0; c < static_cast<int>(channelIds_.size()); ++c)
        if (Mix_Playing(c) && !Mix_Paused(c)) {
            Mix_Pause(c);
            heldChannels_.push_back(c);
        }
    musicHeld_ = music_ && Mix_PlayingMusic() && !Mix_PausedMusic();
    if (musicHeld_) Mix_PauseMusic();
}

void SdlAudioPlayer::resumeAll() {
    if (!allPaused_) return;
    allPaused_ = false;
    for (int c : heldChannels_)
        Mix_Resume(c);
    heldChannels_.clear();
    // stopBackgroundMusic leaves musicHeld_ set, so music_ is tested too.
    if (musicHeld_ && music_) Mix_ResumeMusic();
    musicHeld_ = false;
}

void SdlAudioPlayer::pauseEffect(unsigned id) {
    if (const int c = channelOf(id); c >= 0) Mix_Pause(c);
}

void SdlAudioPlayer::resumeEffect(unsigned id) {
    if (const int c = channelOf(id); c >= 0) Mix_Resume(c);
}

void SdlAudioPlayer::stopEffect(unsigned id) {
    if (const int c = channelOf(id); c >= 0) {
        Mix_HaltChannel(c);
        channelIds_[static_cast<std::size_t>(c)] = 0;
    }
}

void SdlAudioPlayer::stopAllEffects() {
    Mix_HaltChannel(-1);
    std::fill(channelIds_.begin(), channelIds_.end(), 0);
}

void SdlAudioPlayer::playBackgroundMusic(const std::string& file, bool loop) {
    // The old track ends even when the new file turns out to be missing or undecodable.
    stopBackgroundMusic();
    const std::string path = FileUtils::instance().fullPathForFilename(file);
    if (path.empty()) {
        TG_LOG_WARN("audio: no music file \"%s\" in the search folders", file.c_str());
        return;
    }
    music_ = Mix_LoadMUS(path.c_str());
    if (!music_) {
        TG_LOG_WARN("audio: cannot decode %s (%s)", path.c_str(), Mix_GetError());
        return;
    }
    Mix_VolumeMusic(mixerVolume(musicVolume_));
    // Here the count is of plays, not repeats: 1 plays the track once.
    if (Mix_PlayMusic(music_, loop ? -1 : 1) != 0)
        TG_LOG_WARN("audio: cannot play %s (%s)", path.c_str(), Mix_GetError());
    else if (allPaused_) {
        Mix_PauseMusic();
        musicHeld_ = true;
    }
}

void SdlAudioPlayer::stopBackgroundMusic() {
    if (!music_) return;
    Mix_HaltMusic();
    Mix_FreeMusic(music_);
    music_ = nullptr;
}

bool SdlAudioPlayer::isBackgroundMusicPlaying() const {
    // Mix_PlayingMusic stays true while music is paused, so a track held by pauseAll still counts
    // as playing.
    return music_ && Mix_PlayingMusic();
}

void SdlAudioPlayer::setBackgroundMusicVolume(float volume) {
    musicVolume_ = std::clamp(volume, 0.0f, 1.0f);
    Mix_VolumeMusic(mixerVolume(musicVolume_));
}

float SdlAudioPlayer::getBackgroundMusicVolume() const {
    return musicVolume_;
}

} // namespace tg
