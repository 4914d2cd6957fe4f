#pragma once

#include "game/rules/boosters/BoosterMobile.h"

namespace skyrowan {

class BallMobile;

/// A booster chosen before the level that turns a plain chip into a special one as the level begins.
class StartChipBooster : public BoosterMobile {
protected:
    /// Plain chips on free cells, in a random order; the tutorial may narrow them to its cells.
    std::vector<Ref<BallMobile>> candidates() const;
    /// Puts the special chip in the old one's place, and counts the old one for its goal after the entry's delay.
    void replace(BallMobile& chosen, BallMobile* special, std::string_view tag) const;
};

/// Starts the level with a colour bomb.
class BoosterBombMobile : public StartChipBooster {
public:
    static constexpr int ID = 5;

    void construct() { identify(ID, getLevelNeed(ID), true); }
    void activate(const TouchEvent* event = nullptr) override;

protected:
    void activateRespond() override;
};

/// Starts the level with a wrapped chip, of another colour than the first chip drawn when it can.
class BoosterSpecialMobile : public StartChipBooster {
public:
    static constexpr int ID = 9;

    void construct() { identify(ID, getLevelNeed(ID), true); }
    void activate(const TouchEvent* event = nullptr) override;

protected:
    void launchBooster();
};

} // namespace skyrowan
