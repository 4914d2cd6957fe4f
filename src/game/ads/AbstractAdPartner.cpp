/*
 * Holds what the ad networks' wrappers have in common, and throws for the operations that a
 * wrapper has to override. setPartnerConfig() stores a block and parseConfig() turns it into
 * thresholds and two sources of numbers. canShowVideoAd() and canShowInterstitial() run these
 * through passesGates(), which ends in the test of the system's version. Until a block is parsed,
 * the field defaults let every ad through.
 */
#include "game/ads/AbstractAdPartner.h"

#include "engine/core/Error.h"
#include "foundation/utils/VersionUtil.h"
#include "game/shell/device/DeviceServicesUtil.h"

namespace skyrowan {

namespace {

[[noreturn]] void abstractCall(std::string_view operation) {
    throw Error("AbstractAdPartner::{} is left to the network's wrapper.", operation);
}

} // namespace

void AbstractAdPartner::setup() {
    abstractCall("setup");
}

void AbstractAdPartner::showInterstitialAd(const std::string&) {
    abstractCall("showInterstitialAd");
}

void AbstractAdPartner::showVideoAd(const std::string&, Callback<bool>, Callback<>) {
    abstractCall("showVideoAd");
}

bool AbstractAdPartner::hasInterstitialAd(const std::string&) const {
    return _hasInterstitial;
}

bool AbstractAdPartner::hasVideoAd(const std::string&) const {
    return _hasRewardedVideo;
}

void AbstractAdPartner::showMoreApps(const std::string&) {
    abstractCall("showMoreApps");
}

void AbstractAdPartner::preloadVideoAd(const std::string&, Callback<>, Callback<>) {
    abstractCall("preloadVideoAd");
}

void AbstractAdPartner::preloadInterstitial(const std::string&, Callback<>, Callback<>) {
    abstractCall("preloadInterstitial");
}

std::string AbstractAdPartner::partnerKey() const {
    abstractCall("partnerKey");
}

bool AbstractAdPartner::isSupported() const {
    abstractCall("isSupported");
}

bool AbstractAdPartner::isReady() const {
    abstractCall("isReady");
}

void AbstractAdPartner::setPartnerConfig(const Value& config) {
    _partnerConfig = config;
    parseConfig();
}

void AbstractAdPartner::parseConfig() {
    if (!_partnerConfig.isMap()) {
        return;
    }
    // Writing only the keys that are present keeps the defaults 0 and -1, which passesGates()
    // reads as no limit.
    const auto threshold = [this](std::string_view key, double& field) {
        if (_partnerConfig.has(key)) {
            field = _partnerConfig[key].toNumber();
        }
    };
    threshold(INTERSTITIAL_HOURS_KEY, _interstitialStartsAferInstallHours);
    threshold(REWARD_HOURS_KEY, _rewardStartsAferInstallHours);
    threshold(INTERSTITIAL_LUL_KEY, _interstitialStartsAferLul);
    threshold(REWARD_LUL_KEY, _rewardStartsAferLul);
    if (auto* hours = _partnerConfig[HOURS_FUNCTION_KEY].toObject<AdPartnerFunction>()) {
        _getHoursFromInstallFunction = hours;
    }
    if (auto* lul = _partnerConfig[LUL_FUNCTION_KEY].toObject<AdPartnerFunction>()) {
        _getLulFunction = lul;
    }
    if (_partnerConfig.has(OS_MIN_VERSION_KEY)) {
        _osMinVer = _partnerConfig[OS_MIN_VERSION_KEY].toString();
    }
}

bool AbstractAdPartner::canShowVideoAd(const std::string&) const {
    return passesGates(_rewardStartsAferInstallHours, _rewardStartsAferLul);
}

bool AbstractAdPartner::canShowInterstitial(const std::string&) const {
    return passesGates(_interstitialStartsAferInstallHours, _interstitialStartsAferLul);
}

// The number must be above the threshold, not equal to it: with a threshold of 24 hours, 24 is
// refused and 24.5 passes. The values that switch a gate off differ, 0 for hours and -1 for the
// level, so a level threshold of 0 still blocks a player at 0.
bool AbstractAdPartner::passesGates(double hoursThreshold, double lulThreshold) const {
    // A threshold that is not a number compares false, so its gate never blocks.
    if (_getHoursFromInstallFunction && hoursThreshold != 0 && (*_getHoursFromInstallFunction)() <= hoursThreshold) {
        return false;
    }
    if (_getLulFunction && lulThreshold != -1 && (*_getLulFunction)() <= lulThreshold) {
        return false;
    }
    return passesOsTest();
}

bool AbstractAdPartner::passesOsTest() const {
    if (!_osMinVer || _osMinVer->empty()) {
        return true;
    }
    // Only a definite "earlier" blocks. When either version cannot be read the comparison gives
    // none, which counts as equal and passes.
    return VersionUtil::versionCompare(deviceOS(), *_osMinVer).value_or(0) != -1;
}

std::string AbstractAdPartner::deviceOS() const {
    return DeviceServicesUtil::deviceOS();
}

} // namespace skyrowan
