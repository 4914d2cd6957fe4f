#pragma once

#include "engine/core/Value.h"

#include <string>

namespace skyrowan {

/// The front of all sound: effects by name, and the music of whatever is shown.
class SoundManager {
public:
    static constexpr double CONFIGURED_DELAY = -1;

    SoundManager() = delete;

    static void setup();

    /// Starts the music of the current screen or level from its beginning.
    static void playMusic();
    static void stopMusic();

    static void playSound(const std::string& name, bool mayOverlap = false, double delay = CONFIGURED_DELAY);
    static void stopSound(const std::string& name);

    /// Mutes everything until `resumeAllSounds`.
    static void stopAllSounds();
    static void resumeAllSounds();

    static void getSoundFiles();
    static double getSoundDelay(const std::string& name);

    static Value soundConfig();
    static Value soundsList();
    static Value soundDelaysCondfig();
};

} // namespace skyrowan
