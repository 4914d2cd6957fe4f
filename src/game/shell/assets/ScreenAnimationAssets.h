#pragma once

#include "game/session/Service.h"

#include <string>

namespace skyrowan {

/// The animation assets of the screen being loaded, which the animation manager keeps apart so that it can let them go
/// with the screen. Every program's context has the manager answer it (`assembleContext`); unanswered, nothing is kept.
class ScreenAnimationAssets : public Service {
public:
    /// By the name that the asset is stored under.
    virtual void add(const std::string& /*storedName*/) {}
    /// Takes the asset back and disposes of what was made of it.
    virtual void release(const std::string& /*storedName*/) {}
};

} // namespace skyrowan
