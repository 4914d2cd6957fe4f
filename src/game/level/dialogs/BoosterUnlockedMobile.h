#pragma once

#include "game/ui/dialogs/DialogMobile.h"

namespace skyrowan {

/// Presents a booster that a level has unlocked.
// TODO(boosters): everything.
class BoosterUnlockedMobile : public DialogMobile {};

} // namespace skyrowan
