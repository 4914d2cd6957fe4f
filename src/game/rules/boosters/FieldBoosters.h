#pragma once

#include "game/rules/boosters/BoosterMobile.h"

namespace skyrowan {

/// A booster that acts on the field's chips.
// TODO(boosters): the seven kinds below; until then they are counted and shown, and do nothing.
template <int Id, bool ChooseOnLevelStart>
class FieldBooster : public BoosterMobile {
public:
    static constexpr int ID = Id;

    void construct() { identify(ID, getLevelNeed(ID), ChooseOnLevelStart); }
};

class BoosterDestroyItemMobile : public FieldBooster<1, false> {};
class BoosterLineDestroyerHorizontalMobile : public FieldBooster<121, false> {};
class BoosterLineDestroyerVerticalMobile : public FieldBooster<120, false> {};
class BoosterBombSelectableMobile : public FieldBooster<122, false> {};
class BoosterCandyBombMobile : public FieldBooster<123, false> {};
class BoosterSpecialMobile : public FieldBooster<9, true> {};
class BoosterBombMobile : public FieldBooster<5, true> {};

} // namespace skyrowan
