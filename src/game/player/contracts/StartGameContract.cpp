/*
 * Binds the player's save, which is also the shape of most answers, to a tree of records.
 * construct() first makes the four blocks that other code may use without a null check, then lets
 * the base class bind the data over them. processProperty() guards the same four while binding, so
 * a null in the data can't remove one. The two methods depend on each other: one provides the
 * blocks, the other keeps them.
 */
#include "game/player/contracts/StartGameContract.h"

#include "game/player/helpers/GameHelperData.h"
#include "game/player/helpers/GameHelperUpgradesConfig.h"
#include "game/records/save/BonusLevelUserContract.h"
#include "game/records/save/OptionalLevelsUserData.h"

namespace skyrowan {

// The ranges bound what a save or an answer may bring in. Level and episode begin at 1, as their
// defaults do, while lastUnlockedLevel may be 0, its value before any unlocking.
void GameContract::describe(Members<GameContract>& members) {
    members.field("currency", &GameContract::currency).within(0, MOST_COINS);
    members.field("episode", &GameContract::episode).within(1, MOST_LEVELS);
    members.field("lang", &GameContract::lang);
    members.field("level", &GameContract::level).within(1, MOST_LEVELS);
    members.field("lives", &GameContract::lives).within(0, MOST_LIVES);
    members.field("registration", &GameContract::registration);
    members.field("sound", &GameContract::sound);
    members.field("music", &GameContract::music);
    members.field("unlockedAt", &GameContract::unlockedAt).within(0, LATEST_SECOND);
    members.field("lastUnlockedLevel", &GameContract::lastUnlockedLevel).within(0, MOST_LEVELS);
    members.field("soft", &GameContract::soft).within(0, MOST_COINS);
    members.field("meta", &GameContract::meta);
}

void UserContract::describe(Members<UserContract>& members) {
    members.field("countdown", &UserContract::countdown);
    members.field("current_time", &UserContract::current_time);
    members.field("date_registration", &UserContract::date_registration);
    members.field("first_visit", &UserContract::first_visit);
    members.field("last_play", &UserContract::last_play);
}

void StartGameContract::describe(Members<StartGameContract>& members) {
    // Bound through accessors because the list is private and its getter passes it through
    // neverEmpty(), so what is read here is never an empty history.
    members.accessor("history", &StartGameContract::history, &StartGameContract::setHistory);
    members.field("game", &StartGameContract::game);
    members.field("items", &StartGameContract::items);
    members.field("dailyBonus", &StartGameContract::dailyBonus);
    members.field("tutorial", &StartGameContract::tutorial);
    members.field("user", &StartGameContract::user);
    members.field("realm", &StartGameContract::realm);
    members.field("storyRealm", &StartGameContract::storyRealm);
    members.field("unlimitedLives", &StartGameContract::unlimitedLives);
    members.field("reward", &StartGameContract::reward);
    members.field("gift", &StartGameContract::gift);
    members.field("bonusLevel", &StartGameContract::bonusLevel);
    members.field("showItemSalePopup", &StartGameContract::showItemSalePopup);
    members.field("quest", &StartGameContract::quest);
    // Of the eight quest lists, all but the plain `quest` have a short alias; a conditional list's
    // alias ends in "c", as "aq" and "aqc" show.
    members.field("questConditions", &StartGameContract::questConditions).alias("qc");
    members.field("additionalQuest", &StartGameContract::additionalQuest).alias("aq");
    members.field("backgroundQuest", &StartGameContract::backgroundQuest).alias("bq");
    members.field("singleTimerQuest", &StartGameContract::singleTimerQuest).alias("stq");
    members.field("additionalQuestConditions", &StartGameContract::additionalQuestConditions).alias("aqc");
    members.field("backgroundQuestConditions", &StartGameContract::backgroundQuestConditions).alias("bqc");
    members.field("singleTimerQuestConditions", &StartGameContract::singleTimerQuestConditions).alias("stqc");
    members.field("realmRuns", &StartGameContract::realmRuns).asList();
    members.field("meta", &StartGameContract::meta);
    members.field("optionalLevels", &StartGameContract::optionalLevels);
    members.field("realmsLevelsAmount", &StartGameContract::realmsLevelsAmount);
    members.field("offerType", &StartGameContract::offerType);
}

void StartGameContract::construct(const Value& object, bool validate) {
    // The blocks must exist before the data is bound: made afterwards, they would replace what was
    // just read with defaults.
    game = make<GameContract>();
    user = make<UserContract>();
    dailyBonus = make<DailyBonusContract>();
    optionalLevels = make<OptionalLevelsUserData>();
    Record::construct(object, validate);
}

void StartGameContract::processProperty(const Value& value, const RecordMember& member, bool validate) {
    // Compares the names given in describe(), not the aliases. A block renamed there must be
    // renamed here too, or it loses its protection from null.
    const std::string_view name = member.name;
    const bool isRequired = name == "game" || name == "user" || name == "dailyBonus" || name == "optionalLevels";
    // Null for any other member still goes to the base class, so optional blocks such as realm or
    // gift are not shielded here.
    if (!isRequired || !value.isNull()) {
        Record::processProperty(value, member, validate);
    }
}

// Lists just its own addition; the rest of the answer is described by StartGameContract.
void BuyItemContract::describe(Members<BuyItemContract>& members) {
    members.field("next", &BuyItemContract::next);
}

} // namespace skyrowan
