#pragma once

namespace skyrowan {

// The ad networks, each known to the ad rules by its key.
// TODO(ads): the partners themselves; only their keys stand here.
struct ChartboostPartner {
    static constexpr auto PARTNER_KEY = "cb";
};
struct ApplovinPartner {
    static constexpr auto PARTNER_KEY = "applovin";
};
struct VunglePartner {
    static constexpr auto PARTNER_KEY = "vungle";
};
struct AdColonyPartner {
    static constexpr auto PARTNER_KEY = "adcolony";
};

} // namespace skyrowan
