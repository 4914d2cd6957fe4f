#include "game/shell/sound/SoundCollection.h"

#include "engine/assets/AssetManager.h"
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
        const AssetManager* store = DisplayManager::assetManager();
        const Ref<Sound> sound = store ? store->getSound(name) : nullptr;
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
    // A track that was stopped, or cleared, while it was on its way is kept but does not start.
    const auto onLoaded = [this, name, key, loops, volume](Sound* sound) {
        sounds[name] = sound;
        if (_soundChannels.contains(key)) {
            clear(true);
            play(key, *sound, loops, volume);
        }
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
    // The key lets go of a channel that has ended without stopping it, which would cut the voice that the device
    // still rings out. A sound that overlaps itself holds its key with its latest channel, which plays on when an
    // earlier one ends.
    const auto onComplete = [this, key, ended = Weak<SoundChannel>(channel)] {
        context().bus().dispatch(SoundChannel::SOUND_COMPLETE, key);
        if (const auto held = _soundChannels.find(key); held != _soundChannels.end() && held->second == ended.get()) {
            _soundChannels.erase(held);
        }
    };
    channel->addEventListener(SoundChannel::SOUND_COMPLETE, callback(this, onComplete));
}

} // namespace skyrowan
