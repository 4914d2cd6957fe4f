#pragma once

#include "game/ui/dialogs/DialogMobile.h"

namespace skyrowan {

/// Tells of a lost level.
// TODO(leveldialogs): everything.
class LevelFailedMobile : public DialogMobile {
public:
    bool isRetry() const { return false; }
};

} // namespace skyrowan
