#pragma once

#include "game/ui/dialogs/DialogMobile.h"

namespace skyrowan {

/// The offer of unlimited lives.
// TODO(map): everything.
class UnlimitedLives : public DialogMobile {
public:
    static bool isNeedShow() { return false; }
    static void setIsNeedShow(bool) {}
};

} // namespace skyrowan
