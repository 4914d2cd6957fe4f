#pragma once

#include "game/session/Service.h"

#include <string>

namespace skyrowan {

/// What the screens, the board and the dialogs ask of sound: effects by name, and the music of whatever is shown.
/// The sound manager answers it (`SoundManager`, given by `assembleContext`); unanswered, nothing is heard.
class Sounds : public Service {
public:
    /// The delay that the sound configuration gives the effect, none where it gives none.
    static constexpr double CONFIGURED_DELAY = -1;

    virtual ~Sounds() = default;

    /// Starts the music of the current screen or level from its beginning.
    virtual void playMusic() {}
    virtual void stopMusic() {}

    virtual void playSound(const std::string& /*name*/, bool /*mayOverlap*/ = false,
                           double /*delay*/ = CONFIGURED_DELAY) {}
    virtual void stopSound(const std::string& /*name*/) {}

    /// Mutes everything until `resumeAllSounds`.
    virtual void stopAllSounds() {}
    virtual void resumeAllSounds() {}

    /// Prepares the effects' files in the background, once sound is switched on.
    virtual void loadSoundFiles() {}
};

} // namespace skyrowan
