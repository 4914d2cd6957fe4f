/*
 * Checks the gates that decide whether a partner may show an ad, and the wrappers that turn a
 * network's notices into one answer for the caller. The gate tests use a partner whose hours,
 * level and system version the test sets. The network tests install a scripted network in Services
 * before they set up the wrapper, since setup() starts it and hands over its listener. Afterwards
 * the test plays the network's part: it calls the listeners by hand and reads which requests
 * arrived and which callbacks ran.
 */
#include "game/ads/AdPartners.h"
#include "engine/services/AdNetworks.h"
#include "engine/services/Services.h"
#include "game/shell/AppLifecycleUtil.h"
#include "game/shell/device/DeviceServicesUtil.h"
#include "support/Harness.h"

#include <gtest/gtest.h>
#include <set>

namespace skyrowan {
namespace {

/// What a partner has answered so far.
struct Answers : Object {
    // succeeded counts calls of a success callback of either kind; the flag that onShown receives
    // is ignored. Both counts at 0 means that the caller was never answered, which some tests
    // expect.
    int succeeded = 0;
    int failed = 0;

    Callback<> onSuccess() {
        return callback(this, [this] { ++succeeded; });
    }
    Callback<bool> onShown() {
        return callback(this, [this](bool) { ++succeeded; });
    }
    Callback<> onFailure() {
        return callback(this, [this] { ++failed; });
    }
};

/// The base's gates, with the numbers that its functions answer and the system's version under test's control.
class GatedPartner : public AbstractAdPartner {
public:
    std::string partnerKey() const override { return "gated"; }
    // Public, so that a test can change the version between two questions. With "n/a" the version
    // is unknown and the system test lets everything pass.
    std::string os = "n/a";

protected:
    std::string deviceOS() const override { return os; }
};

Value gates(double hours, double lul, const Value& extra = Value::map()) {
    // A Value shares its map with its copies, so without the deep copy the two functions would
    // also be written into the map that the caller passed in.
    const Value config = extra.deepCopy();
    // The hours and the level are handed over as functions that the partner calls when it is
    // asked, not as plain numbers in the configuration.
    config.set(AbstractAdPartner::HOURS_FUNCTION_KEY, Value(make<AdPartnerFunction>([hours] { return hours; })));
    config.set(AbstractAdPartner::LUL_FUNCTION_KEY, Value(make<AdPartnerFunction>([lul] { return lul; })));
    return config;
}

TEST(AdPartnerGates, NeedMoreHoursAndAHigherLevelThanTheirThresholdsAndAVersionNotBelowTheLeast) {
    struct Case {
        const char* what;
        double hours;
        double lul;
        Value config;
        const char* os;
        bool isAllowed;
    };
    // Each row isolates one gate. Both thresholds must be exceeded, not just reached: 240 of 240
    // hours is refused and 240.01 allowed. The two treat 0 differently. For hours it turns the
    // gate off, while for the level it still blocks level 0, and -1 is needed to let that in. A
    // threshold that is no number blocks nothing.
    const Case cases[] = {
        {"240 hours of 240", 240, 50, Value::map({{"rewardStartsAferInstallHours", 240}}), "n/a", false},
        {"240.01 hours of 240", 240.01, 50, Value::map({{"rewardStartsAferInstallHours", 240}}), "n/a", true},
        {"threshold 0 never blocks", 0, 50, Value::map({{"rewardStartsAferInstallHours", 0}}), "n/a", true},
        {"level 29 of 29", 10, 29, Value::map({{"rewardStartsAferLul", 29}}), "n/a", false},
        {"level 30 of 29", 10, 30, Value::map({{"rewardStartsAferLul", 29}}), "n/a", true},
        {"level threshold -1", 10, 0, Value::map({{"rewardStartsAferLul", -1}}), "n/a", true},
        {"level threshold 0 at level 0", 10, 0, Value::map({{"rewardStartsAferLul", 0}}), "n/a", false},
        {"a threshold that is no number", 0, 0, Value::map({{"rewardStartsAferLul", "soon"}}), "n/a", true},
        {"system 4.4.2 under 5.0", 10, 50, Value::map({{"osMinVer", "5.0"}}), "4.4.2", false},
        {"system 5.0.1 over 5.0", 10, 50, Value::map({{"osMinVer", "5.0"}}), "5.0.1", true},
        {"system unknown", 10, 50, Value::map({{"osMinVer", "5.0"}}), "n/a", true},
    };
    for (const Case& row : cases) {
        const auto partner = make<GatedPartner>();
        partner->os = row.os;
        partner->setPartnerConfig(gates(row.hours, row.lul, row.config));
        // Asked for two locations, because the gates depend on the player and the system and not
        // on where the ad would appear.
        EXPECT_EQ(partner->canShowVideoAd("enter_game"), row.isAllowed) << row.what;
        EXPECT_EQ(partner->canShowVideoAd("unlock"), row.isAllowed) << row.what;
        // The interstitial's gates have thresholds of their own, which these rows do not set: only the system's
        // version holds them back.
        EXPECT_EQ(partner->canShowInterstitial("enter_game"), std::string(row.os) != "4.4.2") << row.what;
    }
}

TEST(AdPartnerGates, AConfigurationWithoutFunctionsLeavesOnlyTheSystemTestAndASecondOneChangesOnlyWhatItNames) {
    const auto partner = make<GatedPartner>();
    partner->setPartnerConfig(Value::map({{"rewardStartsAferLul", 29}, {"rewardStartsAferInstallHours", 240}}));
    // Thresholds without the functions that supply hours and level have nothing to be compared
    // with, so they do not block.
    EXPECT_TRUE(partner->canShowVideoAd("bank"));
    // Now the level function answers 1, which does not exceed 29, and the 240 hours of the first
    // configuration still apply as well.
    partner->setPartnerConfig(gates(1, 1, Value::map({{"rewardStartsAferLul", 29}})));
    EXPECT_FALSE(partner->canShowVideoAd("bank"));
    partner->os = "4.0";
    partner->setPartnerConfig(Value::map({{"osMinVer", "5.0"}}));
    // The thresholds and functions of the first stay.
    EXPECT_FALSE(partner->canShowVideoAd("bank"));
    // Version 6.0 passes the system test, so the refusal that remains can come only from the
    // thresholds and functions set earlier. This is what shows that configurations are merged and
    // not replaced.
    partner->os = "6.0";
    EXPECT_FALSE(partner->canShowVideoAd("bank"));
}

TEST(AdPartnerGates, TheBaseLeavesTheNetworksOwnOperationsToItsWrappers) {
    const auto partner = make<GatedPartner>();
    // A wrapper that forgets to override one of these fails loudly with an exception instead of
    // quietly showing no ad.
    EXPECT_THROW(partner->setup(), std::exception);
    EXPECT_THROW(partner->showInterstitialAd("enter_game"), std::exception);
    EXPECT_THROW((void)partner->isReady(), std::exception);
}

/// A network of locations that caches at once and tells what it was asked.
class ScriptedLocationNetwork : public LocationAdNetwork {
public:
    bool isSupported() const override { return true; }
    std::string platform() const override { return "android"; }
    void start(const std::string&, const std::string&) override { isStarted = true; }
    void prefetchVideos() override {}
    void listen(Listener listener) override { _listener = std::move(listener); }
    // Answers from the set that the test fills. The caching methods only note the request, so
    // asking for an ad does not make it available here.
    bool hasInterstitial(const std::string& location) const override { return cached.contains(location); }
    void cacheInterstitial(const std::string& location) override { requests.push_back("cache " + location); }
    void showInterstitial(const std::string& location) override { requests.push_back("show " + location); }
    void cacheRewardedVideo(const std::string& location) override { requests.push_back("video " + location); }
    void showRewardedVideo(const std::string& location) override { requests.push_back("play " + location); }
    void showMoreApps(const std::string& location) override { requests.push_back("more " + location); }

