#include "engine/audio/AudioDevice.h"
#include "engine/audio/Mp3.h"
#include "engine/audio/MusicPlayer.h"
#include "engine/audio/Sound.h"
#include "engine/audio/SoundChannel.h"
#include "engine/host/Files.h"
#include "engine/host/Host.h"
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

// The silent device needs a sound's playing time only. A process that prepares its copies times the sounds ahead, and
// a load then reads nothing; one that is not timed, or a device that plays, reads the file as before.
TEST_F(AudioTest, ASoundTimedAheadLoadsOnTheSilentDeviceWithoutReadingItsFile) {
    struct Playing : AudioDevice {
        bool takesBytes() const override { return true; }
    };
    const Files& files = Host::instance().files();
    // Neither file is in the package.
    mp3DurationAhead(files.resolve("timed.mp3"), silentMp3(50));
    mp3DurationAhead(files.resolve("junk.mp3"), "ID3 is not enough");
    MusicPlayer& music = MusicPlayer::instance();
    Value musicError;
    music.addEventListener(MusicPlayer::FAILED, callback([&](const Value& report) { musicError = report; }));

    EXPECT_NEAR(loaded("timed.mp3")->duration(), 1.2, 1e-6);
    EXPECT_TRUE(error.isAbsent());
    music.load("timed.mp3");
    step();
    EXPECT_NEAR(music.duration(), 1.2, 1e-6);
    EXPECT_TRUE(musicError.isAbsent());
    EXPECT_FALSE(loaded("junk.mp3")->isLoaded());
    EXPECT_EQ(error["code"].toInt(), AudioError::UNREADABLE);

    // A device that plays reads the file.
    AudioDevice::install(std::make_shared<Playing>());
    EXPECT_FALSE(loaded("timed.mp3")->isLoaded());
    EXPECT_EQ(error["code"].toInt(), AudioError::UNREADABLE);
    music.load("timed.mp3");
    step();
    EXPECT_EQ(musicError["code"].toInt(), AudioError::UNREADABLE);
    AudioDevice::install(nullptr);
    // So does one that comes after the music was timed for the silent device, before the music is delivered.
    musicError = Value();
    music.load("timed.mp3");
    AudioDevice::install(std::make_shared<Playing>());
    step();
    EXPECT_EQ(musicError["code"].toInt(), AudioError::UNREADABLE);
    EXPECT_EQ(music.duration(), 0);
    AudioDevice::install(nullptr);
    music.removeEventListeners(MusicPlayer::FAILED);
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
