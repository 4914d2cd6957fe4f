#pragma once

#include "engine/core/Object.h"

namespace skyrowan {

class Spotlight;
class TutorialStepData;

/// The darkened screen of a step: a `Spotlight` with the objects that it cuts out or lifts, and one shape of holes.
class TutorialStepMask {
public:
    TutorialStepMask() = delete;

    /// The overlay for a step, or a full darkening for none; a given overlay is rebuilt in place.
    static Ref<Spotlight> build(TutorialStepData* step, Spotlight* current = nullptr);
};

} // namespace skyrowan
