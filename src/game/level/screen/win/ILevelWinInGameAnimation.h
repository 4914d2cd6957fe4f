#pragma once

#include "game/animation/IGameObjectAnimation.h"

namespace skyrowan {

/// The message that is shown over the screen when a level is won. It disposes itself when it is over.
class ILevelWinInGameAnimation : public IGameObjectAnimation {
public:
    static constexpr int CURRENT_STARS = -1;

    /// It waits until no more than this many moves are left.
    virtual unsigned minUserMovesForShow() const = 0;
    virtual Value params() const { return {}; }
    virtual void setParams(const Value&) {}
    virtual void updateLayout() = 0;
    virtual void starCollected(int /*starsCount*/ = CURRENT_STARS) {}
    void setDuration(double) override {}
};

} // namespace skyrowan
