#include "engine/audio/AudioDevice.h"
#include "engine/audio/Mp3.h"
#include "engine/audio/MusicPlayer.h"
#include "engine/audio/Sound.h"
#include "engine/audio/SoundChannel.h"
#include "engine/core/Error.h"
#include "engine/host/Files.h"
#include "engine/host/Host.h"
#include "support/AssetFiles.h"

#include <SDL_mixer.h>
#include <fmt/format.h>

#include <atomic>
#include <chrono>
#include <future>
#include <mutex>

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

/// A device that writes down what it is asked, in order, from whichever thread asks.
class RecordingDevice : public AudioDevice {
public:
    bool takesBytes() const override { return true; }
    void shareOutput() override { note("share"); }
    std::shared_ptr<AudioClip> decode(const std::string& bytes) override {
        note("decode " + bytes);
        return std::make_shared<AudioClip>();
    }
    int play(const std::shared_ptr<AudioClip>& /*clip*/, int plays, double volume) override {
        note(fmt::format("play {} {} as {}", plays, volume, ++_lastVoice));
        return _lastVoice;
    }
    void setVolume(int voice, double volume) override { note(fmt::format("volume {} {}", voice, volume)); }
    void stop(int voice) override { note(fmt::format("stop {}", voice)); }
    void loadMusic(std::string bytes) override {
        if (bytes == "bad") {
            throw Error("not music");
        }
        note("music " + bytes);
    }
    void playMusic(int plays, double fromSeconds) override {
        note(fmt::format("play music {}", plays));
        musicFrom = fromSeconds;
    }
    void setMusicVolume(double volume) override { note(fmt::format("music volume {}", volume)); }
    void stopMusic() override { note("stop music"); }

    std::vector<std::string> asked() const {
        const std::lock_guard lock(_mutex);
        return _asked;
    }

    std::atomic<double> musicFrom = -1;

private:
    void note(std::string ask) {
        const std::lock_guard lock(_mutex);
        _asked.push_back(std::move(ask));
    }

    mutable std::mutex _mutex;
    std::vector<std::string> _asked;
    int _lastVoice = 100;
};

/// Opens a `RecordingDevice` aside, and only once `open` is called: a slow device held back by the test.
class SlowDeviceTest : public AudioTest {
protected:
    SlowDeviceTest() {
        AudioDevice::openAside([this] {
            // Long enough for a device that is waited for to fail the test, not hang it.
            _gate.wait_for(std::chrono::seconds(2));
            return device;
        });
    }
    ~SlowDeviceTest() override { AudioDevice::install(nullptr); }

    /// Lets the device stand, and waits until it has done what it was asked meanwhile.
    void open() {
        _opened.set_value();
        AudioDevice::whenInstalled([this](AudioDevice&) { _stood.set_value(); });
        ASSERT_EQ(_stoodFuture.wait_for(std::chrono::seconds(5)), std::future_status::ready);
    }

    const std::shared_ptr<RecordingDevice> device = std::make_shared<RecordingDevice>();

private:
    std::promise<void> _opened;
    std::shared_future<void> _gate = _opened.get_future().share();
    std::promise<void> _stood;
    std::future<void> _stoodFuture = _stood.get_future();
};

