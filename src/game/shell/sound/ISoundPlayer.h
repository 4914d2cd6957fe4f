#pragma once

#include "engine/core/Object.h"

#include <map>
#include <optional>
#include <string>

namespace skyrowan {

class Sound;

/// What plays the game's effects and music. Volumes are in percent; without one a player takes its own default.
class ISoundPlayer : public Object {
public:
    using Sounds = std::map<std::string, Ref<Sound>>;

    /// Prepares sound assets in the background.
    virtual void loadSounds() = 0;
    virtual void playSound(const std::string& name, int loops, bool mayOverlap = true,
                           std::optional<int> volume = {}) = 0;
    virtual void playMusic(const std::string& name, int loops, bool mayOverlap = true,
                           std::optional<int> volume = {}) = 0;
    virtual void clear(bool onlyMusic = false) = 0;
    /// Stops the effect or track of that name, at once whatever the fade time.
    virtual void stop(const std::string& name, double fadeMilliseconds = 0) = 0;

    Sounds sounds;
    Sounds cachedSounds;
};

} // namespace skyrowan
