#include "game/shell/sound/SoundCollection.h"

#include "engine/audio/Sound.h"
#include "engine/audio/SoundChannel.h"
#include "foundation/Log.h"
#include "game/session/Context.h"
#include "game/shell/DisplayManager.h"

namespace skyrowan {
namespace {

constexpr const char* MUSIC_MARK = "#MUSIC";
constexpr int DEFAULT_VOLUME = 50;

} // namespace

void SoundCollection::loadSounds() {
    DisplayManager::loadOnBackgroundSoundZips();
}

void SoundCollection::playSound(const std::string& name, int loops, bool mayOverlap, std::optional<int> volume) {
    if (name.empty() || (!mayOverlap && _soundChannels.contains(name))) {
        return;
    }
    if (!sounds.contains(name)) {
        _soundChannels[name] = nullptr;
        const Ref<Sound> sound = DisplayManager::assetManager()->getSound(name);
        if (!sound) {
            Log::log("SoundCollection - play | invalid loaded sound " + name);
            return;
        }
        sounds[name] = sound;
    }
    play(name, *sounds[name], loops, volume);
}

void SoundCollection::playMusic(const std::string& name, int loops, bool mayOverlap, std::optional<int> volume) {
    const std::string key = name + MUSIC_MARK;
    if (!mayOverlap && _soundChannels.contains(key)) {
        return;
    }
    if (sounds.contains(name)) {
        play(key, *sounds[name], loops, volume);
        return;
    }
    _soundChannels[key] = nullptr;
    const auto onLoaded = [this, name, key, loops, volume](Sound* sound) {
        clear(true);
        sounds[name] = sound;
        play(key, *sound, loops, volume);
    };
    DisplayManager::requestSound(name, callback(this, onLoaded));
}

void SoundCollection::clear(bool onlyMusic) {
    for (const auto& [key, channel] : std::map(_soundChannels)) {
        if (!onlyMusic || key.find(MUSIC_MARK) != key.npos) {
            stop(key);
        }
    }
}

void SoundCollection::stop(const std::string& name, double) {
    const auto entry = _soundChannels.extract(_soundChannels.contains(name) ? name : name + MUSIC_MARK);
    if (entry && entry.mapped()) {
        entry.mapped()->stop();
    }
}

void SoundCollection::play(const std::string& key, Sound& sound, int loops, std::optional<int> volume) {
    const Ref<SoundChannel> channel = sound.play(loops, volume.value_or(DEFAULT_VOLUME) / 100.0);
    if (!channel) {
        _soundChannels.erase(key);
        return;
    }
    _soundChannels[key] = channel;
    const auto onComplete = [this, key] {
        context().bus().dispatch(SoundChannel::SOUND_COMPLETE, key);
        stop(key);
    };
    channel->addEventListener(SoundChannel::SOUND_COMPLETE, callback(this, onComplete));
}

} // namespace skyrowan
