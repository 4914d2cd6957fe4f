#pragma once

#include "engine/display/Sprite.h"

namespace skyrowan {

/// The tutorial and its layer.
// TODO(tutorial): everything.
class TutorialMobile : public Sprite {
public:
    static TutorialMobile& instance() {
        static const auto tutorial = make<TutorialMobile>();
        return *tutorial;
    }
};

} // namespace skyrowan