    // Stands in for the network's own notice and returns what the listener said, which matters for
    // the notice that asks whether a video may be shown. It can be called only after the partner's
    // setup() has handed over the listener.
    bool tell(Notice notice, const std::string& location = {}) { return _listener({notice, location, {}, 0}); }

    bool isStarted = false;
    std::set<std::string> cached;
    std::vector<std::string> requests;

private:
    Listener _listener;
};

class NetworkPartnerTest : public HarnessTest {
protected:
    // The game is not booted; the tests install the one service they need and build the partner
    // themselves.
    NetworkPartnerTest() : HarnessTest({.boot = Boot::Nothing}) {}
};

TEST_F(NetworkPartnerTest, TheLocationNetworkLimitsInterstitialsByShowAmountAndAnswersOnlyTheLastCaller) {
    const auto network = make<ScriptedLocationNetwork>();
    Services::install<LocationAdNetwork>(network);
    const auto partner = make<ChartboostPartner>();
    // showAmount allows a single interstitial for the key enter_game and names no other key.
    partner->setPartnerConfig(
        Value::map({{"appId", "a"}, {"signature", "s"}, {"showAmount", Value::map({{"enter_game", 1}})}}));
    partner->setup();
    ASSERT_TRUE(partner->isReady());
    EXPECT_TRUE(network->isStarted);
    EXPECT_EQ(partner->suffixedLocation("unlock"), "unlock_apta");
    // The network knows the location only with its suffix, so the cached name has to carry it too.
    network->cached.insert("enter_game_apta");
    partner->showInterstitialAd("enter_game");
    // The band's suffix still matches the key, whose count is spent.
    partner->showInterstitialAd("enter_game_2");
    // This location has no limit, as spendShowAmount confirms below. It is not shown because
    // nothing is cached for it.
    partner->showInterstitialAd("level_failed");
    EXPECT_EQ(network->requests, std::vector<std::string>{"show enter_game_apta"});
    // The one permitted show was taken off the partner's own configuration, from 1 to 0, and the
    // refused attempt did not push it below 0.
    EXPECT_EQ(partner->partnerConfig()["showAmount"]["enter_game"].toNumber(), 0);
    EXPECT_TRUE(partner->spendShowAmount("level_failed"));

    const auto first = make<Answers>();
    const auto second = make<Answers>();
    partner->preloadInterstitial("no_lives", first->onSuccess(), first->onFailure());
    // A second preload of the same location takes the place of the first. When the network reports
    // the ad as cached only the second caller hears of it, and the first gets neither success nor
    // failure.
    partner->preloadInterstitial("no_lives", second->onSuccess(), second->onFailure());
    network->tell(LocationAdNetwork::Notice::InterstitialCached, "no_lives_apta");
    EXPECT_EQ(first->succeeded + first->failed, 0);
    EXPECT_EQ(second->succeeded, 1);

    const auto video = make<Answers>();
    partner->showVideoAd("unlock", video->onShown(), video->onFailure());
    // The network asks before it displays the video, and the partner has to answer true for it to
    // go on.
    EXPECT_TRUE(network->tell(LocationAdNetwork::Notice::ShouldDisplayRewardedVideo, "unlock_apta"));
    network->tell(LocationAdNetwork::Notice::RewardedVideoCompleted, "unlock_apta");
    // Closing follows completion. The caller has been answered by then, so the close must add
    // neither a second success nor a failure.
    network->tell(LocationAdNetwork::Notice::RewardedVideoClosed, "unlock_apta");
    EXPECT_EQ(video->succeeded, 1);
    EXPECT_EQ(video->failed, 0);
    partner->showMoreApps("");
    EXPECT_EQ(network->requests.back(), "more Default");
}

TEST_F(NetworkPartnerTest, AChartboostBlockWithoutShowAmountShowsNoInterstitial) {
    Services::install<LocationAdNetwork>(make<ScriptedLocationNetwork>());
    const auto partner = make<ChartboostPartner>();
    partner->setPartnerConfig(Value::map({{"appId", "a"}, {"signature", "s"}}));
    partner->setup();
    // Without any showAmount every interstitial counts as spent. That differs from a showAmount
    // that merely lacks the key, which sets no limit for it.
    EXPECT_FALSE(partner->spendShowAmount("enter_game"));
}

/// A preloading network that answers only when the test says so.
class ScriptedPreloadingNetwork : public PreloadingAdNetwork {
public:
    bool isAvailable() const override { return true; }
    void setVerboseLogging(bool) override {}
    void setSdkKey(const std::string&) override {}
    void initialize() override {}
    // Keeps both listeners in public fields, so that the test can call them directly at the moment
    // it chooses.
    void listen(LoadListener onLoad, RewardListener onReward) override {
        load = std::move(onLoad);
        reward = std::move(onReward);
    }
    void preloadInterstitial() override {}
    void loadAndShowInterstitial() override {}
    void preloadRewardedVideo() override {}
    void showRewardedVideo() override {}