// Nothing that the game asks of the device waits for its opening; what it asked is done in the same order once the
// device stands, and the voices given meanwhile reach the plays that the device gave.
TEST_F(SlowDeviceTest, WhatIsAskedBeforeTheDeviceStandsIsDoneInOrderOnceItDoes) {
    const auto asked = std::chrono::steady_clock::now();
    AudioDevice::whenInstalled([](AudioDevice& stood) { stood.shareOutput(); });
    EXPECT_FALSE(AudioDevice::isSilent());
    EXPECT_TRUE(AudioDevice::current()->takesBytes());
    const auto sound = make<Sound>(SoundData{.duration = 0.5, .clip = std::make_shared<AudioClip>()});
    const auto first = sound->play(2, 0.5);
    const auto second = sound->play(1, 1);
    first->setVolume(0.25);
    second->stop();
    AudioDevice::current()->loadMusic("bad");
    AudioDevice::current()->loadMusic("tune");
    AudioDevice::current()->setMusicVolume(0.75);
    AudioDevice::current()->playMusic(3, 1.5);
    EXPECT_LT(std::chrono::steady_clock::now() - asked, std::chrono::milliseconds(500));
    EXPECT_TRUE(device->asked().empty());
    ASSERT_TRUE(first->isPlaying());

    open();
    EXPECT_THAT(device->asked(),
                testing::ElementsAre("share", "play 2 0.5 as 101", "play 1 1 as 102", "volume 101 0.25", "stop 102",
                                     "music tune", "music volume 0.75", "play music 3"));
    EXPECT_GE(device->musicFrom, 1.5);

    // Afterwards every ask goes straight through, and a voice given before reaches its play.
    first->setVolume(0.5);
    sound->play(1, 1)->stop();
    first->stop();
    EXPECT_THAT(device->asked(), testing::IsSupersetOf({"volume 101 0.5", "play 1 1 as 103", "stop 103", "stop 101"}));
    EXPECT_EQ(device->asked().size(), 12U);
}

// A file thread that decodes waits for the device, and the game's thread does not.
TEST_F(SlowDeviceTest, DecodingWaitsOnItsOwnThreadForTheDevice) {
    const std::shared_ptr<AudioDevice> current = AudioDevice::current();
    auto decoded = std::async(std::launch::async, [current] { return current->decode("bytes"); });
    EXPECT_EQ(decoded.wait_for(std::chrono::milliseconds(50)), std::future_status::timeout);
    open();
    ASSERT_EQ(decoded.wait_for(std::chrono::seconds(5)), std::future_status::ready);
    EXPECT_NE(decoded.get(), nullptr);
    EXPECT_THAT(device->asked(), testing::ElementsAre("decode bytes"));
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
    MusicPlayer& music = Host::instance().music();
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
    music.removeEventListeners(MusicPlayer::FAILED);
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
    MusicPlayer& music = Host::instance().music();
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

// A screen's music track, loaded as a sound beside its effects, is not decoded until it plays: its player streams it.
TEST_F(AudioTest, ALongSoundIsDecodedAtItsFirstPlayAndAShortOneAsItLoads) {
    const auto device = std::make_shared<RecordingDevice>();
    AudioDevice::install(device);
    put("track.mp3", silentMp3(1000));
    const auto decodes = [&] {
        return std::ranges::count_if(device->asked(), [](const std::string& ask) { return ask.starts_with("decode"); });
    };
    const Ref<Sound> effect = loaded("tune.mp3");
    const Ref<Sound> track = loaded("track.mp3");
    EXPECT_GT(track->duration(), SoundData::LONGEST_DECODED_AHEAD);
    EXPECT_TRUE(track->isLoaded());
    EXPECT_EQ(decodes(), 1);
    EXPECT_TRUE(track->play());
    EXPECT_TRUE(track->play());
    EXPECT_EQ(decodes(), 2);
    AudioDevice::install(nullptr);
}

TEST_F(AudioTest, TheMixerPlaysAndStopsWhatItIsGiven) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    AudioDevice::install(AudioDevice::openHardware());
    const auto channel = loaded("tune.mp3")->play(100, 0.5);
    Host::instance().music().load("tune.mp3");
    Host::instance().music().play(100);
    step();
    EXPECT_EQ(Mix_Playing(-1), 1);
    EXPECT_EQ(Mix_Volume(0, -1), MIX_MAX_VOLUME / 2);
    EXPECT_TRUE(Mix_PlayingMusic());
    channel->stop();
    Host::instance().music().stop();
    EXPECT_EQ(Mix_Playing(-1), 0);
    EXPECT_FALSE(Mix_PlayingMusic());
    AudioDevice::install(nullptr);
}

} // namespace
} // namespace skyrowan
