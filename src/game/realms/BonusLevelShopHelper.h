#pragma once

namespace skyrowan {

/// Knows the bonus level's play-on items.
// TODO(realms): everything.
class BonusLevelShopHelper {
public:
    static bool isBonusLevelProceedItem(int /*itemId*/) { return false; }
};

} // namespace skyrowan
