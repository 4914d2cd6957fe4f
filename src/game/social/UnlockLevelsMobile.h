#pragma once

#include "game/ui/dialogs/DialogMobile.h"

namespace skyrowan {

/// Offers the ways to open a gate.
// TODO(social): everything.
class UnlockLevelsMobile : public DialogMobile {};

} // namespace skyrowan
