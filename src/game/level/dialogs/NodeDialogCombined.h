#pragma once

#include "game/ui/dialogs/DialogMobile.h"

namespace skyrowan {

/// The dialog of a node of levels.
// TODO(rewards): everything.
class NodeDialogCombined : public DialogMobile {
public:
    std::string mode() const { return "LevelStart"; }
};

} // namespace skyrowan
