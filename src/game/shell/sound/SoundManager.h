#pragma once

#include "engine/core/Value.h"
#include "game/shell/sound/Sounds.h"

#include <string>

namespace skyrowan {

/// Sound as the game has it: effects by name through the effects' player, with the delays and aliases of the sound
/// configuration, and the music of the screen or level shown.
class SoundManager final : public Sounds {
public:
    /// Lets the process's sound output be shared with other players once the audio device is installed.
    static void setup();

    void playMusic() override;
    void stopMusic() override;

    void playSound(const std::string& name, bool mayOverlap, double delay) override;
    void stopSound(const std::string& name) override;

    void stopAllSounds() override;
    void resumeAllSounds() override;

    void loadSoundFiles() override;

    /// The configured delay of the effect in seconds; only a number delays.
    double getSoundDelay(const std::string& name);
};

} // namespace skyrowan
