/*
 * Sets the level that the session flags hold as current and computes ids that stay distinct across
 * realms. A change by id is first limited by the player's progress, then looked up in the realm's
 * list, and ends in `updateCurrentLevel`, which stores the record and moves its special-booster
 * offers on by one. The other queries read the same flags, so their answers depend on which level
 * was set last.
 */
#include "game/player/levels/CurrentLevel.h"

#include "game/player/AppUserModel.h"
#include "game/player/PlayerRealms.h"
#include "game/player/bonusLevel/BonusLevelBackend.h"
#include "game/player/levels/LevelSets.h"
#include "game/puzzle/JPManager.h"
#include "game/records/levels/LevelInfo.h"
#include "game/records/levels/SpecialBoosterInfo.h"
#include "game/session/Context.h"
#include "game/shell/Frame.h"
#include "game/shell/Main.h"
#include "game/shell/Realms.h"

#include <algorithm>

namespace skyrowan {
namespace {

// Without a model or its history, the current level is the limit, so the player can stay or go
// back but not advance; with no current level either, the limit is 0.
int highestLevelAllowed() {
    if (const auto model = Main::userModel(); model && model->history()) {
        return model->getLastLevelIdByRealm(Realms::REGULAR);
    }
    return context().flags().currentLevel ? context().flags().currentLevel->id() : 0;
}

Ref<SpecialBoosterInfo> readOffer(const Value& entry) {
    const auto offer = make<SpecialBoosterInfo>();
    offer->setMovesLeft(entry["movesLeft"].toInt());
    offer->setCount(entry["count"].toInt());
    offer->setDiscount(entry["discount"].toInt());
    offer->setId(entry["id"].toInt());
    offer->setItemId(entry["itemId"].toInt());
    offer->setOldPrice(entry["oldPrice"].toInt());
    // Accepts either spelling of the price, "priceCoins" first, and falls back to 0.
    offer->setPriceCoin(entry["priceCoins"].valueOr(entry["priceCoin"]).valueOr(0).toNumber());
    return offer;
}

void updateSpecialBooster(LevelInfo& level) {
    if (level.specialBoosters().items().empty()) {
        return;
    }
    ValueList& pending = level.specialBoosters().editItems();
    // Ascending order puts the offer with the most moves left at the back, where it is taken
    // first. Offers at 5, 10 and 15 moves make 15 current with 10 as its next, and the following
    // call makes 10 current with 5 as its next.
    std::stable_sort(pending.begin(), pending.end(),
                     [](const Value& a, const Value& b) { return a["movesLeft"].toInt() < b["movesLeft"].toInt(); });
    const auto next =
        std::find_if(pending.rbegin(), pending.rend(), [](const Value& entry) { return entry.has("movesLeft"); });
    const auto offer = next == pending.rend() ? nullptr : readOffer(*next);
    pending.pop_back();
    if (offer) {
        // Must come after the removal, so that the back of the list is the following offer and not
        // the one just taken; 0 marks the last one.
        offer->setNextMovesLeft(pending.empty() ? 0 : pending.back()["movesLeft"].toInt());
        level.setCurrentSpecialBooster(offer);
    }
}

} // namespace

void CurrentLevel::changeCurrentLevel(int levelId, std::string_view realm) {
    // The limit comes from the main map whatever realm is asked for: with progress up to 40, a
    // request for 55 becomes 40. A local test skips it.
    const int allowedId = Frame::localTest() ? levelId : std::min(levelId, highestLevelAllowed());
    if (const auto level = LevelSets::getLevelDataById(LevelSets::getLevelsDataList(realm), allowedId)) {
        updateCurrentLevel(level);
    }
}

void CurrentLevel::updateCurrentLevel(const Value& level) {
    context().flags().currentLevel = LevelInfo::getLevelInfoByObject(level);
    updateSpecialBooster(*context().flags().currentLevel);
}

std::string CurrentLevel::getCurrentLevelGameType() {
    return context().flags().currentLevel && context().flags().currentLevel->jigsawLevelSettings() ? "Jigsaw" : "game";
}

int CurrentLevel::getUniqueLevelId(int levelId, std::string_view realm, bool isBonusLevel, bool isUseGlobalsBL) {
    // By default the session flag decides and the `isBonusLevel` argument is ignored; it counts
    // only when `isUseGlobalsBL` is false. Bonus levels are tested before optional ones, and both
    // before the realm.
    if (isUseGlobalsBL ? context().flags().isBonusLevel : isBonusLevel) {
        return BonusLevelBackend::getUniqueLevelId(levelId);
    }
    if (context().flags().isOptionalLevel) {
        return JPManager::getUniqueLevelId(levelId);
    }
    const std::string key = realm.empty() ? context().flags().effectiveRealm() : std::string(realm);
    // The main map's levels count from nothing, so only an episode's base is the realms' to tell.
    return levelId + (Realms::isRegular(key) ? 0 : context().get<PlayerRealms>().trackLevelBase(key));
}

} // namespace skyrowan
