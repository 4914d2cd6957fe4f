#pragma once

#include "game/field/blockers/BlockerWrapperMobile.h"

namespace skyrowan {

/// A net of one to three charges that falls with its ball, and loses at most one charge each time the field settles.
class BlockerNetMovable : public BlockerWrapperMobile {
public:
    void construct(bool fromChild = false, int data = 0);
    void destroy() override;
    Ref<DisplayObject> compositeView() override { return nullptr; }

protected:
    const Look& look() const override;
    void animateRemove() override;

private:
    void onGameStarted();
    void follow();
    void clearGuard();

    Ref<BallMobile> _targetBall;
};

} // namespace skyrowan
