/*
 * Gives typed access to the values that belong to the installation, nearly all of them kept under
 * fixed keys in the application's own local storage. Getters read the storage at each call and
 * setters write straight to it; the exception is the answer about the first launch, which is
 * remembered in the game's context. Some getters also write: the first-launch check records the
 * install date, and two settings store their default of true when first read.
 */
#include "game/shell/storage/ApplicationDataManager.h"

#include "foundation/time/TimeUtil.h"
#include "game/session/Context.h"
#include "game/shell/storage/LocalStorage.h"

#include <cmath>

namespace skyrowan {
namespace {

constexpr auto APP = LocalStorage::APPLICATION_LOCAL_STORAGE;

// These strings are the keys of data already saved on devices, so changing one makes the old value
// unreachable. Several differ from the names of their accessors.
constexpr auto INSTALL_DATE = "installDate";
constexpr auto USED_FRIENDS = "usedFriendsIngame";
constexpr auto APP_STATS = "appStat";
constexpr auto APP_ID = "applicationID";
constexpr auto APP_VERSION = "v";
constexpr auto BOUGHT_ITEMS = "boughtItemsData";
constexpr auto APP_LIKED = "isAppLiked";
constexpr auto SOCIAL_POST_MADE = "isFBUsed";
constexpr auto PUSH_PERMITTED = "isPushPermited";
constexpr auto PRELOADER_MUSIC = "preloaderMusic";
constexpr auto PUSH_ENABLED = "pushEnabled";
constexpr auto LAST_PAYMENT = "lDate";
constexpr auto GRANTED_PURCHASES = "grantedPurchases";
constexpr auto LAST_AD_SPIN = "adDbDate";
constexpr auto LAST_UNLIMITED_LIVES = "ul";
constexpr auto LAST_NO_ADS_INFO = "noAdsInfo";

/// Whether this is the installation's first launch, as the game in play first read it.
struct Launched {
    std::optional<bool> firstLaunch;
};

// Held by the context and not in a static, so a new context reads the storage afresh.
Launched& launched() {
    return context().one<Launched>();
}

void switchOnIfUnset(std::string_view key) {
    // Looks for the key and not for its value, so a setting that the player has switched off, a
    // stored false, stays off.
    if (!LocalStorage::hasData(key, APP)) {
        LocalStorage::saveBoolean(key, true, APP);
    }
}

} // namespace

void AppStatData::describe(Members<AppStatData>& members) {
    members.field("playedLevels", &AppStatData::playedLevels).asMap();
    members.field("isFirstPlayTracked", &AppStatData::isFirstPlayTracked);
}

bool ApplicationDataManager::isFirstLaunch() {
    // The answer has to be remembered because the first call stores the install date: a second
    // look at the storage would find a date and say false within the same launch.
    if (launched().firstLaunch) {
        return *launched().firstLaunch;
    }
    // Anything that converts to zero counts as no date.
    launched().firstLaunch = toUint32(LocalStorage::getNumber(INSTALL_DATE, APP)) == 0;
    if (*launched().firstLaunch) {
        LocalStorage::saveNumber(INSTALL_DATE, TimeUtil::getCurrentTimestampSec(), APP);
        setPushEnabledSetting(true);
    }
    return *launched().firstLaunch;
}

double ApplicationDataManager::installDate() {
    // Rounds a fraction up, so a stored 1000.2 reads as 1001.
    return std::ceil(LocalStorage::getNumber(INSTALL_DATE, APP));
}

// Needs the date that `isFirstLaunch` stores. As that date is rounded up, the result can be
// slightly negative just after the installation: at 1000.5, with 1000.2 stored, it is -0.5.
double ApplicationDataManager::secondsFromInstall() {
    return TimeUtil::getCurrentTimestampSec() - installDate();
}

void ApplicationDataManager::reset() {
    LocalStorage::resetSO(APP);
    // The remembered answer must go together with the storage; otherwise the next `isFirstLaunch`
    // would repeat the old one and record no new install date.
    launched().firstLaunch.reset();
}

Value ApplicationDataManager::usedFriendsIds() {
    // Names no storage, unlike the other values here, and the setter does the same; the two must
    // stay alike to reach the same data.
    return LocalStorage::getArray(USED_FRIENDS);
}

void ApplicationDataManager::setUsedFriendsIds(const Value& friends) {
    LocalStorage::saveArray(USED_FRIENDS, friends);
}

std::string ApplicationDataManager::appId() {
    // An id that was never stored and a stored empty one look the same to the caller.
    return LocalStorage::getString(APP_ID, APP).value_or("");
}

void ApplicationDataManager::setAppId(std::string_view id) {
    LocalStorage::saveString(APP_ID, id, APP);
}

std::string ApplicationDataManager::appVersion() {
    return LocalStorage::getString(APP_VERSION, APP).value_or("");
}

void ApplicationDataManager::setAppVersion(std::string_view version) {
    LocalStorage::saveString(APP_VERSION, version, APP);
}

Value ApplicationDataManager::boughtItemsData() {
    return LocalStorage::getObject(BOUGHT_ITEMS, APP);
}

void ApplicationDataManager::setBoughtItemsData(const Value& counts) {
    LocalStorage::saveObject(BOUGHT_ITEMS, counts, APP);
}

bool ApplicationDataManager::isAppLiked() {
    return LocalStorage::getBoolean(APP_LIKED, APP);
}

void ApplicationDataManager::setIsAppLiked(bool liked) {
    LocalStorage::saveBoolean(APP_LIKED, liked, APP);
}

bool ApplicationDataManager::isFacebookConnectedUsed() {
    return LocalStorage::getBoolean(SOCIAL_POST_MADE, APP);
}

void ApplicationDataManager::setIsFacebookConnectedUsed(bool used) {
    LocalStorage::saveBoolean(SOCIAL_POST_MADE, used, APP);
}

bool ApplicationDataManager::isPushNotificationPemited() {
    return LocalStorage::getBoolean(PUSH_PERMITTED, APP);
}

void ApplicationDataManager::setIsPushNotificationPemited(bool permitted) {
    LocalStorage::saveBoolean(PUSH_PERMITTED, permitted, APP);
}

bool ApplicationDataManager::isPreloaderMusicEnabled() {
    switchOnIfUnset(PRELOADER_MUSIC);
    // Read as a plain value with true as the fallback, so the music counts as on even if the
    // default just written cannot be read back.
    return LocalStorage::getObject(PRELOADER_MUSIC, APP).valueOr(true).toBool();
}

void ApplicationDataManager::setIsPreloaderMusicEnabled(bool enabled) {
    LocalStorage::saveBoolean(PRELOADER_MUSIC, enabled, APP);
}

bool ApplicationDataManager::pushEnabledSetting() {
    switchOnIfUnset(PUSH_ENABLED);
    return LocalStorage::getBoolean(PUSH_ENABLED, APP);
}

void ApplicationDataManager::setPushEnabledSetting(bool enabled) {
    LocalStorage::saveBoolean(PUSH_ENABLED, enabled, APP);
}

// This and the other usage dates below are stored and returned as given, without the rounding that
// `installDate` does.
double ApplicationDataManager::lastPaymentDate() {
    return LocalStorage::getNumber(LAST_PAYMENT, APP);
}

void ApplicationDataManager::setLastPaymentDate(double time) {
    LocalStorage::saveNumber(LAST_PAYMENT, time, APP);
}

Value ApplicationDataManager::grantedPurchases() {
    // With nothing stored the caller gets an empty list, so it can go through the result without a
    // check; `boughtItemsData` has no such fallback.
    return LocalStorage::getObject(GRANTED_PURCHASES, APP).valueOr(Value::list());
}

void ApplicationDataManager::setGrantedPurchases(const Value& transactions) {
    LocalStorage::saveObject(GRANTED_PURCHASES, transactions, APP);
}

double ApplicationDataManager::adDailyBonusUsedDate() {
    return LocalStorage::getNumber(LAST_AD_SPIN, APP);
}

void ApplicationDataManager::setAdDailyBonusUsedDate(double time) {
    LocalStorage::saveNumber(LAST_AD_SPIN, time, APP);
}

double ApplicationDataManager::unlimitedLifeUsageDate() {
    return LocalStorage::getNumber(LAST_UNLIMITED_LIVES, APP);
}

void ApplicationDataManager::setUnlimitedLifeUsageDate(double time) {
    LocalStorage::saveNumber(LAST_UNLIMITED_LIVES, time, APP);
}

double ApplicationDataManager::noAdsInfoShowDate() {
    return LocalStorage::getNumber(LAST_NO_ADS_INFO, APP);
}

void ApplicationDataManager::setNoAdsInfoShowDate(double time) {
    LocalStorage::saveNumber(LAST_NO_ADS_INFO, time, APP);
}

Ref<AppStatData> ApplicationDataManager::getAppStatsData() {
    return LocalStorage::getOrCreateRecord<AppStatData>(APP_STATS, APP);
}

// Writes the whole record under the key that `getAppStatsData` reads, replacing what was there.
void ApplicationDataManager::saveAppStatsData(const AppStatData* data) {
    LocalStorage::saveObject(APP_STATS, data, APP);
}

} // namespace skyrowan
