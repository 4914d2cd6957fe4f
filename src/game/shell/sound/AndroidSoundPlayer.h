#pragma once

#include "engine/core/Scope.h"
#include "game/shell/sound/ISoundPlayer.h"

#include <vector>

namespace skyrowan {

class SoundChannel;

/// The game's sound player: loads each effect from the sounds folder when it is first played and keeps it, and streams
/// the music. Effects always run to their end.
class AndroidSoundPlayer : public ISoundPlayer {
public:
    void loadSounds() override {}
    void playSound(const std::string& name, int loops, bool mayOverlap = true, std::optional<int> volume = {}) override;
    /// Always starts from the beginning.
    void playMusic(const std::string& name, int loops, bool mayOverlap = true, std::optional<int> volume = {}) override;
    void clear(bool onlyMusic = false) override;
    /// Stops the music when that is its name.
    void stop(const std::string& name, double fadeMilliseconds = 0) override;

    /// How many times the effect is playing now.
    int playingCount(const std::string& name) const;

    /// Restarts the music a second after each end, for a device that cannot loop it.
    void armMusicRestart(double position, double duration);

private:
    struct Playing {
        std::string name;
        Ref<SoundChannel> channel;
    };

    void loadEffect(const std::string& name, const std::string& path, Callback<> onLoaded);
    void playEffect(const std::string& name, bool mayOverlap, int volume);
    void stopMusic();
    void onMusicLoaded();
    void onMusicComplete();
    void onMusicError(const Value& error);
    void restartMusic();
    void stopMusicRestart();

    std::vector<Playing> _nowPlayingSounds;
    std::string _musicName;
    Scope _musicListeners;
    std::uint64_t _restartMusicDelayActionId = 0;
    double _musicDurationSec = 0;
};

} // namespace skyrowan
