#include "engine/audio/AudioDevice.h"
#include "engine/audio/MusicPlayer.h"
#include "engine/audio/Sound.h"
#include "engine/audio/SoundChannel.h"
#include "support/AssetFiles.h"

#include <SDL_mixer.h>

namespace skyrowan {
namespace {

class AudioTest : public OwnPackageTest {
protected:
    AudioTest() { put("tune.mp3", silentMp3(50)); }

    Ref<Sound> loaded(const std::string& path) {
        const auto sound = make<Sound>();
        sound->addEventListener(Sound::FAILED, callback([this](const Value& report) { error = report; }));
        sound->load(path);
        step();
        return sound;
    }

    Value error;
};

// Setting the device up does not wait for one that opens aside: what uses it runs once it is installed.
TEST(AudioDeviceTest, AUseOfADeviceStillOpeningWaitsUntilItIsInstalled) {
    std::vector<const AudioDevice*> used;
    const auto use = [&used](AudioDevice& device) { used.push_back(&device); };
    AudioDevice::openHardwareAside();
    AudioDevice::whenInstalled(use);
    EXPECT_TRUE(used.empty());
    const std::shared_ptr<AudioDevice> device = AudioDevice::current();
    ASSERT_EQ(used.size(), 1U);
    EXPECT_EQ(used[0], device.get());
    AudioDevice::whenInstalled(use);
    ASSERT_EQ(used.size(), 2U);
    EXPECT_EQ(used[1], device.get());
    AudioDevice::install(nullptr);
}

TEST_F(AudioTest, AChannelCompletesAfterItsLoopsUnlessStopped) {
    const auto sound = loaded("tune.mp3");
    int completions = 0;
    const auto count = callback([&] { ++completions; });
    sound->play(2)->addEventListener(SoundChannel::SOUND_COMPLETE, count);
    wait(2.3);
    EXPECT_EQ(completions, 0);
    sound->play()->addEventListener(SoundChannel::SOUND_COMPLETE, count);
    wait(0.2);
    EXPECT_EQ(completions, 1);
    SoundChannel::stopAll();
    wait(2);
    EXPECT_EQ(completions, 1);
}

TEST_F(AudioTest, BadFilesFailByName) {
    put("cut.mp3", silentMp3(3).substr(0, 200));
    put("junk.mp3", "ID3 is not enough");
    put("empty.mp3", "");
    for (const std::string path : {"cut.mp3", "junk.mp3", "empty.mp3", "absent.mp3"}) {
        EXPECT_FALSE(loaded(path)->play());
        EXPECT_THAT(error["text"].toString(), testing::StartsWith(path));
        EXPECT_EQ(error["code"].toInt(), path == "absent.mp3" ? AudioError::UNREADABLE : AudioError::DAMAGED);
    }
}

TEST_F(AudioTest, MusicWaitsForTheLatestFileThenLoopsAndSeeks) {
    MusicPlayer& music = MusicPlayer::instance();
    music.addEventListener(MusicPlayer::FAILED, callback([] { ADD_FAILURE() << "A replaced load reported."; }));
    music.load("absent.mp3");
    music.load("tune.mp3");
    music.play(2);
    wait(1.5);
    EXPECT_NEAR(music.duration(), 1.2, 1e-6);
    EXPECT_NEAR(music.position(), 0.3, 0.04);
    music.seek(1);
    wait(0.1);
    EXPECT_TRUE(music.isPlaying());
    wait(0.2);
    EXPECT_FALSE(music.isPlaying());

    music.load("tune.mp3");
    music.play();
    music.stop();
    step();
    EXPECT_FALSE(music.isPlaying());
}

TEST_F(AudioTest, TheMixerPlaysAndStopsWhatItIsGiven) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    AudioDevice::install(AudioDevice::openHardware());
    const auto channel = loaded("tune.mp3")->play(100, 0.5);
    MusicPlayer::instance().load("tune.mp3");
    MusicPlayer::instance().play(100);
    step();
    EXPECT_EQ(Mix_Playing(-1), 1);
    EXPECT_EQ(Mix_Volume(0, -1), MIX_MAX_VOLUME / 2);
    EXPECT_TRUE(Mix_PlayingMusic());
    channel->stop();
    MusicPlayer::instance().stop();
    EXPECT_EQ(Mix_Playing(-1), 0);
    EXPECT_FALSE(Mix_PlayingMusic());
    AudioDevice::install(nullptr);
}

} // namespace
} // namespace skyrowan
