#pragma once

#include "game/ui/dialogs/DialogMobile.h"

namespace skyrowan {

/// Tells the player that the map has no further levels yet.
class ComingSoonMobile : public DialogMobile {
public:
    static constexpr auto CLASS = ClassName{"dialogs.mobile::ComingSoonMobile"};

    void activate() override {
        closeOnTap("interactiveLayer.buttonMain");
        closeOnTap("interactiveLayer.buttonClose");
        DialogMobile::activate();
    }
};

} // namespace skyrowan
