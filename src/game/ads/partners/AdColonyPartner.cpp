/*
 * Plays rewarded videos through a ZoneAdNetwork, translating the game's locations into the
 * network's zones. parseConfig stores the ids and the zone map, and setup hands them to the
 * network, so the config has to be parsed first. Showing a video holds the caller's callbacks
 * until the network's reward event resolves them. Preloading loads nothing and only reports what
 * the network already has.
 */
#include "game/ads/partners/AdColonyPartner.h"

#include "engine/services/Services.h"
#include "foundation/Log.h"
#include "game/shell/AppLifecycleUtil.h"

namespace skyrowan {

namespace {

void say(const auto&... parts) {
    Log::log("AdColonyPartner", parts...);
}

} // namespace

bool AdColonyPartner::isSupported() const {
    return AppLifecycleUtil::isAndroid() || AppLifecycleUtil::isIOS();
}

bool AdColonyPartner::isReady() const {
    // _client is null until setup and after a failed one, so the other methods test isReady before
    // they use it.
    return isSupported() && _client && _client->isSupported();
}

void AdColonyPartner::parseConfig() {
    // The base class runs first, and _partnerConfig is read only after it.
    AbstractAdPartner::parseConfig();
    if (!_partnerConfig.isMap()) {
        say("parseConfig - invalid config");
        return;
    }
    // Each platform has its own keys, "i" for iOS and "a" for everything else. An invalid config
    // returns before this and leaves the stored values as they were.
    const bool isIOS = AppLifecycleUtil::isIOS();
    _appId = _partnerConfig[isIOS ? "iAppId" : "aAppId"].toString();
    _rewardKey = _partnerConfig[isIOS ? "iv4vcKey" : "av4vcKey"].toString();
    _zonesMap = _partnerConfig["zonesMap"];
}

void AdColonyPartner::setup() {
    try {
        _client = &Services::get<ZoneAdNetwork>();
        if (!_client->isSupported()) {
            _client = nullptr;
            say("Setup failed - not supported.", "Init failed");
            return;
        }
        std::vector<std::string> zones;
        // Every zone that is not null is registered, whatever its key's prefix; the platform is
        // chosen only in zoneOf.
        for (const auto& [key, zone] : _zonesMap.members()) {
            if (!zone.isNull()) {
                zones.push_back(zone.toString());
            }
        }
        _client->configure(AppLifecycleUtil::appVersion(), _appId, zones);
        // The listener holds a Ref, so the partner stays alive as long as the network keeps the
        // listener.
        const Ref<AdColonyPartner> self(this);
        _client->listen(
            [self](bool success, const std::string& name, double amount) {
                say("handleV4VCEvent", success, name, amount);
                // This event settles a started show; the other three listeners only log.
                success ? self->reportShowSuccess() : self->reportShowFailure();
            },
            [] { say("handleAdStart"); }, [](bool success) { say("handleAdFinish", success); },
            [](const std::string& zone, bool isAvailable) { say("handleAdAvailabilityChange", zone, isAvailable); });
    } catch (const std::exception& error) {
        // Clearing the client makes isReady false, so an exception halfway through setup leaves
        // the partner unused.
        _client = nullptr;
        say("Setup failed - not supported.", error.what());
    }
}

std::optional<std::string> AdColonyPartner::zoneOf(const std::string& location) const {
    if (location.empty() || !_zonesMap.isMap()) {
        return std::nullopt;
    }
    // The location "shop" is looked up as "i_shop" on iOS and as "a_shop" elsewhere.
    const Value zone = _zonesMap[(AppLifecycleUtil::isIOS() ? "i_" : "a_") + location];
    if (zone.isNull()) {
        return std::nullopt;
    }
    return zone.toString();
}

bool AdColonyPartner::hasVideoAd(const std::string& location) const {
    const std::optional<std::string> zone = zoneOf(location);
    return isReady() && zone && _client->availablePlays(*zone) > 0;
}

void AdColonyPartner::showVideoAd(const std::string& location, Callback<bool> onSuccess, Callback<> onFailure) {
    // Held before the checks, because the immediate failure below and the later reward event both
    // answer through this pair.
    _rewardVideoShow.hold(onSuccess, onFailure);
    const std::optional<std::string> zone = zoneOf(location);
    if (isReady() && zone && _client->isVideoAvailable(*zone)) {
        _client->playRewardedVideo(*zone, false);
        return;
    }
    say("showVideoAd failed - has no ad");
    reportShowFailure();
}

void AdColonyPartner::preloadVideoAd(const std::string& location, Callback<> onSuccess, Callback<> onFailure) {
    _rewardVideoPreload.hold(onSuccess, onFailure);
    if (!isReady()) {
        say("Preload failed", location);
        _rewardVideoPreload.fail();
        return;
    }
    const std::optional<std::string> zone = zoneOf(location);
    // Answers before returning: it succeeds only if the zone has a video available and at least
    // one play left.
    if (zone && _client->isVideoAvailable(*zone) && _client->availablePlays(*zone) > 0) {
        _rewardVideoPreload.succeed();
    } else {
        _rewardVideoPreload.fail();
    }
}

void AdColonyPartner::preloadInterstitial(const std::string&, Callback<>, Callback<> onFailure) {
    // There are no interstitials here, so the caller is told at once and does not wait for a load.
    onFailure();
}

void AdColonyPartner::reportShowSuccess() {
    say("show video success");
    _rewardVideoShow.succeed(true);
}

void AdColonyPartner::reportShowFailure() {
    say("show video failed");
    _rewardVideoShow.fail();
}

} // namespace skyrowan
