#pragma once

#include "game/rules/boosters/BoosterMobile.h"

namespace skyrowan {

/// More seconds for a timed level, from its start.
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

    Scope _pending;
};

} // namespace skyrowan
