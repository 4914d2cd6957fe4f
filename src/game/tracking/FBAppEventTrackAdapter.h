#pragma once

#include "engine/core/Callback.h"

namespace skyrowan {

/// Reports milestones and purchases to the social network, once its connector has installed the sending function.
class FBAppEventTrackAdapter {
public:
    using Sender = Callback<const std::string&, const Value&>;

    static constexpr auto PURCHACE_LIFE = "life";
    static constexpr auto PURCHACE_MOVES = "moves";
    static constexpr auto PURCHACE_BOOSTER = "booster";
    static constexpr auto PURCHACE_LEVEL_FAILED = "level_failed";
    static constexpr auto PURCHACE_WIN_GUARANTEE = "win_guarantee";
    static constexpr auto PURCHACE_UNLOCK = "unlock";

    static void setTrackAppEvent(Sender sender);

    static void trackLevelAchieved(int levelId);
    static void trackGameShopPurchase(int levelId, std::string_view purchaseName, int price);
    static void trackFortuneSpin(int levelId, int price);
    static void trackPaymentMarker(double threshold);
    static void trackTest();
};

} // namespace skyrowan
