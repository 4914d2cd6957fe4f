/*
 * Plays the part of an ad network inside the game, with a scripted answer deciding whether loads
 * fill and shows succeed. A preload answers through a timer and sets the loaded flag of its kind;
 * a show needs that flag, clears it and hands the ad to AdHooks. The script is shared by all
 * instances, while readiness, flags, lengths and held video callbacks belong to each one. Preloads
 * and shows are refused until setup has run.
 */
#include "game/ads/partners/LocalAdPartner.h"

#include "engine/core/Numbers.h"
#include "engine/time/Timer.h"
#include "foundation/Log.h"
#include "game/ads/AdHooks.h"
#include "game/session/Context.h"

#include <cmath>

namespace skyrowan {

namespace {

// Stays in force until script is called again, so a test that changes it affects the ones after it
// too.
LocalAdPartner::Answer answer = LocalAdPartner::Answer::Fill;

void readSeconds(const Value& config, std::string_view key, double& field) {
    // A missing, non-numeric or negative entry keeps the field's default; zero is accepted.
    if (config[key].isNumber() && config[key].toNumber() >= 0) {
        field = config[key].toNumber();
    }
}

void present(const std::string& kind, double seconds, double skipDelay, Callback<bool> onEnd) {
    context().get<AdHooks>().showHouseAd(kind, seconds, skipDelay, onEnd);
}

} // namespace

void LocalAdPartner::script(Answer scripted) {
    answer = scripted;
}

LocalAdPartner::Answer LocalAdPartner::scriptedAnswer() {
    return answer;
}

// The match is exact, so "Fill" or "fill " gives none.
std::optional<LocalAdPartner::Answer> LocalAdPartner::parseAnswer(std::string_view text) {
    if (text == "fill") {
        return Answer::Fill;
    }
    if (text == "nofill") {
        return Answer::NoFill;
    }
    if (text == "fail") {
        return Answer::Fail;
    }
    if (text == "decline") {
        return Answer::Decline;
    }
    return std::nullopt;
}

void LocalAdPartner::parseConfig() {
    // The base parse goes first, and the lengths are then read from _partnerConfig.
    AbstractAdPartner::parseConfig();
    readSeconds(_partnerConfig, "loadSeconds", _loadSeconds);
    readSeconds(_partnerConfig, "interstitialSeconds", _interstitialSeconds);
    readSeconds(_partnerConfig, "interstitialSkipDelay", _interstitialSkipDelay);
    readSeconds(_partnerConfig, "videoSeconds", _videoSeconds);
    readSeconds(_partnerConfig, "videoSkipDelay", _videoSkipDelay);
}

void LocalAdPartner::setup() {
    Log::log("LocalAdPartner setup");
    _isReady = true;
}

void LocalAdPartner::answerLoad(bool isVideo, Callback<> onSuccess, Callback<> onFailure) {
    // Decided when the load starts, so scripting another answer during the delay affects only
    // later loads. Fail and Decline fill as well, because they take effect at the show.
    const bool fills = answer != Answer::NoFill;
    // The default 0.3 seconds gives 300 ms. Rounding before the cast keeps a product slightly
    // below a whole number from losing a millisecond.
    Timer::after(static_cast<Milliseconds>(std::round(_loadSeconds * MILLISECONDS_PER_SECOND)),
                 callback(this, [this, isVideo, fills, onSuccess, onFailure] {
                     (isVideo ? _hasRewardedVideo : _hasInterstitial) = fills;
                     // Called after the flag is set, so the success callback can show the ad at
                     // once.
                     fills ? onSuccess() : onFailure();
                 }));
}

void LocalAdPartner::preloadInterstitial(const std::string& location, Callback<> onSuccess, Callback<> onFailure) {
    if (!_isReady || location.empty()) {
        onFailure();
        return;
    }
    // An ad still waiting to be shown answers at once, without the delay and whatever the script
    // says now.
    if (_hasInterstitial) {
        onSuccess();
        return;
    }
    answerLoad(false, onSuccess, onFailure);
}

void LocalAdPartner::preloadVideoAd(const std::string& location, Callback<> onSuccess, Callback<> onFailure) {
    if (!_isReady) {
        onFailure();
        return;
    }
    if (_hasRewardedVideo) {
        onSuccess();
        return;
    }
    Log::log("LocalAdPartner preload video", location);
    answerLoad(true, onSuccess, onFailure);
}

void LocalAdPartner::showInterstitialAd(const std::string& location) {
    // A refused interstitial keeps its loaded flag and can be shown once the script changes.
    if (!_isReady || !_hasInterstitial || answer == Answer::Fail || answer == Answer::Decline) {
        Log::log("LocalAdPartner showAd is not ready", location);
        return;
    }
    _hasInterstitial = false;
    ++_shownCount;
    Log::log("LocalAdPartner showAd", location);
    present(KIND_INTERSTITIAL, _interstitialSeconds, _interstitialSkipDelay, {});
}

void LocalAdPartner::showVideoAd(const std::string& location, Callback<bool> onSuccess, Callback<> onFailure) {
    // Stored before the checks, because reportShowFailure answers through these fields.
    _onRewardVideoShowSuccess = onSuccess;
    _onRewardVideoShowFailed = onFailure;
    if (!_isReady || !_hasRewardedVideo || answer == Answer::Fail || answer == Answer::NoFill) {
        reportShowFailure();
        return;
    }
    // Cleared before the decline is handled, so a declined video is used up, whereas one refused
    // above stays loaded.
    _hasRewardedVideo = false;
    if (answer == Answer::Decline) {
        Log::log("LocalAdPartner video declined", location);
        reportShowFailure();
        return;
    }
    ++_shownCount;
    // The flag from the house ad is passed on as the reward, so a video that was not watched still
    // calls the success callback, with false.
    present(KIND_VIDEO, _videoSeconds, _videoSkipDelay,
            callback(this, [this](bool watched) { reportShowSuccess(watched); }));
}

void LocalAdPartner::showMoreApps(const std::string&) {
    Log::log("LocalAdPartner has no more-apps page");
}

void LocalAdPartner::reportShowSuccess(bool isRewardGranted) {
    Log::log("LocalAdPartner show video success", isRewardGranted);
    _onRewardVideoShowFailed = nullptr;
    // The field is emptied before the call, so a callback that starts another video show can store
    // its own pair without losing it.
    std::exchange(_onRewardVideoShowSuccess, nullptr)(isRewardGranted);
}

void LocalAdPartner::reportShowFailure() {
    Log::log("LocalAdPartner show video failed");
    _onRewardVideoShowSuccess = nullptr;
    std::exchange(_onRewardVideoShowFailed, nullptr)();
}

} // namespace skyrowan
