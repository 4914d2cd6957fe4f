#pragma once

#include "game/rules/boosters/BoosterMobile.h"
namespace skyrowan {

/// Knows the bonus level's play-on items.
// TODO(realms): everything.
class BonusLevelShopHelper {
public:
    static bool isBonusLevelProceedItem(int /*itemId*/) { return false; }
    static Ref<BoosterMobile> getCurrentProceedBooster() { return nullptr; }
};

} // namespace skyrowan
