#pragma once

#include "engine/display/Sprite.h"

#include <string>

namespace skyrowan {

// TODO(shell): the state machine and the layers.
/// The root of all screens.
class MobileRoot : public Sprite {
public:
    static MobileRoot& instance() {
        static const Ref<MobileRoot> root = make<MobileRoot>();
        return *root;
    }

    static std::string currentStateID() { return ""; }
    static bool isInGameState() { return false; }
};

} // namespace skyrowan
