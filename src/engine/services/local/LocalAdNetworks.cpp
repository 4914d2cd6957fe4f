/*
 * Supplies the `createLocal` factories of four ad-network interfaces with objects that hold no
 * state. Queries return false, zero or an empty string at once, and commands return without
 * keeping their arguments. Listeners are dropped too, so code that waits for a load, a reward or
 * the end of a video must ask the availability query first. The classes sit in an unnamed
 * namespace, so other code reaches them through the factories alone.
 */
#include "engine/services/AdNetworks.h"

namespace skyrowan {

namespace {

// No outside ad network runs on the desktop: each client says it is unsupported and does nothing, and the game's
// own house-ad network serves the ads where the configuration asks for them.

class AbsentLocationNetwork : public LocationAdNetwork {
public:
    bool isSupported() const override { return false; }
    std::string platform() const override { return {}; }
    void start(const std::string&, const std::string&) override {}
    void prefetchVideos() override {}
    // The listener is not stored, so a later show call reports neither success nor failure to it.
    void listen(Listener) override {}
    bool hasInterstitial(const std::string&) const override { return false; }
    void cacheInterstitial(const std::string&) override {}
    void showInterstitial(const std::string&) override {}
    void cacheRewardedVideo(const std::string&) override {}
    void showRewardedVideo(const std::string&) override {}
    void showMoreApps(const std::string&) override {}
};

class AbsentPreloadingNetwork : public PreloadingAdNetwork {
public:
    bool isAvailable() const override { return false; }
    void setVerboseLogging(bool) override {}
    void setSdkKey(const std::string&) override {}
    void initialize() override {}
    void listen(LoadListener, RewardListener) override {}
    void preloadInterstitial() override {}
    void loadAndShowInterstitial() override {}
    void preloadRewardedVideo() override {}
    void showRewardedVideo() override {}
};

class AbsentZoneNetwork : public ZoneAdNetwork {
public:
    bool isSupported() const override { return false; }
    void configure(const std::string&, const std::string&, const std::vector<std::string>&) override {}
    // All four callbacks are dropped, the one for availability included: a caller that waits for a
    // change instead of asking `isVideoAvailable` hears nothing.
    void listen(RewardListener, std::function<void()>, std::function<void(bool)>, AvailabilityListener) override {}
    bool isVideoAvailable(const std::string&) const override { return false; }
    // Zero agrees with `isVideoAvailable`; the two must not contradict each other.
    int availablePlays(const std::string&) const override { return 0; }
    void playRewardedVideo(const std::string&, bool) override {}
};

class AbsentPlayableNetwork : public PlayableAdNetwork {
public:
    bool isSupported() const override { return false; }
    // The callback is dropped uncalled, so no start-up step may depend on it.
    void create(const std::vector<std::string>&, std::function<void(const std::string&)>) override {}
    void listen(Listeners) override {}
    bool isAdAvailable() const override { return false; }
    void playAd(bool) override {}
};

} // namespace

Ref<LocationAdNetwork> LocationAdNetwork::createLocal() {
    return make<AbsentLocationNetwork>();
}

Ref<PreloadingAdNetwork> PreloadingAdNetwork::createLocal() {
    return make<AbsentPreloadingNetwork>();
}

Ref<ZoneAdNetwork> ZoneAdNetwork::createLocal() {
    return make<AbsentZoneNetwork>();
}

Ref<PlayableAdNetwork> PlayableAdNetwork::createLocal() {
    return make<AbsentPlayableNetwork>();
}

} // namespace skyrowan
