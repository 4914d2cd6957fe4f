#pragma once

#include "game/level/dialogs/NodeDialogCombined.h"

namespace skyrowan {

/// The node dialog of a background episode.
// TODO(realms): everything.
class BEESNodeDialogCombined : public NodeDialogCombined {};

} // namespace skyrowan
