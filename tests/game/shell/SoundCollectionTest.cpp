/*
 * Runs SoundCollection against an audio device that writes down what it is asked for instead of
 * sounding it. Effects come from the asset store, where the fixture has put "pop", while music is
 * fetched from the package's files and so starts some time after the request. Three records are
 * compared: the device's plays and stops, the keys told on the bus when a sound ends, and the
 * collection's own log lines. The first test walks a table of cases with a new collection for
 * each; the second reaches the collection through Frame and Sounds.
 */
#include "game/shell/sound/SoundCollection.h"

#include "engine/audio/AudioDevice.h"
#include "engine/audio/MusicPlayer.h"
#include "engine/audio/Sound.h"
#include "engine/audio/SoundChannel.h"
#include "engine/core/Json.h"
#include "engine/host/Host.h"
#include "foundation/Log.h"
#include "foundation/config/Config.h"
#include "game/session/Context.h"
#include "game/shell/DisplayManager.h"
#include "game/shell/Frame.h"
#include "game/shell/SettingsConfig.h"
#include "game/shell/assets/GameAssets.h"
#include "game/shell/sound/AndroidSoundPlayer.h"
#include "game/shell/sound/Sounds.h"
#include "support/AssetFiles.h"

#include <fmt/format.h>

#include <functional>
#include <optional>

namespace skyrowan {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Texts = std::vector<std::string>;

/// Writes down the plays and stops that it is asked for, each play under a voice of its own from 1.
class ChannelDevice : public AudioDevice {
public:
    // The first play of one loop at half volume reads "play 1 x1 at 0.5". Later stops name the
    // voice returned here, which ties them to their play.
    int play(const std::shared_ptr<AudioClip>&, int plays, double volume) override {
        asked.push_back(fmt::format("play {} x{} at {}", ++_lastVoice, plays, volume));
        return _lastVoice;
    }
    void stop(int voice) override { asked.push_back(fmt::format("stop {}", voice)); }

    // Numbering restarts at 1 as well, so the expected texts of a case do not depend on the cases
    // before it.
    void forget() {
        asked.clear();
        _lastVoice = 0;
    }

    Texts asked;

private:
    int _lastVoice = 0;
};

/// The sounds folder holds "pop" (1.2 s), "rain" (2.4 s), "calm" (12 s), "late" and "slow" (1.2 s); the asset store
/// holds "pop" alone, as a screen that loaded its effects would.
class SoundCollectionTest : public OwnPackageTest {
protected:
    SoundCollectionTest() {
        AudioDevice::install(device);
        // A frame lasts 24 ms, so 50 frames make 1.2 s; the waits in the cases are chosen around
        // these lengths.
        for (const auto& [name, frames] :
             {std::pair{"pop", 50}, {"rain", 100}, {"calm", 500}, {"late", 50}, {"slow", 50}}) {
            put(std::string(name) + ".mp3", silentMp3(frames));
        }
        GameAssets::createAssetManager();
        bool held = false;
        DisplayManager::requestSound("pop", callback([&held](Sound*) { held = true; }));
        // The callback writes to a local, so the constructor must not go on before it has run; the
        // cases also need "pop" in the store from their first line.
        EXPECT_TRUE(waitUntil([&held] { return held; }));
        context().bus().addEventListener(SoundChannel::SOUND_COMPLETE,
                                         callback([this](const Value& key) { completed.push_back(key.toString()); }));
        observer.emplace([this](std::string_view message, std::string_view level, auto) {
            if (level == Log::LOG && message.starts_with("SoundCollection")) {
                logged.emplace_back(message);
            }
        });
    }

    ~SoundCollectionTest() override {
        // The observer goes first, as it writes to this fixture's lists. Sounds are stopped while
        // the recording device is still installed, and only then is the device taken away.
        observer.reset();
        SoundChannel::stopAll();
        AudioDevice::install(nullptr);
    }

    /// Until the device has been asked for that many plays and stops.
    void awaitAsked(std::size_t count) {
        EXPECT_TRUE(waitUntil([this, count] { return device->asked.size() >= count; })) << count;
    }

