/*
 * Declares the names of the attribution events and the calls that send them. Names with a
 * placeholder go through `numbered` first, the others straight to `send`. `setup` comes first; the
 * level function may be set after it, but before the first validated purchase, whose parameters
 * use it.
 */
#pragma once

#include "engine/core/Value.h"
#include "game/tracking/UniqueLevelFunction.h"

namespace skyrowan {

/// Tells the attribution service of the milestones by which campaigns are judged.
class AppsFlyerWrapper : public Object {
public:
    using Text = std::string_view;

    // `numbered` replaces its first occurrence only, so a name may hold it once.
    static constexpr Text PARAM_PLACEHOLDER = "{0}";
    // The limit is part of the name only; the caller measures the time and decides when to call
    // `trackSessionLength`.
    static constexpr Text SESSION_DURATION_EVENT_NAME = "af_session_duration_11min_more";
    static constexpr Text ACTIVE_AFTER_INACTIVITY_EVENT_NAME = "af_active_after_inactivity_3days_more";
    static constexpr Text RETENTION_EVENT_NAME = "af_retention_{0}";
    static constexpr Text SEND_GIFT_EVENT_NAME = "af_viral_send_gift";
    static constexpr Text RECEIVE_GIFT_EVENT_NAME = "af_viral_receive_gift";
    static constexpr Text COMPLETE_LEVEL_EVENT_NAME = "af_complete_level_{0}";
    static constexpr Text COMPLETE_DEMO_EVENT_NAME = "af_complete_demo_lvl{0}_win";

    void setup(Text userId, int level, Text developerKey, Text appId);
    void setGetUniqueLevelNumMethod(UniqueLevelFunction function) { _uniqueLevel = std::move(function); }
    void appLaunch();

    void trackSessionLength() { send(SESSION_DURATION_EVENT_NAME); }
    void trackActiveAfterInactivity() { send(ACTIVE_AFTER_INACTIVITY_EVENT_NAME); }
    void trackRetention(int day) { send(numbered(RETENTION_EVENT_NAME, day)); }
    void trackSendGift() { send(SEND_GIFT_EVENT_NAME); }
    void trackReceiveGift() { send(RECEIVE_GIFT_EVENT_NAME); }
    void trackNewLevelComplete(int levelId, Text realm);

    void validateAndTrackInAppPurchaseAndroid(Text signature, Text purchaseData, double price, Text currencyCode,
                                              int level);
    void validateAndTrackInAppPurchaseIOS(Text packId, Text transactionId, double price, Text currencyCode, int level);
    void realPayment(double price, Text packId, int quantity, Text currencyCode, Text reference);

private:
    static std::string numbered(Text eventName, int number);
    static void send(Text eventName, const Value& parameters = Value::map());
    std::string purchaseParameters(int level) const;

    // Empty until it is set, and calling an empty `std::function` throws `std::bad_function_call`;
    // `purchaseParameters` therefore tests it first.
    UniqueLevelFunction _uniqueLevel;
};

} // namespace skyrowan
