#pragma once

#include "game/ui/views/DialogView.h"

namespace skyrowan {

class IBoneAnimation;

/// The small animated mark that the target highlight puts on each chip about to be hit.
class BoosterDecorationView : public DialogView {
public:
    /// Plays the mark's animation once from its start; a view without one does nothing.
    void playBoneAnimation();

private:
    Ref<IBoneAnimation> _decorAnimation;
    bool _isLookedUp = false;
};

} // namespace skyrowan
