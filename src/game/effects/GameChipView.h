#pragma once

#include "game/ui/views/DialogView.h"

namespace skyrowan {

/// A chip's animated view.
// TODO(effects): everything.
class GameChipView : public DialogView {
public:
    void startJumpAnimation() {}
};

} // namespace skyrowan
