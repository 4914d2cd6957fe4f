#pragma once

#include "game/ui/dialogs/DialogMobile.h"

namespace skyrowan {

/// The time-bonus chest.
// TODO(rewards): everything.
class TimeBonusMobile : public DialogMobile {};

} // namespace skyrowan
