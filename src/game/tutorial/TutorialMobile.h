#pragma once

#include "engine/core/Callback.h"
#include "engine/display/Sprite.h"

namespace skyrowan {

/// The tutorial and its layer.
// TODO(tutorial): everything.
class TutorialMobile : public Sprite {
public:
    bool hasStepsOnLevel(int /*levelId*/) const { return false; }
    static TutorialMobile& instance() {
        static const auto tutorial = make<TutorialMobile>();
        return *tutorial;
    }
    bool isShowLevelStartBlocked(int) { return false; }
    std::string validateStateLength(std::string progress) const { return progress; }
    static void gameStateStart() {}
};

} // namespace skyrowan
