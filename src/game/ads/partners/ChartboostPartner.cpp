/*
 * Runs a location-based ad network through the LocationAdNetwork service and turns its notices
 * into answers for callers. Setup starts the network and installs the listener, and requests are
 * refused until the partner is ready. A preload or video show first holds its callbacks and then
 * asks the network; unless it is refused or already cached, its answer comes through onNotice,
 * which settles the held pair. The cached state of rewarded videos is kept in _hasRewardedVideo,
 * while interstitials are looked up in the network each time.
 */
#include "game/ads/partners/ChartboostPartner.h"

#include "engine/services/Services.h"
#include "foundation/Log.h"

namespace skyrowan {

namespace {

using Notice = LocationAdNetwork::Notice;

constexpr auto ANDROID = "android";
constexpr auto IOS = "ios";
constexpr auto DEFAULT_LOCATION = "Default";

void say(const auto&... parts) {
    Log::log("ChartboostPartner", parts...);
}

void logNotice(const LocationAdNetwork::Event& event) {
    say("onCBEvent " + event.location + (event.error.empty() ? "" : " ERROR: " + event.error));
}

} // namespace

LocationAdNetwork& ChartboostPartner::client() const {
    return Services::get<LocationAdNetwork>();
}

bool ChartboostPartner::isSupported() const {
    return client().isSupported();
}

bool ChartboostPartner::isReady() const {
    return isSupported() && _isInitialized;
}

void ChartboostPartner::setup() {
    const std::string platform = client().platform();
    // On another platform nothing is started and _isInitialized is left as it was, false at first,
    // so isReady keeps refusing requests.
    if (platform != ANDROID && platform != IOS) {
        return;
    }
    try {
        Log::log("Chartboost setup");
        const Value appId = _partnerConfig["appId"];
        const Value signature = _partnerConfig["signature"];
        if (!appId.isNull() && !signature.isNull()) {
            client().start(appId.toString(), signature.toString());
        } else {
            say("setup failed");
        }
        // Must be set before initListeners, which checks isReady and would otherwise install no
        // listener, leaving held callbacks without their notices.
        _isInitialized = true;
        client().prefetchVideos();
        initListeners();
    } catch (const std::exception& error) {
        Log::log("Chartboost setup failed", error.what());
        // A throw from any step of the try, even one after the flag was set, makes the partner not
        // ready again.
        _isInitialized = false;
    }
}

void ChartboostPartner::initListeners() {
    if (!isReady()) {
        say("initListeners failed");
        return;
    }
    // The listener carries its own reference to the partner, so a notice cannot arrive at a
    // destroyed one.
    client().listen(
        [self = Ref<ChartboostPartner>(this)](const LocationAdNetwork::Event& event) { return self->onNotice(event); });
}

std::string ChartboostPartner::suffixedLocation(const std::string& location) const {
    const std::string platform = client().platform();
    if (location.empty()) {
        return location;
    }
    // For example, "lobby" becomes "lobby_apta" on Android and "lobby_apti" on iOS; an empty
    // location has already been returned without a suffix.
    return platform == ANDROID ? location + "_apta" : platform == IOS ? location + "_apti" : location;
}

bool ChartboostPartner::spendShowAmount(const std::string& location) {
    const Value amounts = _partnerConfig.isMap() ? _partnerConfig["showAmount"] : Value();
    // With no location, or no map under "showAmount", no interstitial is allowed at all.
    if (location.empty() || !amounts.isMap()) {
        return false;
    }
    // Tells a location that no key limits from one whose matching keys are all used up.
    bool hasMatched = false;
    for (const auto& [key, count] : amounts.members()) {
        // A null count is no limit: it neither allows the show here nor marks the location as
        // matched.
        if (count.isNull()) {
            continue;
        }
        // A key matches when either text contains the other. With {"shop": 2}, the location
        // "shop_exit" matches, is allowed and leaves 1; after one more show the count is 0 and the
        // location is refused.
        if (key.find(location) == std::string::npos && location.find(key) == std::string::npos) {
            continue;
        }
        hasMatched = true;
        if (count.toNumber() > 0) {
            // The count lives in the ad configuration itself, for the rest of the process.
            amounts.set(key, count.toNumber() - 1);
            // Leaving here spends one count from one key, and the map is not walked further after
            // it was changed.
            return true;
        }
    }
    // Reached when no matching key had a count left: an unmatched location is unlimited, a matched
    // one is spent.
    return !hasMatched;
}

bool ChartboostPartner::hasInterstitialAd(const std::string& location) const {
    return isReady() && client().hasInterstitial(suffixedLocation(location));
}

void ChartboostPartner::showInterstitialAd(const std::string& location) {
    // Readiness is tested first, so that a call before setup does not use up a count.
    if (isReady() && spendShowAmount(location)) {
        const std::string suffixed = suffixedLocation(location);
        say("showAd " + suffixed);
        if (client().hasInterstitial(suffixed)) {
            client().showInterstitial(suffixed);
        }
        return;
    }
    say("showAd is not ready");
}

void ChartboostPartner::preloadInterstitial(const std::string& location, Callback<> onSuccess, Callback<> onFailure) {
    // Held before any outcome is known, because the refusal below, the immediate success and the
    // later notice all answer through this pair.
    _interstitialPreload.hold(onSuccess, onFailure);
    if (!isReady() || location.empty()) {
        _interstitialPreload.fail();
        return;
    }
    // An uncached interstitial is requested and the method returns with the pair still held, to be
    // settled by InterstitialCached or InterstitialFailed.
    if (!hasInterstitialAd(location)) {
        client().cacheInterstitial(suffixedLocation(location));
        return;
    }
    _interstitialPreload.succeed();
}

void ChartboostPartner::showVideoAd(const std::string& location, Callback<bool> onSuccess, Callback<> onFailure) {
    _rewardVideoShow.hold(onSuccess, onFailure);
    if (isReady() && !location.empty()) {
        // The result comes as a notice: a completed or clicked video succeeds, and one closed
        // while the pair is still held fails.
        client().showRewardedVideo(suffixedLocation(location));
        return;
    }
    reportShowFailure();
}

void ChartboostPartner::preloadVideoAd(const std::string& location, Callback<> onSuccess, Callback<> onFailure) {
    _rewardVideoPreload.hold(onSuccess, onFailure);
    if (!isReady() || location.empty()) {
        _rewardVideoPreload.fail();
        return;
    }
    // One flag stands for rewarded videos of every location, so a video cached for one location
    // also answers a preload for another.
    if (!_hasRewardedVideo) {
        client().cacheRewardedVideo(suffixedLocation(location));
        return;
    }
    _rewardVideoPreload.succeed();
}

void ChartboostPartner::showMoreApps(const std::string& location) {
    if (isReady()) {
        // The location goes to the network without the platform suffix that the other requests
        // add.
        client().showMoreApps(location.empty() ? DEFAULT_LOCATION : location);
    }
}

void ChartboostPartner::reportShowSuccess() {
    // The video is used up, so the next preload has to ask the network for a new one.
    _hasRewardedVideo = false;
    Log::log("Chartboost show video success");
    _rewardVideoShow.succeed(true);
}

void ChartboostPartner::reportShowFailure() {
    _hasRewardedVideo = false;
    Log::warning("Chartboost show video failed");
    _rewardVideoShow.fail();
}

bool ChartboostPartner::onNotice(const LocationAdNetwork::Event& event) {
    switch (event.notice) {
    case Notice::InterstitialCached:
        say("onInterstitialCached " + event.location);
        _interstitialPreload.succeed();
        break;
    case Notice::RewardedVideoCached:
        say("onRewardVideosCached");
        _hasRewardedVideo = true;
        _rewardVideoPreload.succeed();
        break;
    case Notice::RewardedVideoClosed:
        say("onRewardVideoFail");
        // A close that follows a completion finds the pair already dropped, so a rewarded show is
        // not reported as failed afterwards.
        if (_rewardVideoShow.isHeld()) {
            reportShowFailure();
        }
        break;
    case Notice::RewardedVideoClicked:
    case Notice::RewardedVideoCompleted:
        say("onRewardVideoComplete " + event.location + " " + std::to_string(static_cast<long long>(event.amount)));
        // Only the first of a click and a completion answers the caller, since reportShowSuccess
        // drops the pair.
        if (_rewardVideoShow.isHeld()) {
            reportShowSuccess();
        }
        break;
    case Notice::InterstitialDisplayed:
        say("onInterstitialDisplayed");
        break;
    case Notice::InterstitialFailed:
        say("onLoadInterstitialFailed " + event.location + (event.error.empty() ? "" : " ERROR: " + event.error));
        _interstitialPreload.fail();
        break;
    case Notice::RewardedVideoDismissed:
    case Notice::RewardedVideoFailed:
        say("onRewardVideoFailed " + event.error);
        // Without this the next preloadVideoAd would report success from the old flag instead of
        // requesting a video.
        _hasRewardedVideo = false;
        _rewardVideoPreload.fail();
        break;
    // The network asks here whether it may display; true lets it go ahead.
    case Notice::ShouldDisplayInterstitial:
        say("onInterstitialShouldDisplayed");
        return true;
    case Notice::ShouldDisplayMoreApps:
        say("onMoreAppsShouldDisplayed");
        return true;
    case Notice::ShouldDisplayRewardedVideo:
        say("onRewardVideoShouldDisplayed");
        return true;
    case Notice::WillDisplayVideo:
        say("onWillDisplayVideo");
        return true;
    default:
        logNotice(event);
        break;
    }
    return true;
}

} // namespace skyrowan
