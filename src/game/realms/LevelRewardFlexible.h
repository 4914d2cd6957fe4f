#pragma once

#include "game/ui/dialogs/DialogMobile.h"

namespace skyrowan {

/// Shows what a level of an episode has paid.
// TODO(realms): everything.
class LevelRewardFlexible : public DialogMobile {};

} // namespace skyrowan
