// The SDL2_mixer back end on SDL's dummy audio driver: real mixing, no sound device.

#include "engine/audio/sdl/SdlAudioPlayer.h"
#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"

#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <vector>
#include <unistd.h>

namespace tg {
namespace {

namespace fs = std::filesystem;

// A mono 16-bit WAV of a sine tone.
void writeTone(const fs::path& path, double seconds) {
    // Two seconds at this rate are 44100 samples, 88200 bytes of sound.
    const int rate = 22050;
    const auto samples = static_cast<std::uint32_t>(rate * seconds);
    std::ofstream out(path, std::ios::binary);
    // The value's bytes are written as they lie in memory. WAV is little-endian, so this matches
    // the format on a little-endian machine.
    const auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    const auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    // The size counts all that follows it: 4 bytes for "WAVE", 24 for the format chunk and 8 for
    // the data chunk's head make 36, plus two bytes a sample.
    out.write("RIFF", 4), u32(36 + samples * 2), out.write("WAVE", 4);
    // A 16-byte chunk: PCM, one channel, the rate, bytes a second, bytes a sample frame, bits a
    // sample. The rate times two and the 2 follow from mono 16-bit and must change with it.
    out.write("fmt ", 4), u32(16), u16(1), u16(1), u32(rate), u32(rate * 2), u16(2), u16(16);
    out.write("data", 4), u32(samples * 2);
    // The peak of 8000 stays well inside 16 bits. The cast goes through a signed type first, since
    // turning a negative double straight into an unsigned one is undefined.
    for (std::uint32_t i = 0; i < samples; ++i)
        u16(static_cast<std::uint16_t>(static_cast<std::int16_t>(8000 * std::sin(i * 0.05))));
}

// Each test gets a freshly opened player and a folder holding one tone. If the player does not
// open, the assertion in the set-up keeps the test's body from running on a null pointer.
class SdlAudio : public ::testing::Test {
protected:
    void SetUp() override {
        // Must come before open(), as SDL picks its driver when audio starts. The 1 replaces a
        // value already set.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        // The process id keeps test programs running side by side out of each other's folder.
        dir_ = fs::temp_directory_path() / ("tg-sdl-audio-" + std::to_string(::getpid()));
        fs::create_directories(dir_ / "sounds");
        // Long enough that an effect played without looping is still sounding when a test asks
        // about it.
        writeTone(dir_ / "sounds" / "tone.wav", 2.0);
        FileUtils::instance().reset();
        FileUtils::instance().setDefaultRoot(dir_.string());
        player_ = SdlAudioPlayer::open();
        ASSERT_TRUE(player_) << "the dummy audio driver should always open";
    }
    void TearDown() override {
        // The player closes before its files are deleted, as music may still be playing from them.
        player_.reset();
        FileUtils::instance().reset();
        fs::remove_all(dir_);
    }

