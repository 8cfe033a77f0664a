#pragma once
// The audio interface: short effects and one background music stream. The installed back end
// answers AudioPlayer::instance(); until one is installed it is the null back end (silent, but
// it keeps the music state and volume so callers see consistent answers). Main thread only.
//
// Files are names looked up through FileUtils ("sounds/click.mp3").

#include <memory>
#include <string>

namespace tg {

class AudioPlayer {
public:
    virtual ~AudioPlayer() = default;

    static AudioPlayer& instance();
    // Takes ownership; nullptr goes back to the null back end. The previous back end is destroyed.
    static void install(std::unique_ptr<AudioPlayer> player);

    // Plays an effect; pitch 1 = as recorded, pan -1 (left) .. 1 (right), gain 0..1.
    // Answers the id that names it in the calls below (0: could not play).
    virtual unsigned playEffect(const std::string& file, bool loop = false, float pitch = 1, float pan = 0,
                                float gain = 1) = 0;
    // Unknown or finished ids are ignored.
    virtual void pauseEffect(unsigned id) = 0;
    virtual void resumeEffect(unsigned id) = 0;
    virtual void stopEffect(unsigned id) = 0;
    virtual void stopAllEffects() = 0;

    // Replaces the music that plays, if any.
    virtual void playBackgroundMusic(const std::string& file, bool loop = true) = 0;
    virtual void stopBackgroundMusic() = 0;
    virtual bool isBackgroundMusicPlaying() const = 0;
    // 0..1 (clamped); kept across music changes; 1 at start.
    virtual void setBackgroundMusicVolume(float volume) = 0;
    virtual float getBackgroundMusicVolume() const = 0;

    // The whole mix held while the app is away (a minimised window) and given back as it was:
    // what the game had paused itself stays paused. Sounds started while held start held.
    virtual void pauseAll() {}
    virtual void resumeAll() {}

    // Why the mix is held: the app is away, a video stand-in plays its own sound. The mix is
    // held (pauseAll) while any reason is on and given back (resumeAll) when the last one goes.
    enum class Hold : unsigned { Away = 1, Video = 2 };
    void hold(Hold why, bool on);
    bool isHeld() const { return holds_ != 0; }

protected:
    AudioPlayer() = default;

private:
    unsigned holds_ = 0;
};

} // namespace tg
