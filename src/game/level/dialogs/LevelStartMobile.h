#pragma once

#include "game/ui/dialogs/DialogMobile.h"

#include <vector>

namespace skyrowan {

/// The dialog before a level.
// TODO(leveldialogs): everything.
class LevelStartMobile : public DialogMobile {
public:
    static std::vector<int> selectedBoosters() { return {}; }
    static void clearSelectedBoosters() {}
    bool isPlayButtonPressed() const { return false; }
};

} // namespace skyrowan