    fs::path dir_;
    std::unique_ptr<SdlAudioPlayer> player_;
};

TEST_F(SdlAudio, EffectsAreControlledByTheirIds) {
    const unsigned a = player_->playEffect("sounds/tone.wav", true, 1, -1, 0.5f);
    const unsigned b = player_->playEffect("sounds/tone.wav", false, 1, 1, 1);
    ASSERT_NE(a, 0u);
    ASSERT_NE(b, 0u);
    EXPECT_NE(a, b);
    EXPECT_TRUE(player_->isEffectPlaying(a));

    player_->pauseEffect(a);
    EXPECT_TRUE(player_->isEffectPlaying(a)); // paused, not gone
    player_->resumeEffect(a);
    player_->stopEffect(a);
    EXPECT_FALSE(player_->isEffectPlaying(a));
    EXPECT_TRUE(player_->isEffectPlaying(b));

    // A stopped id stays dead even when its channel plays something new.
    const unsigned c = player_->playEffect("sounds/tone.wav", true);
    // The new effect may sit on the channel the first one had. A stop that went by channel and not
    // by id would silence it.
    player_->stopEffect(a);
    EXPECT_TRUE(player_->isEffectPlaying(c));

    // Zero is the answer for a failed play, and the other number was not handed out here; stopping
    // either must do nothing.
    player_->stopEffect(0);
    player_->stopEffect(123456);
    player_->stopAllEffects();
    EXPECT_FALSE(player_->isEffectPlaying(b));
    EXPECT_FALSE(player_->isEffectPlaying(c));
}

// A minimised window: everything is held, and given back as it was.
TEST_F(SdlAudio, PauseAllHoldsTheMixAndGivesItBackAsItWas) {
    const unsigned playing = player_->playEffect("sounds/tone.wav", true);
    const unsigned pausedByTheGame = player_->playEffect("sounds/tone.wav", true);
    player_->pauseEffect(pausedByTheGame);
    player_->playBackgroundMusic("sounds/tone.wav");
    ASSERT_TRUE(player_->isBackgroundMusicPlaying());

    player_->pauseAll();
    player_->pauseAll(); // twice is once
    EXPECT_TRUE(player_->isEffectPaused(playing));
    EXPECT_TRUE(Mix_PausedMusic());
    // The hold also covers what starts during it: the effect gets its id but waits for resumeAll.
    const unsigned startedWhileHeld = player_->playEffect("sounds/tone.wav", true);
    EXPECT_TRUE(player_->isEffectPaused(startedWhileHeld));

    player_->resumeAll();
    EXPECT_FALSE(player_->isEffectPaused(playing));
    EXPECT_FALSE(player_->isEffectPaused(startedWhileHeld));
    EXPECT_TRUE(player_->isEffectPaused(pausedByTheGame));
    EXPECT_FALSE(Mix_PausedMusic());
    // A second resume must not free the effect the game paused itself.
    player_->resumeAll();
    EXPECT_TRUE(player_->isEffectPaused(pausedByTheGame));
}

// Every channel busy: the first and the last are held like the rest.
TEST_F(SdlAudio, PauseAllHoldsEveryBusyChannel) {
    // With -1 the call only reports the number of channels and changes nothing.
    const int channels = Mix_AllocateChannels(-1);
    // With more than two, ids[1] below is neither the first nor the last.
    ASSERT_GT(channels, 2);
    std::vector<unsigned> ids;
    for (int i = 0; i < channels; ++i)
        ids.push_back(player_->playEffect("sounds/tone.wav", true));
    ASSERT_EQ(Mix_AllocateChannels(-1), channels) << "no channel was added: every one is busy";
    const unsigned pausedByTheGame = ids[1];
    player_->pauseEffect(pausedByTheGame);

    player_->pauseAll();
    // Asked with -1, SDL_mixer counts all paused channels, including the one the game paused
    // before.
    EXPECT_EQ(Mix_Paused(-1), channels);
    for (std::size_t i = 0; i < ids.size(); ++i)
        EXPECT_TRUE(player_->isEffectPaused(ids[i])) << "effect " << i << " of " << channels;

    player_->resumeAll();
    EXPECT_EQ(Mix_Paused(-1), 1);
    for (std::size_t i = 0; i < ids.size(); ++i) {
        EXPECT_TRUE(player_->isEffectPlaying(ids[i])) << "effect " << i;
        EXPECT_EQ(player_->isEffectPaused(ids[i]), ids[i] == pausedByTheGame) << "effect " << i;
    }
}

TEST_F(SdlAudio, MoreEffectsThanChannelsStillPlay) {
    std::set<unsigned> ids;
    for (int i = 0; i < 40; ++i)
        ids.insert(player_->playEffect("sounds/tone.wav", true));
    // The set drops duplicates, so 40 entries mean 40 different ids; the next check makes sure
    // that none of them is the zero of a failed play.
    EXPECT_EQ(ids.size(), 40u);
    EXPECT_EQ(ids.count(0u), 0u);
}

TEST_F(SdlAudio, MissingFilesAnswerZeroAndLogOnce) {
    int lines = 0;
    setLogSink([&](LogLevel, const std::string&) { ++lines; });
    EXPECT_EQ(player_->playEffect("sounds/none.mp3"), 0u);
    EXPECT_EQ(player_->playEffect("sounds/none.mp3"), 0u);
    // The sink counts into a local variable, so it is removed before that goes out of scope.
    setLogSink({});
    EXPECT_EQ(lines, 1);
}

TEST_F(SdlAudio, MusicLoopsStopsAndKeepsItsVolume) {
    // Set before any music plays, and still in force once it does.
    player_->setBackgroundMusicVolume(0.25f);
    player_->playBackgroundMusic("sounds/tone.wav");
    EXPECT_TRUE(player_->isBackgroundMusicPlaying());
    EXPECT_FLOAT_EQ(player_->getBackgroundMusicVolume(), 0.25f);
    player_->stopBackgroundMusic();
    EXPECT_FALSE(player_->isBackgroundMusicPlaying());

    // Volumes outside 0 to 1 are cut to the nearer end.
    player_->setBackgroundMusicVolume(3);
    EXPECT_FLOAT_EQ(player_->getBackgroundMusicVolume(), 1);
    player_->setBackgroundMusicVolume(-1);
    EXPECT_FLOAT_EQ(player_->getBackgroundMusicVolume(), 0);

    player_->playBackgroundMusic("sounds/none.mp3");
    EXPECT_FALSE(player_->isBackgroundMusicPlaying());
}

} // namespace
} // namespace tg

namespace tg {
namespace {

// Stands outside the fixture, whose set-up demands that a player opens. The driver name it leaves
// in the environment does no harm there, as that set-up writes its own each time.
TEST(SdlAudioDevice, NoDeviceAnswersNullWithOneLine) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    int lines = 0;
    setLogSink([&](LogLevel, const std::string&) { ++lines; });
    EXPECT_EQ(SdlAudioPlayer::open(), nullptr);
    setLogSink({});
    EXPECT_EQ(lines, 1);
}

} // namespace
} // namespace tg
