#pragma once

#include "game/session/Service.h"

#include <optional>
#include <string>

namespace skyrowan {

/// What the server's connector and the support report ask of the realms: whether a realm's level pays a reward in
/// currencies, whether an item is the bonus level's play-on, and the episode that the player plays beside the main
/// map. The realms' managers answer it; in a context not given its answer, these harmless answers stand: no level pays,
/// no item is a play-on, and no episode is played.
class ServerRealms : public Service {
public:
    using Text = const std::string&;

    virtual ~ServerRealms() = default;

    /// Whether the level of the realm (never the main map) pays a reward in currencies.
    virtual bool hasRewardCurrencies(Text /*realm*/, int /*level*/) { return false; }
    virtual bool isBonusLevelProceedItem(int /*itemId*/) { return false; }
    /// The key of the episode open beside the main map, once the player has played it.
    virtual std::optional<std::string> playedExtraEpisodeKey() { return std::nullopt; }
};

} // namespace skyrowan
