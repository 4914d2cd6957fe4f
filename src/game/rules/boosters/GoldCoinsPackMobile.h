#pragma once

#include "game/rules/boosters/BoosterMobile.h"
#include <string>

namespace skyrowan {

/// A pack of coins that is shown as a booster.
// TODO(boosters): everything.
class GoldCoinsPackMobile : public BoosterMobile {
public:
    std::string value() const { return "0"; }
};

} // namespace skyrowan
