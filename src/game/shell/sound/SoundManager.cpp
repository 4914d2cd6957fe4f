/*
 * Chooses which music and effects the game plays and passes them to the player that Frame
 * supplies. The choice rests on the settings, the mute flag, the game state and the current level,
 * with track names from the sound configuration. State is shared through one SoundState in the
 * context, so the static methods depend on what earlier calls left there. playMusic stops the old
 * track before it chooses the new one, and stopAllSounds keeps everything silent until
 * resumeAllSounds.
 */
#include "game/shell/sound/SoundManager.h"

#include "engine/audio/AudioDevice.h"
#include "engine/audio/SoundChannel.h"
#include "engine/time/Chance.h"
#include "engine/time/Clock.h"
#include "foundation/config/Config.h"
#include "foundation/utils/StringUtils.h"
#include "game/records/levels/LevelInfo.h"
#include "game/session/Context.h"
#include "game/shell/Frame.h"
#include "game/shell/MobileRoot.h"
#include "game/shell/SettingsConfig.h"
#include "game/shell/sound/ISoundPlayer.h"

#include <algorithm>
#include <cmath>

namespace skyrowan {
namespace {

constexpr const char* MENU_MUSIC = "menu_music";
constexpr const char* BONUS_LEVEL_MUSIC = "ingame_music_bl";
constexpr const char* JIGSAW_MUSIC = "ingame_music_jp";
constexpr int MUSIC_LOOPS = 10000;

struct SoundState {
    Value gameConfig;
    Value delaysConfig;
    std::string currentMusic;
    std::string randomMusic;
    int episodeIndex = 0;
    bool isMuted = false;
};

SoundState& state() {
    return context().one<SoundState>();
}

ISoundPlayer& player() {
    return Frame::soundsCollection();
}

// Null means not read yet. Once an entry is found it is kept, so a later change of the
// configuration is not seen; an entry that is missing is looked up again each time.
const Value& cachedEntry(Value& cache, const std::string& key) {
    if (cache.isNull()) {
        cache = Config::getSoundConfig(key);
    }
    return cache;
}

Value soundConfig() {
    return cachedEntry(state().gameConfig, "Game");
}

Value soundDelays() {
    return cachedEntry(state().delaysConfig, "delays");
}

/// The last track serves all later episodes, and those without a number.
std::string episodeMusic() {
    const Value tracks = soundConfig()["musicList"];
    // Episode 0 gives the index -1, which the cast turns into 4294967295 and the min below into
    // the last track. With five tracks, episode 7 has index 6 and gets track 4. The test for an
    // empty list also keeps size() - 1 from wrapping round.
    const std::size_t index = static_cast<std::uint32_t>(state().episodeIndex);
    return tracks.size() == 0 ? "" : tracks[std::min(index, tracks.size() - 1)].toString();
}

// The order decides: a bonus level comes before the random list, and a random list, if there is
// one, before both the jigsaw and the episode music.
std::string chooseLevelMusic() {
    if (context().flags().isBonusLevel) {
        return BONUS_LEVEL_MUSIC;
    }
    if (const Value tracks = soundConfig()["randomMusic"]; tracks.size() > 0) {
        // A draw of 0.7 among four tracks gives 2.8, cut to index 2. The pick is stored because
        // stopMusic could not work it out again.
        state().randomMusic = tracks[toInt32(ShowChance::random() * tracks.size())].toString();
        return state().randomMusic;
    }
    const bool isJigsaw = context().flags().currentLevel && context().flags().currentLevel->jigsawLevelSettings();
    return isJigsaw ? JIGSAW_MUSIC : episodeMusic();
}

std::string chooseMusic() {
    if (!SettingsConfig::Music() || state().isMuted) {
        return "";
    }
    if (MobileRoot::isInGameState()) {
        return chooseLevelMusic();
    }
    const Value byState = soundConfig()["stateMusicList"];
    // Falls back from the state's own track to the default entry, then to the menu music.
    return byState[MobileRoot::currentStateID()].valueOr(byState["default"]).valueOr(MENU_MUSIC).toString();
}

// A listed file "tap.mp3" gives the alias "tap"; a name that is not listed is its own alias.
std::string aliasOf(const std::string& name) {
    const Value entry = Config::getSoundConfig("soundList")[name];
    return entry.isNull() ? name : StringUtils::replaceFirst(entry.toString(), ".mp3", "");
}

} // namespace

void SoundManager::setup() {
    AudioDevice::whenInstalled([](AudioDevice& device) { device.shareOutput(); });
}

void SoundManager::playMusic() {
    const LevelInfo* level = context().flags().currentLevel;
    // Episodes count from 1 and tracks from 0. Without a level the first track's index is used.
    state().episodeIndex = level ? level->episode() - 1 : 0;
    stopMusic();
    // Set only after stopMusic, which needs the old name. An empty choice, when music is off or
    // muted, leaves the game silent.
    state().currentMusic = chooseMusic();
    if (!state().currentMusic.empty()) {
        player().playMusic(state().currentMusic, MUSIC_LOOPS, false);
    }
}

void SoundManager::stopMusic() {
    // Players stop music by name, so each candidate is named in turn. currentMusic covers the
    // tracks of stateMusicList, which are not gathered here otherwise.
    std::vector<std::string> tracks{MENU_MUSIC, BONUS_LEVEL_MUSIC, JIGSAW_MUSIC, state().currentMusic};
    const Value config = soundConfig();
    for (const std::string& track : config["musicList"].to<std::vector<std::string>>()) {
        tracks.push_back(track);
    }
    tracks.push_back(config["randomMusic"].size() > 0 ? state().randomMusic : episodeMusic());
    // Names never chosen are empty, and AndroidSoundPlayer would take an empty name as a match
    // while it has no track.
    std::erase(tracks, "");
    for (const std::string& track : tracks) {
        player().stop(track);
    }
}

void SoundManager::playSound(const std::string& name, bool mayOverlap, double delay) {
    if (name.empty() || !SettingsConfig::Sound() || state().isMuted) {
        return;
    }
    if (delay == CONFIGURED_DELAY) {
        delay = getSoundDelay(name);
    }
    // Copies the alias and asks for the player only when it runs, which may be after the delay.
    const auto play = [alias = aliasOf(name), mayOverlap] { player().playSound(alias, 1, mayOverlap); };
    if (delay > 0) {
        Clock::main().delayCall(callback(play), delay);
    } else {
        play();
    }
}

void SoundManager::stopSound(const std::string& name) {
    if (!name.empty() && SettingsConfig::Sound()) {
        player().stop(name);
    }
}

void SoundManager::stopAllSounds() {
    // Set first, so that playSound and playMusic start nothing new from here on. The channels are
    // stopped separately because AndroidSoundPlayer's clear ends only the music.
    state().isMuted = true;
    SoundChannel::stopAll();
    player().clear();
}

void SoundManager::resumeAllSounds() {
    // Must be reset before playMusic, or chooseMusic would return an empty name. The music is
    // chosen anew, so a random list may give another track; stopped effects do not come back.
    state().isMuted = false;
    playMusic();
}

void SoundManager::loadSoundFiles() {
    player().loadSounds();
}

double SoundManager::getSoundDelay(const std::string& name) {
    // Only a number delays: a text, even one that reads as a number, is no delay.
    const Value delay = soundDelays()[name];
    // NaN counts as a number, hence its own test. A negative delay passes through, and playSound
    // then plays at once.
    return delay.isNumber() && !std::isnan(delay.toNumber()) ? delay.toNumber() : 0;
}

} // namespace skyrowan
