#pragma once

#include "foundation/records/Record.h"

#include <string>
#include <string_view>

namespace skyrowan {

/// Statistics of the installation.
class AppStatData : public Record<AppStatData> {
public:
    static void describe(Members<AppStatData>& members);

    Value playedLevels = Value::map();
    /// The player's very first level was won and tracked.
    bool isFirstPlayTracked = false;
};

/// The values that belong to the installation rather than to the player, read from and written to the device at
/// every access. Times are seconds, and 0 means never.
class ApplicationDataManager {
public:
    ApplicationDataManager() = delete;

    /// True for the whole process that stored the install date.
    static bool isFirstLaunch();
    static double installDate();
    static double secondsFromInstall();
    /// Forgets the installation, but not the player.
    static void reset();

    /// The social application id under which the save was last synchronised; empty for none.
    static std::string appId();
    static void setAppId(std::string_view id);
    /// The version that ran last; empty for none.
    static std::string appVersion();
    static void setAppVersion(std::string_view version);

    /// A list of `{date, sid}`, one for each friend asked for help. It is the player's, and goes with the save.
    static Value usedFriendsIds();
    static void setUsedFriendsIds(const Value& friends);
    /// Numbers of purchases by shop item id; null before the first.
    static Value boughtItemsData();
    static void setBoughtItemsData(const Value& counts);

    static bool isAppLiked();
    static void setIsAppLiked(bool liked);
    static bool isFacebookConnectedUsed();
    static void setIsFacebookConnectedUsed(bool used);
    static bool isPushNotificationPemited();
    static void setIsPushNotificationPemited(bool permitted);
    static bool isPreloaderMusicEnabled();
    static void setIsPreloaderMusicEnabled(bool enabled);
    static bool pushEnabledSetting();
    static void setPushEnabledSetting(bool enabled);

    static double lastPaymentDate();
    static void setLastPaymentDate(double time);
    /// The store's transactions whose goods were given, newest last.
    static Value grantedPurchases();
    static void setGrantedPurchases(const Value& transactions);
    static double adDailyBonusUsedDate();
    static void setAdDailyBonusUsedDate(double time);
    static double unlimitedLifeUsageDate();
    static void setUnlimitedLifeUsageDate(double time);
    static double noAdsInfoShowDate();
    static void setNoAdsInfoShowDate(double time);

    static Ref<AppStatData> getAppStatsData();
    static void saveAppStatsData(const AppStatData* data);
};

} // namespace skyrowan
