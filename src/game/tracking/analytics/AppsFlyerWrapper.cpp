/*
 * Turns milestones, purchases and launches into calls of the attribution service. `setup`
 * registers the loggers, hands over keys and user, and reports the launch, so it has to come
 * before the other calls. Later events pass through `send`, which writes their parameters as JSON,
 * while purchases to be validated go straight to the service with the level number from
 * `purchaseParameters`.
 */
#include "game/tracking/analytics/AppsFlyerWrapper.h"

#include "engine/core/Json.h"
#include "engine/services/AttributionService.h"
#include "engine/services/Services.h"
#include "foundation/Log.h"
#include "game/session/Context.h"
#include "game/session/DebugSwitches.h"
#include "game/tracking/SessionInfoManager.h"
#include "game/tracking/analytics/TrackServicesSettings.h"

namespace skyrowan {
namespace {

/// A level whose first win is reported, and the number that its event carries.
struct Milestone {
    std::string_view realm;
    int levelId;
    std::string_view eventName;
    int number;
};

// The number in the event need not be the level's id: level 2 of "ExtraEpisodeOne" is sent as
// "af_complete_level_15", level 5 of "EEPie" as "af_complete_level_10305". Realm and id must both
// match, so level 3 of a realm other than "Lobby" sends nothing.
constexpr Milestone MILESTONES[] = {
    {"Lobby", 3, AppsFlyerWrapper::COMPLETE_DEMO_EVENT_NAME, 3},
    {"Lobby", 5, AppsFlyerWrapper::COMPLETE_LEVEL_EVENT_NAME, 5},
    {"Lobby", 10, AppsFlyerWrapper::COMPLETE_LEVEL_EVENT_NAME, 10},
    {"ExtraEpisodeOne", 2, AppsFlyerWrapper::COMPLETE_LEVEL_EVENT_NAME, 15},
    {"EEPie", 5, AppsFlyerWrapper::COMPLETE_LEVEL_EVENT_NAME, 10305},
};

AttributionService& service() {
    return Services::get<AttributionService>();
}

// `heading` is captured as a bare pointer and read when an answer arrives, so it must be a literal
// or outlive the listeners.
void logAnswers(std::initializer_list<EventName> names, const char* heading) {
    for (const EventName name : names) {
        service().addEventListener(
            name, callback([heading](Event& event) {
                Log::log(fmt::format("\n{}{}; \nData: {} \n", heading, event.name().text(), event.data().toString()));
            }));
    }
}

} // namespace

void AppsFlyerWrapper::setup(Text userId, int /*level*/, Text developerKey, Text appId) {
    using Service = AttributionService;
    // Listeners go in before the two registrations, so that an answer that comes at once is logged
    // as well.
    logAnswers(
        {Service::CONVERSION_LOADED, Service::CONVERSION_FAILED, Service::ATTRIBUTION_FAILED, Service::APP_OPENED},
        "-- Event: ");
    logAnswers({Service::VALIDATION_PASSED, Service::VALIDATION_FAILED}, "-- validationEventHandler: ");
    service().setKeys(developerKey, appId);
    service().registerForConversionData();
    service().registerForValidationResults();
    if (DebugSwitches::isDebugEnabled()) {
        service().enableDebugAndSandbox();
    }
    service().setUserId(userId);
    service().setCurrency("US");
    // Keys, user and currency are set by now, before the launch is reported. `SessionInfoManager`
    // is told only after this that tracking is ready.
    appLaunch();
    context().one<SessionInfoManager>().onTrackReady();
    Log::log("Attribution id:", service().installationId());
}

void AppsFlyerWrapper::appLaunch() {
    service().trackAppLaunch();
}

void AppsFlyerWrapper::trackNewLevelComplete(int levelId, Text realm) {
    for (const Milestone& milestone : MILESTONES) {
        if (milestone.levelId == levelId && milestone.realm == realm) {
            send(numbered(milestone.eventName, milestone.number));
        }
    }
}

void AppsFlyerWrapper::validateAndTrackInAppPurchaseAndroid(Text signature, Text purchaseData, double price,
                                                            Text currencyCode, int level) {
    service().validatePurchase(TrackServicesSettings().storePublicKey, signature, purchaseData, numberToString(price),
                               currencyCode, purchaseParameters(level));
}

void AppsFlyerWrapper::validateAndTrackInAppPurchaseIOS(Text packId, Text transactionId, double price,
                                                        Text currencyCode, int level) {
    service().validatePurchase(packId, transactionId, "", numberToString(price), currencyCode,
                               purchaseParameters(level));
}

void AppsFlyerWrapper::realPayment(double price, Text packId, int quantity, Text currencyCode, Text reference) {
    send("af_purchase", Value::map({{"af_revenue", price},
                                    {"af_content_type", reference},
                                    {"af_content_id", packId},
                                    {"af_quantity", quantity},
                                    {"af_currency", currencyCode}}));
}

// Puts the number in place of `{0}`: "af_retention_{0}" with 7 gives "af_retention_7". The name
// must hold the placeholder; without it `find` returns `npos` and `replace` throws
// `std::out_of_range`.
std::string AppsFlyerWrapper::numbered(Text eventName, int number) {
    return std::string(eventName).replace(eventName.find(PARAM_PLACEHOLDER), PARAM_PLACEHOLDER.size(),
                                          std::to_string(number));
}

void AppsFlyerWrapper::send(Text eventName, const Value& parameters) {
    service().trackEvent(eventName, Json::write(parameters));
}

// With a function set, the game's own bonus-level flag decides, as the last argument is true, and
// the `false` before it has no say; without one, the level goes out unchanged.
std::string AppsFlyerWrapper::purchaseParameters(int level) const {
    return Json::write(
        Value::map({{"level", _uniqueLevel ? Value(_uniqueLevel(level, {}, false, true)) : Value(level)}}));
}

} // namespace skyrowan
