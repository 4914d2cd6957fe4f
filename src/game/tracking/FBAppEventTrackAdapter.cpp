/*
 * Sends named events with a map of parameters to one callback, held in a file-level variable that
 * all reports share. Until setTrackAppEvent installs it, events are dropped with a warning and not
 * kept for later, so install it before reporting.
 */
#include "game/tracking/FBAppEventTrackAdapter.h"

#include "foundation/Log.h"

#include <algorithm>
#include <cmath>

namespace skyrowan {
namespace {

FBAppEventTrackAdapter::Sender trackAppEvent;

void track(const std::string& eventName, const Value& parameters) {
    if (!trackAppEvent) {
        Log::warning("FBAppEventTrackAdapter - track | invalid trackAppEvent callback");
        return;
    }
    trackAppEvent(eventName, parameters);
}

} // namespace

void FBAppEventTrackAdapter::setTrackAppEvent(Sender sender) {
    trackAppEvent = std::move(sender);
}

void FBAppEventTrackAdapter::trackLevelAchieved(int levelId) {
    track("ACHIEVED_LEVEL", Value::map({{"LEVEL", levelId}}));
}

void FBAppEventTrackAdapter::trackGameShopPurchase(int levelId, std::string_view purchaseName, int price) {
    track("IN_APP_PURCHASE",
          Value::map({{"LEVEL", levelId}, {"PURCHASE_NAME", purchaseName}, {"PURCHASE_PRICE", price}}));
}

void FBAppEventTrackAdapter::trackFortuneSpin(int levelId, int price) {
    track("FORTUNE", Value::map({{"LEVEL", levelId}, {"PURCHASE_PRICE", price}}));
}

void FBAppEventTrackAdapter::trackPaymentMarker(double threshold) {
    // NaN becomes 0, so the event name and the parameter both hold a number.
    const double amount = std::isnan(threshold) ? 0 : threshold;
    std::string text = numberToString(amount);
    // The text "4.99" becomes "4_99" and gives the name PAYMENT_THRESHOLD_4_99, while the
    // parameter keeps the number itself.
    std::ranges::replace(text, '.', '_');
    track(fmt::format("PAYMENT_THRESHOLD_{0}", text), Value::map({{"THRESHOLD", amount}}));
}

void FBAppEventTrackAdapter::trackTest() {
    track("TEST", Value::map({{"isTest", 1}}));
}

} // namespace skyrowan
