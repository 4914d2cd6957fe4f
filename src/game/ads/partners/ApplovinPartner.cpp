/*
 * Drives a PreloadingAdNetwork and turns its load and reward events into answers to the game's
 * held callbacks. setup passes the key, initializes the network and registers the two listeners. A
 * preload notes the requested kind, and onLoad later settles the matching pair; a video preload
 * also races a timer. A video show is settled by onReward, except when the player declined to
 * view.
 */
#include "game/ads/partners/ApplovinPartner.h"

#include "engine/services/Services.h"
#include "engine/time/Timer.h"
#include "foundation/Log.h"
#include "game/shell/AppLifecycleUtil.h"

namespace skyrowan {

namespace {

const char* labelOf(PreloadingAdNetwork::AdType type) {
    return type == PreloadingAdNetwork::AdType::Interstitial ? "interstitial" : "rewarded video";
}

} // namespace

PreloadingAdNetwork& ApplovinPartner::client() const {
    return Services::get<PreloadingAdNetwork>();
}

bool ApplovinPartner::isSupported() const {
    return AppLifecycleUtil::isAndroid() || AppLifecycleUtil::isIOS();
}

bool ApplovinPartner::isReady() const {
    return isSupported() && _hasClient;
}

void ApplovinPartner::setup() {
    try {
        // The service is looked up inside the try, so an exception from the lookup ends as a
        // logged failure too.
        PreloadingAdNetwork& network = client();
        if (!network.isAvailable()) {
            Log::error("Applovin init failed");
            return;
        }
        _hasClient = true;
        const Value key = _partnerConfig["sdkKey"];
        if (key.isNull()) {
            Log::error("Applovin init failed - invalid config");
            return;
        }
        network.setVerboseLogging(false);
        network.setSdkKey(key.toString());
        network.initialize();
        if (isReady()) {
            // The listeners hold a Ref to the partner, which keeps it alive while the network can
            // still call them.
            const Ref<ApplovinPartner> self(this);
            network.listen(
                [self](bool success, AdType type, int code) { self->onLoad(success, type, code); },
                [self](RewardOutcome outcome, const std::string&, double, int code) { self->onReward(outcome, code); });
        }
    } catch (const std::exception&) {
        Log::error("Applovin init failed - ane internal error");
    }
}

void ApplovinPartner::preloadInterstitial(const std::string& location, Callback<> onSuccess, Callback<> onFailure) {
    // Held first, so that each way out, at once or through onLoad, answers this caller.
    _interstitialPreload.hold(onSuccess, onFailure);
    if (!isReady() || location.empty()) {
        _interstitialPreload.fail();
        return;
    }
    // A load that already succeeded answers the caller without another request to the network.
    if (_hasInterstitial) {
        _interstitialPreload.succeed();
        return;
    }
    _pendingType = AdType::Interstitial;
    client().preloadInterstitial();
}

void ApplovinPartner::showInterstitialAd(const std::string&) {
    if (isReady()) {
        client().loadAndShowInterstitial();
    }
}

void ApplovinPartner::preloadVideoAd(const std::string&, Callback<> onSuccess, Callback<> onFailure) {
    if (!isReady()) {
        // Not ready, the caller's own callback is used directly and a pair held from an earlier
        // preload stays untouched.
        onFailure();
        return;
    }
    _rewardVideoPreload.hold(onSuccess, onFailure);
    _pendingType = AdType::RewardedVideo;
    client().preloadRewardedVideo();
    // The previous timer is cancelled before a new one starts, so an older request's limit cannot
    // cut this one short.
    stopTimeout();
    _preloadTimer = &Timer::after(PRELOAD_TIMEOUT, callback(this, &ApplovinPartner::onPreloadTimeout));
}

void ApplovinPartner::showVideoAd(const std::string&, Callback<bool> onSuccess, Callback<> onFailure) {
    _rewardVideoShow.hold(onSuccess, onFailure);
    if (isReady()) {
        client().showRewardedVideo();
        return;
    }
    reportShowFailure();
}

void ApplovinPartner::onLoad(bool success, AdType notified, int errorCode) {
    // The kind that was asked for takes precedence over the kind the network names: with a
    // rewarded video pending, an event marked Interstitial settles the video pair. The notified
    // kind counts only when nothing is pending.
    const AdType type = _pendingType.value_or(notified);
    _pendingType.reset();
    // The answer has come, so the timer must not fail the held pair afterwards.
    stopTimeout();
    if (success) {
        if (type == AdType::Interstitial) {
            _hasInterstitial = true;
            _interstitialPreload.succeed();
        } else {
            _hasRewardedVideo = true;
            _rewardVideoPreload.succeedKeeping();
        }
        return;
    }
    // No fill only adds a log line; the request then fails like one with any other error code.
    if (errorCode == PreloadingAdNetwork::NO_FILL) {
        Log::info("Applovin - onLoad - No ads are currently available for this device & location", errorCode,
                  labelOf(type));
    }
    if (type == AdType::Interstitial) {
        _hasInterstitial = false;
        _interstitialPreload.fail();
    } else {
        _hasRewardedVideo = false;
        _rewardVideoPreload.failKeeping();
    }
}

void ApplovinPartner::onReward(RewardOutcome outcome, int errorCode) {
    // Cleared for every outcome, a declined video included, so a new load has to set it again.
    _hasRewardedVideo = false;
    switch (outcome) {
    case RewardOutcome::Accepted:
        reportShowSuccess();
        break;
    case RewardOutcome::QuotaExceeded:
    case RewardOutcome::Rejected:
        reportShowFailure();
        break;
    case RewardOutcome::DeclinedToView:
        // The pair stays held for the next request.
        break;
    default:
        Log::error("Applovin - onReward failded error", errorCode);
        reportShowFailure();
        break;
    }
}

void ApplovinPartner::onPreloadTimeout() {
    // The timer has fired, so it is forgotten before anything else and stopTimeout will not cancel
    // it. _pendingType stays set, and a load that arrives late is still taken for a rewarded
    // video.
    _preloadTimer = nullptr;
    Log::warning("Applovin preload video failed - TIMEOUT");
    _rewardVideoPreload.fail();
}

void ApplovinPartner::stopTimeout() {
    // The field is emptied before the cancel, and the local Ref keeps the timer alive until the
    // call returns. Without a running timer nothing happens.
    if (const Ref<Timer> timer = std::exchange(_preloadTimer, nullptr)) {
        timer->cancel();
    }
}

void ApplovinPartner::reportShowSuccess() {
    Log::log("Applovin show video success");
    _rewardVideoShow.succeed(true);
}

void ApplovinPartner::reportShowFailure() {
    Log::warning("Applovin show video failed");
    _rewardVideoShow.fail();
}

} // namespace skyrowan
