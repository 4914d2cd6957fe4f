#pragma once

#include "game/ui/dialogs/DialogMobile.h"

namespace skyrowan {

/// The goals banner.
// TODO(leveldialogs): everything.
class GameTasksDialog : public DialogMobile {};
class GameTasksDialogBoss : public GameTasksDialog {};
class GameTasksDialogHelper : public GameTasksDialog {};

} // namespace skyrowan
