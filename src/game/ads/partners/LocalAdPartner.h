#pragma once

#include "game/ads/AbstractAdPartner.h"

#include <optional>
#include <string>

namespace skyrowan {

/// The game's own ad network: its ads are full-screen house advertisements of the game's realms and dragons, shown for
/// their length with a skip after a delay. Tests and the playtest tool script what it answers.
class LocalAdPartner : public AbstractAdPartner {
public:
    static constexpr auto PARTNER_KEY = "local";
    static constexpr auto KIND_INTERSTITIAL = "interstitial";
    static constexpr auto KIND_VIDEO = "video";

    /// What the network does with the requests that follow.
    enum class Answer {
        /// Has an ad, which the player watches or skips.
        Fill,
        /// Has no ad for the request: a preload fails.
        NoFill,
        /// Fails to show the ad it loaded.
        Fail,
        /// The player declines to watch: the show is reported as failed, so that nothing waits for it.
        Decline,
    };

    static void script(Answer answer);
    static Answer scriptedAnswer();
    /// "fill", "nofill", "fail" or "decline"; none for another text.
    static std::optional<Answer> parseAnswer(std::string_view text);

    void setup() override;
    void showInterstitialAd(const std::string& location) override;
    void showVideoAd(const std::string& location, Callback<bool> onSuccess, Callback<> onFailure = {}) override;
    void showMoreApps(const std::string& location) override;
    void preloadVideoAd(const std::string& location, Callback<> onSuccess, Callback<> onFailure = {}) override;
    void preloadInterstitial(const std::string& location, Callback<> onSuccess, Callback<> onFailure = {}) override;
    std::string partnerKey() const override { return PARTNER_KEY; }
    bool isSupported() const override { return true; }
    bool isReady() const override { return _isReady; }

    /// Ads shown so far, of either kind.
    int shownCount() const { return _shownCount; }

protected:
    void parseConfig() override;

private:
    /// Answers a load after the network's delay, as a real one would.
    void answerLoad(bool isVideo, Callback<> onSuccess, Callback<> onFailure);
    void reportShowSuccess(bool isRewardGranted);
    void reportShowFailure();

    bool _isReady = false;
    double _loadSeconds = 0.3;
    double _interstitialSeconds = 5;
    double _interstitialSkipDelay = 2;
    double _videoSeconds = 15;
    double _videoSkipDelay = 5;
    int _shownCount = 0;
    Callback<bool> _onRewardVideoShowSuccess;
    Callback<> _onRewardVideoShowFailed;
};

} // namespace skyrowan
