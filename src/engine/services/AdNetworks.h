#pragma once

#include "engine/core/Object.h"

#include <functional>
#include <string>
#include <vector>

namespace skyrowan {

/// An ad network that caches and shows its ads by location, and tells of every step of them.
class LocationAdNetwork : public Object {
public:
    enum class Notice {
        InPlayCached,
        InterstitialCached,
        MoreAppsCached,
        RewardedVideoCached,
        InterstitialClicked,
        MoreAppsClicked,
        RewardedVideoClicked,
        InterstitialClosed,
        MoreAppsClosed,
        RewardedVideoClosed,
        StoreSheetFinished,
        RewardedVideoCompleted,
        InterstitialDismissed,
        MoreAppsDismissed,
        RewardedVideoDismissed,
        InterstitialDisplayed,
        MoreAppsDisplayed,
        RewardedVideoDisplayed,
        InPlayFailed,
        InterstitialFailed,
        MoreAppsFailed,
        ClickFailed,
        RewardedVideoFailed,
        ShouldDisplayInterstitial,
        ShouldDisplayMoreApps,
        ShouldDisplayRewardedVideo,
        WillDisplayVideo,
    };
    struct Event {
        Notice notice;
        std::string location;
        /// A load's error, if any.
        std::string error;
        /// The reward of a completed video.
        double amount = 0;
    };
    /// Hears every notice; its answer lets a "should display" notice go on.
    using Listener = std::function<bool(const Event&)>;

    /// None on this device.
    static Ref<LocationAdNetwork> createLocal();

    virtual bool isSupported() const = 0;
    /// "android" or "ios", or empty elsewhere.
    virtual std::string platform() const = 0;
    virtual void start(const std::string& appId, const std::string& signature) = 0;
    virtual void prefetchVideos() = 0;
    virtual void listen(Listener listener) = 0;
    virtual bool hasInterstitial(const std::string& location) const = 0;
    virtual void cacheInterstitial(const std::string& location) = 0;
    virtual void showInterstitial(const std::string& location) = 0;
    virtual void cacheRewardedVideo(const std::string& location) = 0;
    virtual void showRewardedVideo(const std::string& location) = 0;
    virtual void showMoreApps(const std::string& location) = 0;
};

/// An ad network with one kind of interstitial and one of rewarded video, each preloaded before it shows.
class PreloadingAdNetwork : public Object {
public:
    enum class AdType { Interstitial, RewardedVideo };
    enum class RewardOutcome { Accepted, QuotaExceeded, Rejected, DeclinedToView, Failed };
    /// The error code of a load that found no ad.
    static constexpr int NO_FILL = 204;

    using LoadListener = std::function<void(bool success, AdType type, int errorCode)>;
    using RewardListener =
        std::function<void(RewardOutcome outcome, const std::string& currency, double amount, int errorCode)>;

    /// None on this device.
    static Ref<PreloadingAdNetwork> createLocal();

    /// Whether the network's shared client exists here.
    virtual bool isAvailable() const = 0;
    virtual void setVerboseLogging(bool verbose) = 0;
    virtual void setSdkKey(const std::string& key) = 0;
    virtual void initialize() = 0;
    virtual void listen(LoadListener onLoad, RewardListener onReward) = 0;
    virtual void preloadInterstitial() = 0;
    virtual void loadAndShowInterstitial() = 0;
    virtual void preloadRewardedVideo() = 0;
    virtual void showRewardedVideo() = 0;
};

/// An ad network whose rewarded videos are shown by zone.
class ZoneAdNetwork : public Object {
public:
    using RewardListener = std::function<void(bool success, const std::string& name, double amount)>;
    using AvailabilityListener = std::function<void(const std::string& zone, bool isAvailable)>;

    /// None on this device.
    static Ref<ZoneAdNetwork> createLocal();

    virtual bool isSupported() const = 0;
    virtual void configure(const std::string& appVersion, const std::string& appId,
                           const std::vector<std::string>& zones) = 0;
    virtual void listen(RewardListener onReward, std::function<void()> onStart, std::function<void(bool)> onFinish,
                        AvailabilityListener onAvailability) = 0;
    virtual bool isVideoAvailable(const std::string& zone) const = 0;
    virtual int availablePlays(const std::string& zone) const = 0;
    virtual void playRewardedVideo(const std::string& zone, bool showPopups) = 0;
};

/// An ad network that has at most one ad available at a time, played plain or as a rewarded play.
class PlayableAdNetwork : public Object {
public:
    struct Listeners {
        std::function<void(bool)> onPlayable;
        std::function<void()> onStarted;
        std::function<void(double watched, double length)> onViewed;
        std::function<void(bool callToAction)> onFinished;
        std::function<void(const std::string&)> onLog;
    };

    /// None on this device.
    static Ref<PlayableAdNetwork> createLocal();

    virtual bool isSupported() const = 0;
    virtual void create(const std::vector<std::string>& appIds, std::function<void(const std::string&)> logger) = 0;
    virtual void listen(Listeners listeners) = 0;
    virtual bool isAdAvailable() const = 0;
    virtual void playAd(bool isIncentivised) = 0;
};

} // namespace skyrowan
