/*
 * Plays effects as separate sounds on their own channels and music through the host's single music
 * player. An effect is looked up in cachedSounds, loaded on a miss, and then started by
 * playEffect, which also decides on overlaps. Music has one track at a time: playMusic first goes
 * through stopMusic, which drops the name, the listeners and any armed restart of the track
 * before. The restart timer works apart from this, and only after armMusicRestart has been called.
 */
#include "game/shell/sound/AndroidSoundPlayer.h"

#include "engine/audio/MusicPlayer.h"
#include "engine/audio/Sound.h"
#include "engine/audio/SoundChannel.h"
#include "engine/core/Faults.h"
#include "engine/host/Files.h"
#include "engine/host/Host.h"
#include "engine/time/Clock.h"
#include "foundation/Log.h"
#include "foundation/config/Config.h"
#include "foundation/config/MainConfig.h"
#include "game/session/Context.h"

#include <algorithm>

namespace skyrowan {
namespace {

constexpr int EFFECT_VOLUME = 75;
constexpr int MUSIC_VOLUME = 60;
constexpr int MOST_MUSIC_LOOPS = 30;

std::string effectNote(std::string_view text) {
    return fmt::format("AndroidSoundPlayer - playSoundWithNativePlayer - {}", text);
}

std::string musicNote(std::string_view text) {
    return fmt::format("AndroidSoundPlayer - playMusicWithNativePlayer - {}", text);
}

std::string pathOf(const std::string& fileName) {
    return MainConfig::setting("soundsPath") + fileName;
}

} // namespace

// The loop count is ignored, as an effect plays once. The file name comes from the sound list or
// else from the name itself: "click" without an entry becomes "click.mp3".
void AndroidSoundPlayer::playSound(const std::string& name, int, bool mayOverlap, std::optional<int> volume) {
    const std::string fileName = Config::getSoundConfig("soundList")[name].valueOr(name + ".mp3").toString();
    // The name needs its own test, because an empty one without an entry still gives the file name
    // ".mp3".
    if (name.empty() || fileName.empty()) {
        Log::warning(effectNote("invalid sound alias or file name"), name, fileName);
        return;
    }
    // Captures copies, since on a first play it runs only after the load, when the caller's
    // arguments may be gone.
    const auto play = [this, name, mayOverlap, volume] {
        playEffect(name, mayOverlap, volume.value_or(EFFECT_VOLUME));
    };
    if (cachedSounds.contains(name)) {
        play();
    } else if (context().host().files().exists(pathOf(fileName))) {
        loadEffect(name, pathOf(fileName), callback(this, play));
    } else {
        Log::warning(effectNote("no sound file"), name, fileName);
        Faults::report(Fault::Kind::MissingSound, pathOf(fileName));
    }
}

void AndroidSoundPlayer::playMusic(const std::string& name, int loops, bool, std::optional<int> volume) {
    if (name.empty()) {
        Log::warning(musicNote("invalid sound alias or file name"), name, ".mp3");
        return;
    }
    // Must come before the name is set, because stopMusic clears _musicName.
    stopMusic();
    _musicName = name;
    MusicPlayer& music = context().host().music();
    // Listens before load is called, so that an event raised during loading is not missed.
    _musicListeners.listen(music, MusicPlayer::LOADED, callback(this, &AndroidSoundPlayer::onMusicLoaded));
    _musicListeners.listen(music, Event::COMPLETE, callback(this, &AndroidSoundPlayer::onMusicComplete));
    _musicListeners.listen(music, MusicPlayer::FAILED, callback(this, &AndroidSoundPlayer::onMusicError));
    music.load(pathOf(name + ".mp3"));
    music.setVolume(volume.value_or(MUSIC_VOLUME) / 100.0);
    // SoundManager asks for 10000 loops, which become 30 here; a negative count becomes 0.
    music.play(std::clamp(loops, 0, MOST_MUSIC_LOOPS));
}

// The flag makes no difference: effects are not stopped here in either case.
void AndroidSoundPlayer::clear(bool) {
    stopMusic();
}

void AndroidSoundPlayer::stop(const std::string& name, double) {
    // Only the track's own name stops the music: an effect that ends early, such as a booster's flight, would
    // otherwise leave the screen silent until the next one.
    if (name == _musicName) {
        stopMusic();
    }
}

int AndroidSoundPlayer::playingCount(const std::string& name) const {
    // Asks the channel too, since an ended effect stays in the list until playEffect next removes
    // it.
    const auto isIt = [&name](const Playing& playing) { return playing.name == name && playing.channel->isPlaying(); };
    return static_cast<int>(std::ranges::count_if(_nowPlayingSounds, isIt));
}

void AndroidSoundPlayer::armMusicRestart(double position, double duration) {
    // Returns before stopMusicRestart, so a restart that is already armed stays armed when these
    // values are of no use.
    if (duration <= 0 || duration <= position) {
        return;
    }
    stopMusicRestart();
    // The extra second is the pause after the end. For a track of 180 seconds at position 30 this
    // holds 181, and the restart comes after 151.
    _musicDurationSec = duration + 1;
    const auto restart = callback(this, &AndroidSoundPlayer::restartMusic);
    _restartMusicDelayActionId = Clock::main().delayCall(restart, _musicDurationSec - position).id();
    Log::audio("AndroidSoundPlayer - armMusicRestart", _restartMusicDelayActionId);
}

void AndroidSoundPlayer::loadEffect(const std::string& name, const std::string& path, Callback<> onLoaded) {
    const auto sound = make<Sound>();
    // Holds the sound weakly, because the sound keeps this listener and would otherwise keep
    // itself alive.
    const auto keep = [this, name, onLoaded, sound = Weak<Sound>(sound)] {
        Log::audio(effectNote("complete"), name);
        // Has to precede onLoaded, which leads to playEffect and its use of the cached entry.
        cachedSounds[name] = sound;
        onLoaded();
    };
    const auto report = [name](const Value& error) {
        Log::error(effectNote(fmt::format("error: [{}]", error["code"])), name);
        Faults::report(Fault::Kind::MissingSound, error["text"].toString());
    };
    sound->addEventListener(Sound::LOADED, callback(this, keep));
    sound->addEventListener(Sound::FAILED, callback(report));
    sound->load(path);
}

void AndroidSoundPlayer::playEffect(const std::string& name, bool mayOverlap, int volume) {
    // The channels themselves say what plays, since one that is stopped from outside never completes.
    std::erase_if(_nowPlayingSounds, [](const Playing& playing) { return !playing.channel->isPlaying(); });
    // Overlap is judged here, when the sound is ready, and not when it was asked for; an effect
    // that started during the load therefore counts.
    if (mayOverlap || playingCount(name) == 0) {
        _nowPlayingSounds.push_back({name, cachedSounds[name]->play(1, volume / 100.0)});
    }
}

void AndroidSoundPlayer::stopMusic() {
    Log::warning("AndroidSoundPlayer - stopMusic");
    _musicName.clear();
    // Cancelled before the music stops, so that nothing the stop may raise reaches the handlers of
    // this track.
    _musicListeners.cancel();
    context().host().music().stop();
    // Without this an armed restart would bring the music back after it was stopped.
    stopMusicRestart();
}

void AndroidSoundPlayer::onMusicLoaded() {
    const MusicPlayer& music = context().host().music();
    Log::audio(musicNote("loaded"), _musicName, music.position(), music.duration());
}

void AndroidSoundPlayer::onMusicComplete() {
    Log::audio(musicNote("complete"), _musicName);
}

void AndroidSoundPlayer::onMusicError(const Value& error) {
    Log::error(musicNote(fmt::format("error: [{}] {}", error["code"], error["text"])), _musicName);
    Faults::report(Fault::Kind::MissingSound, error["text"].toString());
}

void AndroidSoundPlayer::restartMusic() {
    Log::audio("AndroidSoundPlayer - restartMusic", _musicName);
    context().host().music().play();
    // Takes off the second that armMusicRestart adds again: 181 goes in as 180 and is stored as
    // 181. Otherwise the pause would grow by a second each round.
    armMusicRestart(0, _musicDurationSec - 1);
}

void AndroidSoundPlayer::stopMusicRestart() {
    if (_restartMusicDelayActionId != 0) {
        Log::audio("AndroidSoundPlayer - stopMusicRestart", _restartMusicDelayActionId);
        // Zero stands for no armed restart; the exchange resets the field while handing over the
        // old id.
        Clock::main().removeById(std::exchange(_restartMusicDelayActionId, 0));
    }
}

} // namespace skyrowan
