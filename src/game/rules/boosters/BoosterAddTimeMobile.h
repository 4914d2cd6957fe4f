#pragma once

#include "game/rules/boosters/BoosterMobile.h"

namespace skyrowan {

class LevelInfo;

/// More seconds for a timed level, from its start, for that attempt.
class BoosterAddTimeMobile : public BoosterMobile {
public:
    static constexpr int ID = 8;
    static constexpr int SECONDS_TO_ADD = 15;

    void construct() { identify(ID, NEVER, true); }
    void activate(const TouchEvent* event = nullptr) override;
    void reset() override;
    void cancelPending() override;

private:
    void addTime();
    /// Takes back what it added to the level, which is kept for the next attempt.
    void takeBackTime();

    Scope _pending;
    Ref<LevelInfo> _extendedLevel;
};

} // namespace skyrowan
