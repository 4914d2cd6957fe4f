#pragma once

#include "game/ui/dialogs/DialogMobile.h"

namespace skyrowan {

/// The goals banner of the bonus level.
// TODO(realms): everything.
class BonusGameTasksDialog : public DialogMobile {};

} // namespace skyrowan
