/*
 * Wraps an ad network that offers a single ad without regard to location, and uses it for both
 * interstitials and rewarded videos. The app id is read by parseConfig and must be there before
 * setup creates the network client. Setup keeps the client and installs the listeners, whose
 * viewed and finished events settle the callbacks held by showVideoAd. Preloads load nothing: they
 * report whether an ad is available now.
 */
#include "game/ads/partners/VunglePartner.h"

#include "engine/core/Numbers.h"
#include "engine/services/Services.h"
#include "foundation/Log.h"
#include "game/shell/AppLifecycleUtil.h"

namespace skyrowan {

namespace {

void say(const auto&... parts) {
    Log::log("VunglePartner", parts...);
}

std::string flagText(bool flag) {
    return flag ? "true" : "false";
}

} // namespace

bool VunglePartner::isSupported() const {
    return Services::get<PlayableAdNetwork>().isSupported();
}

bool VunglePartner::isReady() const {
    // The client is set only by a setup that succeeded, so this also tells whether setup has run.
    return isSupported() && _client;
}

void VunglePartner::parseConfig() {
    AbstractAdPartner::parseConfig();
    // An invalid configuration leaves the app id as it was.
    if (!_partnerConfig.isMap()) {
        say("parseConfig - invalid config");
        return;
    }
    _appId = _partnerConfig[AppLifecycleUtil::isIOS() ? "iAppId" : "aAppId"].toString();
}

void VunglePartner::setup() {
    try {
        PlayableAdNetwork& network = Services::get<PlayableAdNetwork>();
        if (!network.isSupported()) {
            say("Setup failed - not supported.", "Init failed");
            return;
        }
        say("ver.3.1.0");
        network.create({_appId}, [](const std::string& message) { say(message); });
        // Makes isReady true; if installing the listeners throws, the handler below clears it
        // again.
        _client = &network;
        // The viewed and finished listeners each hold this reference, which keeps the partner
        // alive for as long as the network keeps them.
        const Ref<VunglePartner> self(this);
        network.listen({
            .onPlayable = [](bool flag) { say("Event: AdPlayable: " + flagText(flag)); },
            .onStarted = [] { say("Event: AdStarted"); },
            .onViewed = [self](double watched, double length) { self->onViewed(watched, length); },
            .onFinished =
                [self](bool callToAction) {
                    say("Event: AdFinished: CTA = " + flagText(callToAction));
                    // If the viewed event has already answered, the pair is empty and no caller
                    // hears of this. Otherwise the ad ended without a counted view and the show
                    // fails.
                    self->reportShowFailure();
                },
            .onLog = [](const std::string& message) { say("Event: AdLog: " + message); },
        });
    } catch (const std::exception& error) {
        _client = nullptr;
        say("Setup failed - not supported.", error.what());
    }
}

bool VunglePartner::hasInterstitialAd(const std::string& location) const {
    return isReady() && !location.empty() && _client->isAdAvailable();
}

bool VunglePartner::hasVideoAd(const std::string& location) const {
    // The same ad serves both kinds, so showing one kind can use up the ad that the other was
    // counting on.
    return hasInterstitialAd(location);
}

void VunglePartner::showInterstitialAd(const std::string&) {
    if (isReady() && _client->isAdAvailable()) {
        _client->playAd(false);
        return;
    }
    say("showInterstitialAd failed - has no ad");
}

void VunglePartner::showVideoAd(const std::string&, Callback<bool> onSuccess, Callback<> onFailure) {
    // Held before the ad starts, so that its events and the failure below find the callbacks.
    _rewardVideoShow.hold(onSuccess, onFailure);
    if (isReady() && _client->isAdAvailable()) {
        // True asks for the rewarded play, false for the plain one used by interstitials.
        _client->playAd(true);
        return;
    }
    say("showVideoAd failed - has no ad");
    reportShowFailure();
}

void VunglePartner::showMoreApps(const std::string&) {
    say("Partner is not available to show more apps");
}

void VunglePartner::preload(const std::string& location, Callback<> onSuccess, Callback<> onFailure) {
    if (!isReady()) {
        say("Preload failed", location);
        onFailure();
        return;
    }
    // Answers before returning; with no ad available it fails at once rather than waiting for one.
    _client->isAdAvailable() ? onSuccess() : onFailure();
}

void VunglePartner::preloadVideoAd(const std::string& location, Callback<> onSuccess, Callback<> onFailure) {
    preload(location, onSuccess, onFailure);
}

void VunglePartner::preloadInterstitial(const std::string& location, Callback<> onSuccess, Callback<> onFailure) {
    preload(location, onSuccess, onFailure);
}

void VunglePartner::onViewed(double watched, double length) {
    say("Event: AdViewed: Time: (" + numberToString(watched) + "/" + numberToString(length) + ")");
    // The comparison is strict: of a 30 second ad, 27 seconds watched fail and 28 succeed. A
    // reported length and time of zero also fail. After a plain interstitial no new pair was held
    // for the result.
    watched > WATCHED_SHARE* length ? reportShowSuccess() : reportShowFailure();
}

void VunglePartner::reportShowSuccess() {
    say("show video success");
    _rewardVideoShow.succeed(true);
}

void VunglePartner::reportShowFailure() {
    say("show video failed");
    _rewardVideoShow.fail();
}

} // namespace skyrowan
