/*
 * Decides whether an interstitial or a rewarded video may be shown, and passes the request along
 * an ordered list of ad partners until one takes it. setup() has to come first: it reads the
 * configuration, creates the partners and fills the State kept in the context, which the later
 * steps read. An interstitial carries its callbacks down the list, while a rewarded video parks
 * them in the State until finishVideoSucceeded() or finishVideoFailed() ends the request.
 * Interstitial settings received by the settings manager take precedence over the shipped ones.
 */
#include "game/ads/AdManager.h"

#include "foundation/Log.h"
#include "foundation/config/Config.h"
#include "foundation/time/TimeUtil.h"
#include "game/ads/AbstractAdPartner.h"
#include "game/ads/AdHooks.h"
#include "game/ads/noads/DisableAdManager.h"
#include "game/ads/partners/LocalAdPartner.h"
#include "game/ads/settings/AdSettingsManager.h"
#include "game/player/Histories.h"
#include "game/player/LevelHelper.h"
#include "game/records/levels/LevelInfo.h"
#include "game/server/TransportManager.h"
#include "game/session/Context.h"
#include "game/shell/storage/ApplicationDataManager.h"
#include "game/tracking/AdReports.h"

#include <algorithm>
#include <cmath>

namespace skyrowan {

namespace {

using Partners = std::vector<Ref<IAdPartner>>;

constexpr auto MAX_VIDEO_REWARDS = "maxVideoRewardsPerSession";
constexpr auto NO_ADS_INFO_FROM_INSTALL = "noAdsInfoFromInstallSec";
constexpr auto PARTNERS_ORDER = "partnersOrder";
constexpr auto LOCATIONS = "locations";
constexpr auto LOCATION = "location";
constexpr auto USE_PRECACHE = "usePrecache";
constexpr auto DISABLED_AT_LUL = "disabledAtLul";
constexpr auto PAY_EVENTS = "payEvents";
constexpr auto FREE_EVENTS = "freeEvents";
constexpr auto LEVEL_INTERVALS = "levelIntervals";
constexpr auto REWARDED_ADS = "rewardedAds";
constexpr auto UNLOCK = "unlock";
constexpr double SECONDS_IN_HOUR = 3600;

// Everything that setup() fills and reset() clears. The defaults stand for a manager that is not
// set up: no partners and no videos left, so requests for ads are refused.
struct State {
    bool isConfigRead = false;
    Value config;
    // None until initPartners() has run with a usable list of keys; it may then still be empty if
    // no key gave a partner.
    std::optional<Partners> partners;
    int remainingVideos = 0;
    double noAdsInfoFromInstallSec = 0;
    Value videoEvents;
    Value interstitialSettings;
    Value locations;
    Value conditional;
    // The callbacks of the rewarded video in progress. There is one pair, so a new request
    // replaces the callbacks of the one before.
    Callback<bool> pendingSuccess;
    Callback<> pendingFailure;
    Ref<AdSettingsManager> settingsManager;
    // The player's details as given to setup(). While present they override the stored payment
    // date and the level from the histories.
    std::optional<UserAdMetaInfo> meta;
};

// Stands outside the State, so reset() leaves it as it is.
bool variantOn = false;

State& state() {
    return context().one<State>();
}

bool isOnline() {
    return TransportManager::isOnline();
}

bool isStorePayer() {
    return ApplicationDataManager::lastPaymentDate() > 0;
}

// Items are compared by their text, and a value that is not a list holds nothing.
bool listHolds(const Value& list, const std::string& text) {
    return list.isList() &&
           std::ranges::any_of(list.items(), [&](const Value& item) { return item.toString() == text; });
}

bool isNonEmptyList(const Value& list) {
    return list.isList() && list.size() > 0;
}

// A configuration alone is not enough: at least one partner must have been created from it.
bool isAdsReady() {
    const State& s = state();
    return s.isConfigRead && s.partners && !s.partners->empty();
}

// Answers from the details given to setup() until onMainUserInfoLoaded() drops them, and from the
// payment date afterwards.
bool isPayingPlayer() {
    const State& s = state();
    return s.meta ? s.meta->isPayUser : isStorePayer();
}

/// The player's level for ads.
int playerLul() {
    const State& s = state();
    return s.meta ? s.meta->lul : context().get<Histories>().getUserLul();
}

/// The partner of the key, while ready.
IAdPartner* partnerOfKey(const std::string& key) {
    if (!isAdsReady()) {
        return nullptr;
    }
    for (const Ref<IAdPartner>& partner : *state().partners) {
        if (partner->partnerKey() == key) {
            return partner.get();
        }
    }
    return nullptr;
}

/// The location as the partner sees it: with the level band's suffix where the conditional settings say so.
std::string locationForPartner(const IAdPartner& partner, const std::string& location) {
    const Value conditional = state().conditional;
    // The suffix needs all three: the partner listed, the location listed, and a list of level
    // thresholds. Otherwise the partner gets the plain location.
    if (conditional.isNull() || !listHolds(conditional[AdManager::CONFIG_PARTNERS], partner.partnerKey()) ||
        !listHolds(conditional[LOCATIONS], location) || !conditional[LEVEL_INTERVALS].isList()) {
        return location;
    }
    ValueList& intervals = conditional[LEVEL_INTERVALS].editItems();
    // The loop below stops at the first threshold above the level, so the thresholds must be in
    // ascending order.
    std::ranges::stable_sort(intervals, {}, [](const Value& threshold) { return threshold.toNumber(); });
    const int level = playerLul();
    // Bands count from 1, and a threshold belongs to the band that it opens. With thresholds 10
    // and 20, level 9 gives "_1", level 10 gives "_2" and level 20 gives "_3".
    int band = 1;
    for (const Value& threshold : intervals) {
        if (threshold.toNumber() > level) {
            break;
        }
        ++band;
    }
    return location + "_" + std::to_string(band);
}

// Gives the shipped configuration, with the variant's members laid over it when the variant is on.
// A variant member replaces the whole top-level member of the same name; nested values are not
// merged.
Value readConfig() {
    const Value shipped = Config::getAdConfig();
    if (!variantOn || !shipped.isMap() || !shipped[AdManager::VARIANT_NAME].isMap()) {
        return shipped;
    }
    // The merge works on a deep copy so that the shipped configuration stays unchanged and can be
    // read again with the variant off.
    const Value merged = shipped.deepCopy();
    for (const auto& [key, member] : shipped[AdManager::VARIANT_NAME].members()) {
        merged.set(key, member.deepCopy());
    }
    return merged;
}

// The partners

Value partnerConfig(const std::string& key) {
    const Value block = state().config[key];
    if (!block.isMap()) {
        Log::warning("AdManager - getPartnerConfig - no partners config for key", key);
        return {};
    }
    // The hours and the level go in as functions, not numbers, so that a partner's gates see the
    // values at the moment of asking and not those at setup.
    block.set(AbstractAdPartner::HOURS_FUNCTION_KEY, Value(make<AdPartnerFunction>([] {
                  return ApplicationDataManager::secondsFromInstall() / SECONDS_IN_HOUR;
              })));
    block.set(AbstractAdPartner::LUL_FUNCTION_KEY,
              Value(make<AdPartnerFunction>([] { return static_cast<double>(playerLul()); })));
    return block;
}

// Gives null for an empty key or one that no wrapper answers to; initPartners() then leaves that
// key out.
Ref<IAdPartner> createPartner(const std::string& key) {
    if (key.empty()) {
        Log::warning("AdManager - createPartner - invalid key");
        return nullptr;
    }
    Ref<IAdPartner> partner;
    if (key == LocalAdPartner::PARTNER_KEY) {
        partner = make<LocalAdPartner>();
    }
    if (!partner) {
        Log::warning("AdManager - createPartner - no partners for key", key);
        return nullptr;
    }
    // The configuration goes in before setup(), so the partner's thresholds are already parsed
    // when it starts. A key without a block gives an empty value, which leaves the default gates
    // in place.
    partner->setPartnerConfig(partnerConfig(key));
    partner->setup();
    return partner;
}

void initPartners(const Value& keys) {
    if (!isNonEmptyList(keys)) {
        Log::warning("AdManager - initPartners - no ");
        return;
    }
    Partners created;
    for (const Value& key : keys.items()) {
        // A key that is not a string becomes an empty one, which createPartner() refuses with a
        // warning.
        if (Ref<IAdPartner> partner = createPartner(key.isString() ? key.toString() : "")) {
            created.push_back(std::move(partner));
        }
    }
    // Assigned only once the whole list is built, so isAdsReady() never sees a half-filled one.
    state().partners = std::move(created);
}

/// The created partners of the keys, in their order; none for a missing or empty order.
std::optional<Partners> partnersOf(const Value& order) {
    if (!isNonEmptyList(order)) {
        return std::nullopt;
    }
    Partners found;
    // Keys without a created partner are dropped, so the result can be empty although the order is
    // not. Callers have to treat none and an empty list separately.
    for (const Value& key : order.items()) {
        if (IAdPartner* partner = partnerOfKey(key.toString())) {
            found.emplace_back(partner);
        }
    }
    return found;
}

// Interstitials

Value effectiveInterstitialSettings() {
    const State& s = state();
    if (s.settingsManager && s.settingsManager->isReady()) {
        if (const Value received = s.settingsManager->interstitialSettingsConfig(); received.isMap()) {
            return received;
        }
    }
    return s.interstitialSettings;
}

Value effectiveLocations() {
    const Value settings = effectiveInterstitialSettings();
    // The received settings may leave the locations out; the ones read at setup then still apply.
    return settings.has(LOCATIONS) ? settings[LOCATIONS] : state().locations;
}

// A location has to be named in the event list for the player's kind, payer or not. A missing or
// empty list permits nothing.
bool isInterstitialPermitted(const std::string& location) {
    if (location.empty()) {
        return false;
    }
    // The choice of list goes by the stored payment date alone, not by the details given to
    // setup().
    const Value events = effectiveInterstitialSettings()[isStorePayer() ? PAY_EVENTS : FREE_EVENTS];
    if (!isNonEmptyList(events) || !listHolds(events, location)) {
        return false;
    }
    const LevelInfo* level = context().flags().currentLevel;
    // The entries are matched against the unique id of the current level in its realm, not against
    // playerLul(). Outside a level this test does not apply.
    const Value disabled = effectiveLocations()[location][DISABLED_AT_LUL];
    if (level && isNonEmptyList(disabled)) {
        const int unique = LevelHelper::getUniqueLevelId(level->id(), context().flags().realm);
        return !std::ranges::any_of(disabled.items(), [&](const Value& id) { return id.toNumber() == unique; });
    }
    return true;
}

// Reports a shown interstitial under the location as the partner saw it, band suffix included.
// Outside a level nothing is reported.
void trackInterstitial(const std::string& partnerLocation, const std::string& key) {
    if (const LevelInfo* level = context().flags().currentLevel) {
        context().get<AdReports>().showInt(toUint32(level->id()), context().flags().realm, level->levelType(),
                                           partnerLocation, key, isPayingPlayer());
    }
}

// Shows an interstitial through one partner, at once if it has one cached and otherwise after a
// preload. A missing partner, a closed gate or a failed preload ends in `onFailure`, which is what
// lets showThroughList() move on.
void showThroughPartner(const Ref<IAdPartner>& partner, const std::string& location, Callback<> onSuccess,
                        Callback<> onFailure) {
    if (!partner) {
        Log::error("Can't show interstitial - invalid partner");
        onFailure();
        return;
    }
    const std::string key = partner->partnerKey();
    if (!partner->canShowInterstitial(location)) {
        Log::info("Partner", key, "Can't show interstitial");
        onFailure();
        return;
    }
    // The gates above are asked with the plain location; the cache, the preload, the show and the
    // report all use the partner's own form, so that they speak of the same ad.
    const std::string partnerLocation = locationForPartner(*partner, location);
    if (partner->hasInterstitialAd(partnerLocation)) {
        Log::info("Show interstitial success", location, key);
        partner->showInterstitialAd(partnerLocation);
        trackInterstitial(partnerLocation, key);
        // Success is told right after the partner was asked to show, without waiting for a word
        // from it.
        onSuccess();
        return;
    }
    Log::info("Patrner has no cached interstitial. Try to preload", location, key);
    // The preload may finish after this function has returned, so the callback holds its own
    // copies of the partner, the locations and the callbacks.
    partner->preloadInterstitial(partnerLocation, callback([=] {
                                     Log::info("Show preloaded interstitial success", location, key);
                                     partner->showInterstitialAd(partnerLocation);
                                     trackInterstitial(partnerLocation, key);
                                     onSuccess();
                                 }),
                                 onFailure);
}

// Tries the partners one after another. The list is taken by value and loses its front at each
// step: with partners A and B, a failure of A calls this again with B alone, and a failure of B
// calls it with an empty list, which ends in `onFailure`.
void showThroughList(Partners partners, const std::string& location, Callback<> onSuccess, Callback<> onFailure) {
    if (location.empty()) {
        onFailure();
        return;
    }
    if (partners.empty()) {
        Log::info("AdManager - show interstitial failed - partners list is empty");
        onFailure();
        return;
    }
    const Ref<IAdPartner> first = partners.front();
    // Removed before the callbacks are made, because the failure callback copies the list as it
    // then stands. With the front still in it, the same partner would be tried again without end.
    partners.erase(partners.begin());
    showThroughPartner(first, location, callback([=] {
                           Log::info("AdManager - show interstitial success", location, first->partnerKey());
                           onSuccess();
                       }),
                       callback([=] { showThroughList(partners, location, onSuccess, onFailure); }));
}

// An ad that is already cached counts as a success without another request. The location gets the
// same suffix as in showThroughPartner(), so a later show finds what was preloaded here.
void preloadThroughPartner(const Ref<IAdPartner>& partner, const std::string& location, Callback<> onSuccess,
                           Callback<> onFailure) {
    const std::string partnerLocation = locationForPartner(*partner, location);
    if (partner->hasInterstitialAd(partnerLocation)) {
        Log::log("preloadInterstitalByPartner success, partner has preloaded interstitial", partner->partnerKey(),
                 location);
        onSuccess();
        return;
    }
    partner->preloadInterstitial(partnerLocation, onSuccess, onFailure);
}

void preloadThroughList(const std::optional<Partners>& partners, const std::string& location, Callback<> onSuccess,
                        Callback<> onFailure) {
    // No list means that the location has no order of partners; an empty list, handled below,
    // means that none of the ordered partners was created.
    if (!partners || location.empty()) {
        Log::log("AdManager - preload interstitial failed - invalid partners list", partners ? "list" : "none",
                 "or location", location);
        onFailure();
        return;
    }
    if (partners->empty()) {
        Log::log("AdManager - preload interstitial failed - partners list is empty");
        onFailure();
        return;
    }
    // Only the first partner preloads: unlike a show, a failure does not fall through.
    const Ref<IAdPartner> first = partners->front();
    const std::string key = first->partnerKey();
    preloadThroughPartner(first, location, callback([=] {
                              Log::log("AdManager - preload interstitial success", location, key);
                              onSuccess();
                          }),
                          callback([=] {
                              Log::log("AdManager - preload interstitial failed", location, key);
                              onFailure();
                          }));
}

// Reward videos

bool isVideoPermitted(const std::optional<std::string>& location) {
    const State& s = state();
    // Paying players get no rewarded videos, except at the unlock location.
    if (isPayingPlayer() && (!location || *location != UNLOCK)) {
        return false;
    }
    if (s.remainingVideos <= 0) {
        return false;
    }
    if (!location) {
        return true;
    }
    const Value entry = s.videoEvents[*location];
    // An entry without its own limit is held back only by the session's count.
    if (entry.has(MAX_VIDEO_REWARDS) && entry[MAX_VIDEO_REWARDS].toNumber() <= 0) {
        return false;
    }
    // One partner with open gates is enough. Whether it has a video cached is not asked, since
    // showing can preload one.
    const std::optional<Partners> partners = partnersOf(entry[PARTNERS_ORDER]);
    return partners && std::ranges::any_of(*partners, [&](const Ref<IAdPartner>& partner) {
               return partner->canShowVideoAd(*location);
           });
}

// None when the event is unknown or names no location; isVideoPermitted() then applies only the
// general limits.
std::optional<std::string> locationOfEvent(const std::string& eventType) {
    const Value location = state().videoEvents[eventType][LOCATION];
    if (location.isNull()) {
        return std::nullopt;
    }
    return location.toString();
}

void trackMissingVideo(const std::optional<std::string>& location) {
    const std::string realm = context().flags().realm;
    // The report goes by the last level available to the player in the realm, so it also works
    // outside a level.
    const Ref<LevelInfo> level = LevelHelper::getLevelById(LevelHelper::getLastAvailableLevelId(realm), realm);
    if (!level || !location) {
        Log::error("AdManager trackNoRewardedAd failed - invalid level info");
        return;
    }
    context().get<AdReports>().noPartnerAds(toUint32(level->id()), realm, level->levelType(), *location, REWARDED_ADS);
}

void trackVideo(const std::string& location, const std::string& key) {
    if (const LevelInfo* level = context().flags().currentLevel) {
        context().get<AdReports>().showAds(toUint32(level->id()), context().flags().realm, level->levelType(), location,
                                           key);
    }
}

// Ends a rewarded video that was shown. Only a granted reward takes one off the session's count; a
// video closed early costs nothing but still reaches the success callback, with false.
void finishVideoSucceeded(bool isRewardGranted) {
    State& s = state();
    context().get<AdHooks>().hideLoadingLocker();
    if (isRewardGranted) {
        --s.remainingVideos;
    }
    if (s.pendingSuccess) {
        // Both callbacks leave the State before the call. The callback may start another video,
        // and clearing afterwards would wipe out the new request's callbacks; a second finish of
        // the same video also finds nothing left to call.
        const Callback<bool> success = std::exchange(s.pendingSuccess, nullptr);
        s.pendingFailure = nullptr;
        success(isRewardGranted);
    }
}

// Ends a rewarded video that nobody could show. As in finishVideoSucceeded(), the callbacks are
// taken out before the call so that the callback can start a new request.
void finishVideoFailed() {
    State& s = state();
    context().get<AdHooks>().hideLoadingLocker();
    if (s.pendingFailure) {
        const Callback<> failure = std::exchange(s.pendingFailure, nullptr);
        s.pendingSuccess = nullptr;
        failure();
    }
}

// Shows a cached video, or preloads one first. A missing partner, a closed gate and a failed
// preload all go to `onFailure`.
void showVideoThroughPartner(const Ref<IAdPartner>& partner, const std::string& location, Callback<bool> onSuccess,
                             Callback<> onFailure) {
    if (!partner) {
        Log::error("Can't show reward video - invalid partner");
        onFailure();
        return;
    }
    if (!partner->canShowVideoAd(location)) {
        Log::info("Partner", partner->partnerKey(), "Can't show reward video ");
        onFailure();
        return;
    }
    if (partner->hasVideoAd(location)) {
        partner->showVideoAd(location, onSuccess, onFailure);
        return;
    }
    // After the preload the function runs again from the top, so the gates and the cache are
    // tested afresh before the video is shown.
    partner->preloadVideoAd(
        location, callback([=] { showVideoThroughPartner(partner, location, onSuccess, onFailure); }), onFailure);
}

// Tries the partners in turn, as showThroughList() does, but ends in finishVideoSucceeded() or
// finishVideoFailed(), which hold the caller's callbacks. Only a failure moves on to the next
// partner; a video shown without a reward ends the request.
void showVideoThroughList(Partners partners, const std::string& eventType, const std::optional<std::string>& location) {
    if (partners.empty()) {
        finishVideoFailed();
        return;
    }
    const Ref<IAdPartner> first = partners.front();
    partners.erase(partners.begin());
    const std::string shownAt = location.value_or("");
    showVideoThroughPartner(first, shownAt, callback([=](bool isRewardGranted) {
                                if (isRewardGranted) {
                                    trackVideo(shownAt, first->partnerKey());
                                    const Value entry = state().videoEvents[shownAt];
                                    // The place's own limit and the session's count both go down:
                                    // with 3 left here and 5 in the session, a granted reward
                                    // leaves 2 and 4. An entry without a limit does not gain one.
                                    if (location && entry.has(MAX_VIDEO_REWARDS)) {
                                        entry.set(MAX_VIDEO_REWARDS, entry[MAX_VIDEO_REWARDS].toNumber() - 1);
                                    }
                                }
                                // Comes after the report and the place's limit, because it calls
                                // the caller's callback, which may ask at once whether another
                                // video is allowed.
                                finishVideoSucceeded(isRewardGranted);
                            }),
                            callback([=] { showVideoThroughList(partners, eventType, location); }));
}

} // namespace

// Read only when setup() loads the configuration, so a change has no effect until the next
// setup().
void AdManager::setVariantOn(bool on) {
    variantOn = on;
}

bool AdManager::isVariantOn() {
    return variantOn;
}

// Drops the partners, the settings and the player's details together. The callbacks of a video in
// progress are dropped without being called.
void AdManager::reset() {
    state() = State{};
}

// Fills the State from the configuration, and has to run before ads can be shown. An unusable
// configuration is logged and leaves the State as it was.
void AdManager::setup(const UserAdMetaInfo& info) {
    State& s = state();
    const Value config = readConfig();
    if (!config.isMap()) {
        Log::error("AdManager setup failed - invalid config");
        return;
    }
    s.config = config;
    s.isConfigRead = true;
    DisableAdManager& disableAds = context().one<DisableAdManager>();
    s.settingsManager = make<AdSettingsManager>();
    const Value settings = config[CONFIG_SETTINGS];
    // A missing limit counts as 0, which switches rewarded videos off for the session, since
    // isVideoPermitted() wants more than 0.
    s.remainingVideos = settings.has(MAX_VIDEO_REWARDS) ? toInt32(settings[MAX_VIDEO_REWARDS].toNumber()) : 0;
    s.noAdsInfoFromInstallSec =
        settings.has(NO_ADS_INFO_FROM_INSTALL) ? settings[NO_ADS_INFO_FROM_INSTALL].toNumber() : 0;
    s.videoEvents = config[CONFIG_VIDEO_EVENTS];
    s.interstitialSettings = config[CONFIG_INTERSTITIAL];
    s.locations = s.interstitialSettings[LOCATIONS];
    const Value conditional = config[CONFIG_CONDITIONAL]["interstitial"];
    // Kept only with both the locations and the partners; otherwise an empty value makes
    // locationForPartner() return plain locations.
    s.conditional = conditional.has(LOCATIONS) && conditional.has(CONFIG_PARTNERS) ? conditional : Value();
    if (config.has(CONFIG_DISABLE_AD)) {
        disableAds.setup(config[CONFIG_DISABLE_AD]);
    }
    // Without this block the settings manager exists but is not set up here, and the shipped
    // interstitial settings serve instead.
    if (config.has(CONFIG_SETTINGS_MANAGER)) {
        s.settingsManager->setup(config[CONFIG_SETTINGS_MANAGER]);
    }
    initPartners(config[CONFIG_PARTNERS]);
    s.meta = info;
}

int AdManager::remainingVideoRewards() {
    return state().remainingVideos;
}

// Asks for ads ahead of time at the locations that want it. Each location stands alone: one that
// is not permitted or fails to preload does not stop the others.
void AdManager::precacheInterstitial() {
    if (!isOnline() || !isAdsReady()) {
        Log::log("precacheInterstitial failed - offline", isOnline(), "or Manager isn't ready", isAdsReady());
        return;
    }
    const Value locations = state().locations;
    for (const auto& [name, entry] : locations.members()) {
        // Precaching has to be switched on by a real boolean; a missing flag, a number or a text
        // counts as off.
        if (!entry.has(LOCATION) || !entry[USE_PRECACHE].isBool() || !entry[USE_PRECACHE].toBool()) {
            continue;
        }
        const std::string location = entry[LOCATION].toString();
        if (!isInterstitialPermitted(location)) {
            Log::log("precacheInterstitial failed location is not allowed", location);
            continue;
        }
        preloadThroughList(partnersOf(entry[PARTNERS_ORDER]), location,
                           callback([location] { Log::log("precacheInterstitial success", location); }),
                           callback([location] { Log::log("precacheInterstitial failed", location); }));
    }
}

// From here on the paying state and the level come from the stored data, which now holds the
// player's own.
void AdManager::onMainUserInfoLoaded() {
    state().meta.reset();
}

void AdManager::initAdSettings() {
    const State& s = state();
    // The settings manager is created by setup(), so it is missing before the first one; the tests
    // run left to right and stop before using it.
    if (isOnline() && isAdsReady() && s.settingsManager && s.settingsManager->isSetUp()) {
        s.settingsManager->initialRequest();
    }
}

void AdManager::updateAdSettings() {
    const State& s = state();
    if (isOnline() && isAdsReady() && s.settingsManager && s.settingsManager->isSetUp()) {
        s.settingsManager->update();
    }
}

// Shows an interstitial at a location, through the named partner or, with an empty key, through
// the location's ordered list. Every refusal on the way calls `onFailure`, so the caller can go on
// in either case.
void AdManager::showInterstitial(const std::string& location, const std::string& partnerKey, Callback<> onSuccess,
                                 Callback<> onFailure) {
    if (!isOnline() || !isAdsReady() || !context().one<DisableAdManager>().isInterstitialAdEnabled()) {
        onFailure();
        return;
    }
    if (!isInterstitialPermitted(location)) {
        Log::info("AdManager - showInterstitial - interstitial is not allowed for user", location);
        onFailure();
        return;
    }
    // Told before any partner is tried, so the event counts for a permitted location even when no
    // ad is shown in the end.
    context().one<DisableAdManager>().onAdEventAtLocation(location);
    const Callback<> succeeded = callback([=] {
        Log::info("Show interstitial - success", location);
        onSuccess();
    });
    const Callback<> failed = callback([=] {
        Log::info("Show interstitial - failed", location);
        onFailure();
    });
    if (!partnerKey.empty()) {
        // A named partner is tried alone, with no fall-back to the list. An unknown key gives a
        // null partner, which showThroughPartner() turns into a failure.
        showThroughPartner(Ref<IAdPartner>(partnerOfKey(partnerKey)), location, succeeded, failed);
        return;
    }
    const std::optional<Partners> partners = partnersOf(effectiveLocations()[location][PARTNERS_ORDER]);
    if (!partners || partners->empty()) {
        Log::info("Can't show interstitial - no partners", location);
        failed();
        return;
    }
    showThroughList(*partners, location, succeeded, failed);
}

bool AdManager::isAllowed() {
    return isAdsReady() && isVideoPermitted(std::nullopt);
}

bool AdManager::isAllowedInLocation(const std::string& location) {
    return isAdsReady() && isVideoPermitted(location);
}

// Starts a rewarded video for an event. Before setup() the session's count is 0, so such a request
// fails through the same path as any other refusal.
void AdManager::showRewardVideoByEventType(const std::string& eventType, Callback<bool> onSuccess,
                                           Callback<> onFailure) {
    State& s = state();
    const std::optional<std::string> location = locationOfEvent(eventType);
    s.pendingSuccess = onSuccess;
    // Wrapped so that a refusal, a missing order and an exhausted list are all reported as a
    // missing video. The report follows the caller's callback, and without a callback there is
    // none.
    s.pendingFailure = callback([onFailure, location] {
        if (onFailure) {
            onFailure();
            trackMissingVideo(location);
        }
    });
    // The locker goes up before the tests, so each way out has to pass through one of the two
    // finish functions, which take it down again.
    context().get<AdHooks>().showLoadingLocker();
    if (!isVideoPermitted(location)) {
        Log::info("Can't show reward video", eventType);
        finishVideoFailed();
        return;
    }
    const std::optional<Partners> partners = partnersOf(s.videoEvents[eventType][PARTNERS_ORDER]);
    if (!partners) {
        Log::info("Can't show reward video - no partners", eventType);
        finishVideoFailed();
        return;
    }
    showVideoThroughList(*partners, eventType, location);
}

// Shows a video through one named partner, with no fall-back. The limits in isVideoPermitted() are
// not asked, only the partner's own gates, but a granted reward still lowers the session's count
// through finishVideoSucceeded().
void AdManager::showRewardVideoByPartnerKey(const std::string& location, const std::string& partnerKey,
                                            Callback<bool> onSuccess, Callback<> onFailure) {
    State& s = state();
    s.pendingSuccess = onSuccess;
    s.pendingFailure = onFailure;
    const Ref<IAdPartner> partner(partnerOfKey(partnerKey));
    if (!partner) {
        finishVideoFailed();
        return;
    }
    showVideoThroughPartner(partner, location, callback(&finishVideoSucceeded), callback(&finishVideoFailed));
}

void AdManager::showCrossPromo(const std::string&) {
    if (isOnline() && isAdsReady()) {
        // No partner serves the more-games view.
        return;
    }
    // The same alert serves for being offline and for ads that are not ready.
    context().get<AdHooks>().alert("no_connection");
}

bool AdManager::isDisableButtonAvailable() {
    return context().one<DisableAdManager>().isShowDisablePanelEnabled();
}

void AdManager::onDisableButton(Callback<> onSuccess) {
    context().one<DisableAdManager>().onAdPanelTouch(onSuccess);
}

double AdManager::disableAdPrice() {
    return context().one<DisableAdManager>().disablePrice();
}

// Offers the ad-free products to players who have not paid, once the time since install is above
// the configured seconds; at exactly that time nothing is offered yet.
void AdManager::showAdDisableInformation() {
    if (isPayingPlayer() || ApplicationDataManager::secondsFromInstall() <= state().noAdsInfoFromInstallSec) {
        return;
    }
    AdHooks& hooks = context().get<AdHooks>();
    for (const Value& product : hooks.noAdsProducts()) {
        hooks.queueNoAdsProduct(product);
    }
    // The date is stored in whole seconds, and also when there was no product to queue.
    ApplicationDataManager::setNoAdsInfoShowDate(std::floor(TimeUtil::getCurrentTimestampSec()));
}

bool AdManager::isReady() {
    return isAdsReady();
}

bool AdManager::isPayUser() {
    return isPayingPlayer();
}

int AdManager::lul() {
    return playerLul();
}

} // namespace skyrowan