    LoadListener load;
    RewardListener reward;
};

TEST_F(NetworkPartnerTest, ThePreloadingNetworkGivesUpAVideoAfterFiveSecondsAndADeclinedViewAnswersNobody) {
    // On other systems the checks below could not hold, so the test is skipped there instead of
    // failing.
    if (!AppLifecycleUtil::isAndroid() && !AppLifecycleUtil::isIOS()) {
        GTEST_SKIP() << "The partner runs only on a phone's system.";
    }
    const auto network = make<ScriptedPreloadingNetwork>();
    Services::install<PreloadingAdNetwork>(network);
    const auto partner = make<ApplovinPartner>();
    partner->setPartnerConfig(Value::map({{"sdkKey", ""}}));
    partner->setup();
    ASSERT_TRUE(partner->isReady());
    const auto preload = make<Answers>();
    partner->preloadVideoAd("bank", preload->onSuccess(), preload->onFailure());
    // Half a second more than the five that the partner waits, with no word from the network in
    // between.
    wait(5.5);
    EXPECT_EQ(preload->failed, 1);
    // The video loads after the partner has given up. It is kept and can be shown, but the caller
    // who was told of the failure is not answered a second time.
    network->load(true, PreloadingAdNetwork::AdType::RewardedVideo, 0);
    EXPECT_TRUE(partner->hasVideoAd("bank"));
    EXPECT_EQ(preload->succeeded, 0);

    const auto declined = make<Answers>();
    partner->showVideoAd("bank", declined->onShown(), declined->onFailure());
    // A declined view calls neither callback, yet it ends the request: the reward that follows
    // reaches only the next caller.
    network->reward(PreloadingAdNetwork::RewardOutcome::DeclinedToView, "", 0, 0);
    EXPECT_EQ(declined->succeeded + declined->failed, 0);
    const auto next = make<Answers>();
    partner->showVideoAd("bank", next->onShown(), next->onFailure());
    network->reward(PreloadingAdNetwork::RewardOutcome::Accepted, "coins", 1, 0);
    EXPECT_EQ(declined->succeeded, 0);
    EXPECT_EQ(next->succeeded, 1);
}

/// A network with one playable ad, whose view the test reports.
class ScriptedPlayableNetwork : public PlayableAdNetwork {
public:
    bool isSupported() const override { return true; }
    void create(const std::vector<std::string>& ids, std::function<void(const std::string&)>) override { appIds = ids; }
    void listen(Listeners given) override { listeners = std::move(given); }
    bool isAdAvailable() const override { return true; }
    // Notes only how each play was asked for. The views are reported by the test through the
    // listeners.
    void playAd(bool isIncentivised) override { plays.push_back(isIncentivised); }