    /// Until no file is on its way.
    void settle() {
        EXPECT_TRUE(waitUntil([this] { return host().isAtRest(); }));
    }

    const std::shared_ptr<ChannelDevice> device = std::make_shared<ChannelDevice>();
    Texts completed;
    Texts logged;
    std::optional<Log::Observer> observer;
};

TEST_F(SoundCollectionTest, PlaysStopsAndTellsTheEndsOfEffectsAndTracksUnderTheirKeys) {
    struct Case {
        const char* what;
        // Gets a collection that has played nothing yet; what it leaves playing is cleared after
        // the comparison.
        std::function<void(SoundCollection&)> play;
        Texts asked;
        Texts completed = {};
        Texts logged = {};
    };
    const std::string missing = "SoundCollection - play | invalid loaded sound absent";
    const Case cases[] = {
        {"an effect plays at half volume, and its end is told under its name",
         [this](SoundCollection& sounds) {
             // No volume is given, so the default of 0.5 reaches the device. The wait of 1.5 s
             // outlasts the 1.2 s of the effect, so its end is told.
             sounds.playSound("pop", 1);
             wait(1.5);
         },
         {"play 1 x1 at 0.5"},
         {"pop"}},
        {"an effect that may not overlap plays again only once it has ended",
         [this](SoundCollection& sounds) {
             sounds.playSound("pop", 1, false);
             // Refused, as the first play is still running. The third, after 1.5 s, gets voice 2,
             // and its end falls outside the case, so "pop" is told once.
             sounds.playSound("pop", 1, false);
             wait(1.5);
             sounds.playSound("pop", 1, false);
         },
         {"play 1 x1 at 0.5", "play 2 x1 at 0.5"},
         {"pop"}},
        {"an effect that overlaps itself plays on when the one before it ends",
         [this](SoundCollection& sounds) {
             sounds.playSound("pop", 1);
             wait(0.6);
             // Starts at 0.6 s and ends at 1.8 s, while the first play ends at 1.2 s. The case
             // runs to 2.1 s and so hears both ends.
             sounds.playSound("pop", 1);
             wait(1.5);
         },
         {"play 1 x1 at 0.5", "play 2 x1 at 0.5"},
         {"pop", "pop"}},
        {"a stopped effect is cut off and tells no end; its loops and volume are the caller's",
         [this](SoundCollection& sounds) {
             // The volume is a percentage, so 80 reaches the device as 0.8. Two loops would last
             // 2.4 s, and the wait of 3 s shows that no end is told later either.
             sounds.playSound("pop", 2, true, 80);
             sounds.stop("pop", 500);
             wait(3);
         },
         {"play 1 x2 at 0.8", "stop 1"}},
        {"a track plays under its name and the mark, and its own name stops it",
         [this](SoundCollection& sounds) {
             sounds.playMusic("rain", 3);
             // The track must be playing before it is stopped; a stop while its file is on its way
             // is a case of its own below.
             awaitAsked(1);
             sounds.stop("rain");
             // Three loops of 2.4 s would end after 7.2 s, so an end that was still told would
             // show up here.
             wait(8);
         },
         {"play 1 x3 at 0.5", "stop 1"}},
        {"a track's end is told under its name and the mark",
         [this](SoundCollection& sounds) {
             sounds.playMusic("rain", 1);
             awaitAsked(1);
             wait(3);
         },
         {"play 1 x1 at 0.5"},
         {"rain#MUSIC"}},
        {"a track on its way is not asked for again when it may not overlap",
         [this](SoundCollection& sounds) {
             sounds.playMusic("late", 1, false);
             sounds.playMusic("late", 1, false);
             awaitAsked(1);
             // The first play may arrive before a second one would; waiting for the files to
             // settle gives a wrong second play the time to appear.
             settle();
         },
         {"play 1 x1 at 0.5"}},
        {"a track that is stopped on its way does not start when it arrives, and plays at once when asked again",
         [this](SoundCollection& sounds) {
             // No other case plays "slow", so its file cannot have arrived earlier.
             sounds.playMusic("slow", 1);
             sounds.stop("slow");
             settle();
             // Nothing waits after this call, so the play has to reach the device within it. It
             // gets voice 1, which proves that the stopped request never played.
             sounds.playMusic("slow", 1);
         },
         {"play 1 x1 at 0.5"}},
        {"a track that arrives stops the one that plays",
         [this](SoundCollection& sounds) {
             sounds.playMusic("rain", 1);
             awaitAsked(1);
             sounds.playMusic("calm", 1);
             // Three entries: the play of "rain", its stop, and the play of "calm". The old track
             // is stopped before the new one starts.
             awaitAsked(3);
         },
         {"play 1 x1 at 0.5", "stop 1", "play 2 x1 at 0.5"}},
        {"clearing the music leaves the effects, and clearing all stops them",
         [this](SoundCollection& sounds) {
             sounds.playSound("pop", 1);
             sounds.playMusic("rain", 1);
             awaitAsked(2);
             // With true only the music goes, voice 2; the plain clear() then finds the effect
             // still on voice 1.
             sounds.clear(true);
             sounds.clear();
         },
         {"play 1 x1 at 0.5", "play 2 x1 at 0.5", "stop 2", "stop 1"}},
        {"an effect that the store lacks is told, and holds its name until it is stopped",
         [](SoundCollection& sounds) {
             // Four plays of "absent" give three log lines. The second is silent because the first
             // holds the name, the third may overlap and so tries again, and the stop frees the
             // name for the fourth.
             sounds.playSound("absent", 1, false);
             sounds.playSound("absent", 1, false);
             sounds.playSound("absent", 1);
             sounds.stop("absent");
             sounds.playSound("absent", 1, false);
             sounds.playSound("", 1);
         },
         {},
         {},
         {missing, missing, missing}},
        {"a track that cannot be found never starts, and nothing is told",
         [this](SoundCollection& sounds) {
             sounds.playMusic("gone", 1);
             settle();
             faults().take();
         }},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        device->forget();
        completed.clear();
        logged.clear();
        const Ref<SoundCollection> sounds = make<SoundCollection>();
        each.play(*sounds);
        EXPECT_EQ(device->asked, each.asked);
        EXPECT_EQ(completed, each.completed);
        EXPECT_EQ(logged, each.logged);
        // Comes after the comparisons, because the stops that it causes are written down too; the
        // next round forgets them.
        sounds->clear();
    }
}

TEST_F(SoundCollectionTest, TheVariantHasTheSoundManagerPlayThroughIt) {
    Config::instance().family(Config::SOUND_CONFIG).setData(Json::parse(R"({
        "Game": {"stateMusicList": {"default": "calm"}}, "soundList": {"tap": "pop.mp3"}})"));
    SettingsConfig::setSound(true);
    SettingsConfig::setMusic(true);
    EXPECT_TRUE(as<AndroidSoundPlayer>(&Frame::soundsCollection()));

    Frame::setSoundCollectionOn(true);
    // The switch is set first, since the replacement chooses the collection by it.
    Frame::replaceSoundsCollection();
    ASSERT_TRUE(as<SoundCollection>(&Frame::soundsCollection()));
    context().get<Sounds>().playMusic();
    awaitAsked(1);
    context().get<Sounds>().playSound("tap");
    context().get<Sounds>().stopMusic();
    wait(1.5);
    // The effect "tap" is an alias of "pop" and plays under voice 2. Stopping the music ends voice
    // 1 alone, so the effect reaches its end and is told, while the cut-off track is not.
    EXPECT_THAT(device->asked, ElementsAre("play 1 x10000 at 0.5", "play 2 x1 at 0.5", "stop 1"));
    EXPECT_THAT(completed, ElementsAre("pop"));
    // The track went through the audio device, so the host's music player has nothing to play.
    EXPECT_FALSE(host().music().isPlaying());

    context().get<Sounds>().stopAllSounds();
    // Puts the player back that the test found at its start.
    Frame::setSoundCollectionOn(false);
    Frame::replaceSoundsCollection();
    EXPECT_TRUE(as<AndroidSoundPlayer>(&Frame::soundsCollection()));
}

} // namespace
} // namespace skyrowan
