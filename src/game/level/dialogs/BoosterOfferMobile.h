#pragma once

#include "game/ui/dialogs/DialogMobile.h"

namespace skyrowan {

/// Sells a booster that the player has run out of.
// TODO(boosters): everything.
class BoosterOfferMobile : public DialogMobile {};

} // namespace skyrowan