    std::vector<std::string> appIds;
    std::vector<bool> plays;
    Listeners listeners;
};

TEST_F(NetworkPartnerTest, ThePlayableNetworkRewardsOnlyAViewOfMoreThanNinetyPercent) {
    struct Case {
        double watched;
        double length;
        bool isGranted;
    };
    const auto network = make<ScriptedPlayableNetwork>();
    Services::install<PlayableAdNetwork>(network);
    const auto partner = make<VunglePartner>();
    partner->setPartnerConfig(Value::map({{"aAppId", "A1"}, {"iAppId", "I1"}}));
    partner->setup();
    ASSERT_TRUE(partner->isReady());
    // 27 of 30 seconds is exactly 90 percent and not enough, while 28 of 30 is about 93 percent. A
    // view of 0 out of 0 seconds must grant nothing either.
    for (const Case& row : {Case{27, 30, false}, Case{28, 30, true}, Case{0, 0, false}}) {
        const auto answers = make<Answers>();
        partner->showVideoAd("unlock", answers->onShown(), answers->onFailure());
        // The watched time is reported first and the end of the ad after it, and the answer is
        // checked only once both have come.
        network->listeners.onViewed(row.watched, row.length);
        network->listeners.onFinished(false);
        EXPECT_EQ(answers->succeeded, row.isGranted ? 1 : 0) << row.watched << "/" << row.length;
        EXPECT_EQ(answers->failed, row.isGranted ? 0 : 1) << row.watched << "/" << row.length;
    }
    // All three plays were requested as rewarded ones, and an ungranted view did not stop the
    // partner from playing the next.
    EXPECT_EQ(network->plays, (std::vector<bool>{true, true, true}));
}

/// A zone network with one play of every zone.
class ScriptedZoneNetwork : public ZoneAdNetwork {
public:
    bool isSupported() const override { return true; }
    // Keeps the zones that the partner passes on, so that the test can compare them with the
    // configured map.
    void configure(const std::string&, const std::string&, const std::vector<std::string>& given) override {
        zones = given;
    }
    // Only the reward listener is kept, since rewards are all that this test reports.
    void listen(RewardListener onReward, std::function<void()>, std::function<void(bool)>,
                AvailabilityListener) override {
        reward = std::move(onReward);
    }
    bool isVideoAvailable(const std::string&) const override { return true; }
    int availablePlays(const std::string&) const override { return 1; }
    void playRewardedVideo(const std::string& zone, bool) override { played.push_back(zone); }

