/*
 * Drives SoundManager through its Sounds interface, with the sound config, the Android player for
 * effects and the host's music player behind it. Effects are counted by the file that they resolve
 * to, music is read off the host. The last test stands apart and checks the paths and links that
 * SettingsConfig builds.
 */
#include "game/shell/sound/SoundManager.h"

#include "engine/audio/MusicPlayer.h"
#include "engine/core/Json.h"
#include "foundation/config/Config.h"
#include "foundation/config/MainConfig.h"
#include "game/shell/Frame.h"
#include "game/shell/SettingsConfig.h"
#include "game/shell/sound/AndroidSoundPlayer.h"
#include "support/AssetFiles.h"

namespace skyrowan {
namespace {

class SoundManagerTest : public OwnPackageTest {
protected:
    SoundManagerTest() {
        put("pop.mp3", silentMp3(50));
        put("calm.mp3", silentMp3(500));
        Config::instance().family(Config::SOUND_CONFIG).setData(Json::parse(R"({
            "Game": {"stateMusicList": {"default": "calm"}},
            "soundList": {"tap": "pop.mp3", "late": "pop.mp3", "hush": ""}, "delays": {"late": 2, "tap": "soon", "pop": "2"}})"));
        SettingsConfig::setSound(true);
        SettingsConfig::setMusic(true);
    }

    // Needs the Android player as the current collection; with another one the cast has no player
    // to ask.
    static int pops() { return as<AndroidSoundPlayer>(&Frame::soundsCollection())->playingCount("pop"); }

    // Made before the constructor's body sets the tables, so the manager cannot rely on what the
    // config held at that moment.
    const Ref<SoundManager> manager = make<SoundManager>();
    Sounds& sounds = *manager;
};

TEST_F(SoundManagerTest, EffectsFollowAliasesDelaysAndTheOverlapFlag) {
    // A delay written as text counts as none, even when it reads as a number.
    EXPECT_EQ(manager->getSoundDelay("late"), 2);
    EXPECT_EQ(manager->getSoundDelay("pop"), 0);
    EXPECT_EQ(manager->getSoundDelay("tap"), 0);
    for (const char* name : {"tap", "pop", "late", "hush"}) {
        sounds.playSound(name);
    }
    step();
    // "tap" and "pop" are the same file and by default do not overlap, so they count once; "late"
    // is still waiting out its 2 s.
    EXPECT_EQ(pops(), 1);
    // Overlap is allowed and the delay of 0 replaces the configured 2, so a second one starts at
    // once.
    sounds.playSound("late", true, 0);
    EXPECT_EQ(pops(), 2);
    wait(1.5);
    EXPECT_EQ(pops(), 0);
    wait(1);
    // The delayed "late" began at 2 s and lasts 1.2 s, so it is heard now, at 2.5 s.
    EXPECT_EQ(pops(), 1);
    sounds.playSound("absent");
    EXPECT_EQ(faults().take().size(), 1u);
}

TEST_F(SoundManagerTest, StoppingAnEffectLeavesTheMusicPlaying) {
    const MusicPlayer& music = host().music();
    sounds.playMusic();
    step();
    EXPECT_EQ(music.path(), "calm.mp3");
    EXPECT_EQ(music.volume(), 0.6);
    sounds.stopSound("pop");
    EXPECT_TRUE(music.isPlaying());
    sounds.stopMusic();
    EXPECT_FALSE(music.isPlaying());
}

TEST_F(SoundManagerTest, MutingSilencesAllAndResumingBringsAllBack) {
    sounds.playMusic();
    sounds.playSound("pop");
    step();
    sounds.stopAllSounds();
    sounds.playSound("pop");
    sounds.playMusic();
    EXPECT_EQ(pops(), 0);
    EXPECT_FALSE(host().music().isPlaying());
    sounds.resumeAllSounds();
    // Effects have to be asked for again, whereas the music is back without another call.
    sounds.playSound("pop");
    EXPECT_EQ(pops(), 1);
    EXPECT_TRUE(host().music().isPlaying());
}

TEST(SettingsConfig, BuildsIconPathsAndTheShareLink) {
    Config::instance().family(Config::IMAGE_CONFIG).setData(Json::parse(R"({"icons": {"cup": "cup_{0}{1}.png"}})"));
    MainConfig::configs().set("imagesPath", "i/");
    MainConfig::configs().set("mobileSocialAssetsDomain", "a%2Fb%/");
    // {0} takes the first argument; {1} has none and stays as written.
    EXPECT_EQ(SettingsConfig::getIcon("cup", true, {"07"}), "i/post/cup_07{1}.png");
    // %2F is decoded to a slash, while a percent sign that starts no valid escape is kept. An
    // unknown icon adds nothing to the domain.
    EXPECT_EQ(SettingsConfig::getMobileSocialIcon("unknown"), "a/b%/");
    // Only the title is percent-encoded, with é as its two UTF-8 bytes; the type, image and
    // description go in as they are.
    EXPECT_EQ(SettingsConfig::getMobileSocialWallpostLink("t t", "a &é", "x/y", "(ok)"),
              "?type=t t&title=a%20%26%C3%A9&image=x/y&description=(ok)&appId=");
}

} // namespace
} // namespace skyrowan
