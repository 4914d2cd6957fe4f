#pragma once

#include "game/ui/dialogs/DialogMobile.h"

namespace skyrowan {

/// Offers to play on; until it is built, the offer is refused.
// TODO(leveldialogs): everything.
class LevelFailedIngameMobile : public DialogMobile {
public:
    static void initInfo(Callback<bool, bool, bool, bool, int> onClose, bool = false, bool = false, bool = false) {
        onClose(false, false, false, false, 0);
    }
};

} // namespace skyrowan
