#pragma once

#include "game/shell/sound/ISoundPlayer.h"

namespace skyrowan {

class SoundChannel;

/// A sound player that plays what the asset store holds, music included, on plain channels.
class SoundCollection : public ISoundPlayer {
public:
    void loadSounds() override;
    void playSound(const std::string& name, int loops, bool mayOverlap = true, std::optional<int> volume = {}) override;
    void playMusic(const std::string& name, int loops, bool mayOverlap = true, std::optional<int> volume = {}) override;
    void clear(bool onlyMusic = false) override;
    void stop(const std::string& name, double fadeMilliseconds = 0) override;

private:
    void play(const std::string& key, Sound& sound, int loops, std::optional<int> volume);

    /// By the name of an effect, or of a track followed by a mark; empty while the sound is awaited.
    std::map<std::string, Ref<SoundChannel>> _soundChannels;
};

} // namespace skyrowan
