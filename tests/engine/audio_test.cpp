// The audio interface: the null back end by default and the recording back end's log.
#include "engine/audio/AudioPlayer.h"
#include "engine/audio/recording/RecordingAudioPlayer.h"
#include "tests/harness/Harness.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

using namespace tg;

namespace {

// Building the Harness swaps in the recording back end, so the reference below is taken after it;
// fetched earlier, it would name another player.
TEST(Audio, TheRecordingBackEndLogsEveryCommandInOrder) {
    Harness h;
    AudioPlayer& audio = AudioPlayer::instance();
    // Effect ids start at 1 and rise by one per play; the pause, resume and stop calls below pass
    // these ids back.
    EXPECT_EQ(audio.playEffect("sounds/click.mp3"), 1u);
    EXPECT_EQ(audio.playEffect("sounds/water.mp3", true, 1.5f, -0.25f, 0.5f), 2u);
    audio.pauseEffect(2);
    audio.resumeEffect(2);
    audio.stopEffect(1);
    audio.stopAllEffects();
    // Queries leave no trace: neither this call nor getBackgroundMusicVolume shows up in the
    // expected log.
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
    audio.playBackgroundMusic("sounds/bg.mp3");
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());
    // Starting a second track without stopping the first logs no implied stop.
    audio.playBackgroundMusic("sounds/menu.mp3", false);
    audio.setBackgroundMusicVolume(0);
    audio.stopBackgroundMusic();
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
    EXPECT_EQ(audio.getBackgroundMusicVolume(), 0);

    EXPECT_EQ(h.soundLog(), (std::vector<std::string>{
                                "playEffect sounds/click.mp3 loop=0 pitch=1 pan=0 gain=1",
                                "playEffect sounds/water.mp3 loop=1 pitch=1.5 pan=-0.25 gain=0.5",
                                "pauseEffect 2",
                                "resumeEffect 2",
                                "stopEffect 1",
                                "stopAllEffects",
                                "playBackgroundMusic sounds/bg.mp3 loop=1",
                                "playBackgroundMusic sounds/menu.mp3 loop=0",
                                "setBackgroundMusicVolume 0",
                                "stopBackgroundMusic",
                            }));
    h.clearSoundLog();
    EXPECT_TRUE(h.soundLog().empty());
}

TEST(Audio, MusicVolumeIsClampedAndKeptAcrossMusicChanges) {
    Harness h;
    AudioPlayer& audio = AudioPlayer::instance();
    EXPECT_EQ(audio.getBackgroundMusicVolume(), 1);
    // NaN has to be handled on its own, because comparing it with 0 and 1 is false both ways and a
    // plain clamp would let it through. The closing 1 shows that the volume recovers from 0.
    const struct {
        float set, expected;
    } cases[] = {{0.5f, 0.5f}, {-1, 0}, {2, 1}, {std::numeric_limits<float>::quiet_NaN(), 0}, {1, 1}};
    for (const auto& c : cases) {
        // The volume is set before the music starts, so a back end that reset it on each new track
        // would fail here.
        audio.setBackgroundMusicVolume(c.set);
        audio.playBackgroundMusic("sounds/bg.mp3");
        EXPECT_EQ(audio.getBackgroundMusicVolume(), c.expected) << c.set;
    }
}

TEST(Audio, TheNullBackEndIsThereUntilAnotherIsInstalledAndAfterwards) {
    // This pointer is used only before the Harness replaces the player; later checks ask
    // instance() again.
    AudioPlayer* before = &AudioPlayer::instance();
    EXPECT_EQ(dynamic_cast<RecordingAudioPlayer*>(before), nullptr);
    before->playBackgroundMusic("sounds/bg.mp3");
    EXPECT_TRUE(before->isBackgroundMusicPlaying());
    {
        Harness h;
        EXPECT_NE(dynamic_cast<RecordingAudioPlayer*>(&AudioPlayer::instance()), nullptr);
    }
    EXPECT_EQ(dynamic_cast<RecordingAudioPlayer*>(&AudioPlayer::instance()), nullptr);
    AudioPlayer::install(std::make_unique<RecordingAudioPlayer>());
    // Installing null brings the null back end back, so instance() still has an object to refer
    // to.
    AudioPlayer::install(nullptr);
    EXPECT_EQ(dynamic_cast<RecordingAudioPlayer*>(&AudioPlayer::instance()), nullptr);
}

} // namespace
