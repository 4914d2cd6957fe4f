#pragma once

#include "game/session/Service.h"

#include <optional>
#include <string>

namespace skyrowan {

/// What the store asks of the realms: the episode open beside the main map, the way to it that an offer of lives
/// takes, and the price of a bonus level's proceed item. The realms' managers answer it; until they do, these harmless
/// answers stand: no episode is open, no way leads to one, and no item is a proceed item.
class ShopRealms : public Service {
public:
    using Text = const std::string&;

    virtual ~ShopRealms() = default;

    /// The key of the episode open beside the main map; none while no episode is open.
    virtual std::optional<std::string> currentExtraEpisodeKey() { return std::nullopt; }
    /// Leads to the episode's realm; `from` names the place that leads there.
    virtual void goToEpisodeRealm(Text /*realm*/, Text /*from*/) {}
    /// The price of the bonus level's proceed item at the step; none when the item is another.
    virtual std::optional<int> proceedItemPrice(int /*itemId*/, int /*step*/) { return std::nullopt; }
};

} // namespace skyrowan
