#pragma once

#include "game/ui/dialogs/DialogMobile.h"

namespace skyrowan {

/// Asks whether to leave the game.
class QuitGamePopup : public DialogMobile {
public:
    static constexpr auto CLASS = ClassName{"dialogs.mobile::QuitGamePopup"};

    void activate() override;
};

} // namespace skyrowan