    std::vector<std::string> zones;
    std::vector<std::string> played;
    RewardListener reward;
};

TEST_F(NetworkPartnerTest, TheZoneNetworkFindsTheShippedEmptyZoneOfUnlockOnAndroidOnly) {
    if (!AppLifecycleUtil::isAndroid()) {
        GTEST_SKIP() << "The zones are those of the phone's system.";
    }
    const auto network = make<ScriptedZoneNetwork>();
    Services::install<ZoneAdNetwork>(network);
    const auto partner = make<AdColonyPartner>();
    partner->setPartnerConfig(Value::map({{"aAppId", ""}, {"zonesMap", Value::map({{"a_unlock", ""}})}}));
    partner->setup();
    ASSERT_TRUE(partner->isReady());
    EXPECT_EQ(partner->zoneOf("unlock"), "");
    // The map has an entry for unlock only. A location without one yields no zone at all, which
    // zoneOf tells apart from a zone that was found.
    EXPECT_FALSE(partner->zoneOf("bank"));
    EXPECT_EQ(network->zones, std::vector<std::string>{""});
    const auto answers = make<Answers>();
    partner->showVideoAd("unlock", answers->onShown(), answers->onFailure());
    // The network's reward is what answers the caller of the video; asking for the play does not
    // count as a success by itself.
    network->reward(true, "coins", 1);
    EXPECT_EQ(answers->succeeded, 1);
    const auto interstitial = make<Answers>();
    partner->preloadInterstitial("enter_game", interstitial->onSuccess(), interstitial->onFailure());
    // Fails within the call itself, as nothing is awaited or reported in between.
    EXPECT_EQ(interstitial->failed, 1);
}

} // namespace
} // namespace skyrowan
