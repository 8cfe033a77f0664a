#pragma once
// Real sound through SDL2_mixer: effects on mixer channels, each play answered with an id that
// stays valid until its channel is reused; one looped background music stream.
//
// Pitch is not supported by the mixer and is ignored; pan (-1 left .. 1 right) and gain (0..1)
// are applied per channel. Decoded effects are kept by full path for the life of the player.

#include "engine/audio/AudioPlayer.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace tg {

class SdlAudioPlayer : public AudioPlayer {
public:
    // Opens the default audio device; nullptr (with the reason logged) when none opens.
    static std::unique_ptr<SdlAudioPlayer> open();
    ~SdlAudioPlayer() override;
    SdlAudioPlayer(const SdlAudioPlayer&) = delete;
    SdlAudioPlayer& operator=(const SdlAudioPlayer&) = delete;

    // 0 when the file cannot be played (logged once per file).
    unsigned playEffect(const std::string& file, bool loop = false, float pitch = 1, float pan = 0,
                        float gain = 1) override;
    void pauseEffect(unsigned id) override;
    void resumeEffect(unsigned id) override;
    void stopEffect(unsigned id) override;
    void stopAllEffects() override;

    void playBackgroundMusic(const std::string& file, bool loop = true) override;
    void stopBackgroundMusic() override;
    bool isBackgroundMusicPlaying() const override;
    // 0..1, clamped; kept across music changes.
    void setBackgroundMusicVolume(float volume) override;
    float getBackgroundMusicVolume() const override;
    void pauseAll() override;
    void resumeAll() override;

    // Whether the effect with this id is still sounding (or paused).
    bool isEffectPlaying(unsigned id) const;
    bool isEffectPaused(unsigned id) const;

private:
    SdlAudioPlayer() = default;
    // The mixer channel that plays id, or -1.
    int channelOf(unsigned id) const;
    Mix_Chunk* chunkFor(const std::string& file);

    std::map<std::string, Mix_Chunk*> chunks_; // by full path; nullptr: known to be unplayable
    std::vector<unsigned> channelIds_;         // id of what each channel plays (0: none)
    unsigned nextId_ = 1;
    Mix_Music* music_ = nullptr;
    float musicVolume_ = 1;
    bool subsystemStarted_ = false;
    bool allPaused_ = false;
    std::vector<int> heldChannels_; // paused by pauseAll, resumed by resumeAll
    bool musicHeld_ = false;
};

} // namespace tg
