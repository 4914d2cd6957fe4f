/*
 * Holds a running grant of unlimited lives until it is outdated, or begins a new one when the game
 * setting allows it. `update` and `getShopItemId` put the same question to `isAllowed`, but only
 * `update` changes anything. Beginning a grant writes its start through `ApplicationDataManager`,
 * and `areGatesOpen` reads that date back to keep the pause before the next one.
 */
#include "game/player/UnlimitedLivesBackend.h"

#include "foundation/config/Config.h"
#include "foundation/time/TimeUtil.h"
#include "game/player/PlayerStatData.h"
#include "game/player/PlayerStats.h"
#include "game/player/contracts/UnlimitedLivesContract.h"
#include "game/session/Context.h"
#include "game/shell/Realms.h"
#include "game/shell/storage/ApplicationDataManager.h"

#include <cmath>

namespace skyrowan {
namespace {

/// NaN when it is missing.
double setting(std::string_view name) {
    return UnlimitedLivesBackend::config()[name].toNumber();
}

// The pause runs from the start of the last grant, not from its end. Comparisons with NaN are
// false, so a missing `pauseDurationSec` keeps the gates closed, while a missing `levelAvailable`
// sets no lower level.
bool areGatesOpen(int lul) {
    const double pauseEnd = ApplicationDataManager::unlimitedLifeUsageDate() + setting("pauseDurationSec");
    const bool isTooEarly = lul < setting("levelAvailable");
    // A grant without a duration would never end.
    return TimeUtil::getCurrentTimestampSec() > pauseEnd && !isTooEarly && !std::isnan(setting("durationSec"));
}

bool isTriggerLevel(std::string_view realm, int levelId) {
    const int trigger = UnlimitedLivesBackend::config()["realmTriggers"][realm][levelId].toInt();
    const std::string key = Realms::getRealmLevelKey(realm, levelId);
    // The count must equal the trigger: with a trigger of 3 the third loss qualifies, and a fourth
    // no longer does.
    return trigger > 0 &&
           context().get<PlayerStats>().getPlayerStatsData({"loseLevelCounts"})->loseLevelCounts[key] == trigger;
}

bool isAllowed(int lives, int lul, std::string_view realm, int levelId, bool isBought) {
    if (realm.empty() || !areGatesOpen(lul)) {
        return false;
    }
    // On the regular map it is running out of lives, or a purchase, that counts. In the episodes
    // the lives are not looked at, only the losses on this level.
    if (Realms::isRegular(realm)) {
        return lives == 0 || isBought;
    }
    return (Realms::isExtraEpisode(realm) || Realms::isStoryEpisode(realm)) && isTriggerLevel(realm, levelId);
}

// Starts the level's count over. Left at the trigger, it would allow another grant after the pause
// without a new loss.
void forgetLosses(std::string_view realm, int levelId) {
    context().get<PlayerStats>().changePlayerStats({"loseLevelCounts"}, [&](PlayerStatData& stats) {
        stats.loseLevelCounts.erase(Realms::getRealmLevelKey(realm, levelId));
    });
}

Ref<UnlimitedLivesContract> refreshed(UnlimitedLivesContract& grant) {
    // The present setting replaces the duration that the grant came with, so a changed setting
    // also lengthens or shortens a running grant. Without the setting the grant keeps its own.
    if (const double duration = setting("durationSec"); !std::isnan(duration)) {
        grant.duration = duration;
    }
    return grant.isOutdated(TimeUtil::getCurrentTimestampSec()) ? nullptr : &grant;
}

Ref<UnlimitedLivesContract> beginGrant() {
    const auto grant = make<UnlimitedLivesContract>();
    // Not NaN here, because `areGatesOpen` has already refused a missing duration.
    grant->duration = setting("durationSec");
    grant->setReceived(TimeUtil::getCurrentTimestampSec());
    ApplicationDataManager::setUnlimitedLifeUsageDate(grant->received());
    return grant;
}

} // namespace

Ref<UnlimitedLivesContract> UnlimitedLivesBackend::update(UnlimitedLivesContract* grant, int lives, int lul,
                                                          std::string_view realm, int levelId,
                                                          bool forBuyAfterLivesUpdate) {
    if (grant) {
        return refreshed(*grant);
    }
    if (!isAllowed(lives, lul, realm, levelId, forBuyAfterLivesUpdate)) {
        return nullptr;
    }
    if (!Realms::isRegular(realm)) {
        forgetLosses(realm, levelId);
    }
    return beginGrant();
}

int UnlimitedLivesBackend::getShopItemId(const UnlimitedLivesContract* grant, int lives, int lul,
                                         std::string_view realm, int levelId) {
    return !grant && isAllowed(lives, lul, realm, levelId, false) ? SHOP_ITEM_ID : -1;
}

const Value& UnlimitedLivesBackend::config() {
    return Config::keptEntry(Config::GAME_SETTINS_CONFIG, "unlimitedLives", Value::map());
}

} // namespace skyrowan
