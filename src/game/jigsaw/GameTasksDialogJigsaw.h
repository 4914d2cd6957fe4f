#pragma once

#include "game/level/dialogs/GameTasksDialog.h"

namespace skyrowan {

/// The goals banner of a jigsaw level.
// TODO(jigsaw): everything.
class GameTasksDialogJigsaw : public GameTasksDialog {};

} // namespace skyrowan
