#pragma once

#include "game/player/contracts/BaseResponseContract.h"
#include "game/player/contracts/DailyBonusContract.h"
#include "game/player/contracts/GiftContract.h"
#include "game/player/contracts/ItemContract.h"
#include "game/player/contracts/QuestDataItem.h"
#include "game/player/contracts/RewardContract.h"
#include "game/player/contracts/UnlimitedLivesContract.h"

#include <map>
#include <string>
#include <vector>

namespace skyrowan {

class BonusLevelUserContract;
class GameHelperUpgradesConfig;
class OptionalLevelsUserData;

/// The save's block for balances, lives, progress and settings.
class GameContract : public Record<GameContract> {
public:
    /// What a save or a server may hold, and the counters of the screen can show.
    static constexpr double MOST_COINS = 999'999'999;
    /// The most coins, or soft currency, that a player's purchases and play bring a purse to: a server's copy that
    /// holds more is no copy of a player's save.
    static constexpr double MOST_OF_PLAY = 99'999'999;
    static constexpr int MOST_LIVES = 999;
    static constexpr int MOST_LEVELS = 99'999;
    /// The last second that a 32-bit count of seconds since 1970 holds.
    static constexpr double LATEST_SECOND = 2'147'483'647;

    static void describe(Members<GameContract>& members);

    /// The coins.
    double currency = 0;
    double episode = 1;
    std::string lang = "none";
    /// The highest map level reached.
    int level = 1;
    int lives = 5;
    /// True in the answer that registered a new player.
    bool registration = true;
    /// 1 is on.
    int sound = 1;
    int music = 1;
    /// When the locked levels open, in seconds.
    double unlockedAt = 0;
    int lastUnlockedLevel = 0;
    double soft = 0;
    /// The player's helpers.
    GameHelperList meta = makeSharedList<GameHelperData>();
};

/// The save's block for times, in seconds.
class UserContract : public Record<UserContract> {
public:
    static void describe(Members<UserContract>& members);

    /// When the running period of life regeneration began; 0 while the lives are full.
    double countdown = 0;
    double current_time = 0;
    std::string date_registration;
    /// Above 0 on the first visit of a day.
    int first_visit = 0;
    int last_play = 0;
};

/// The player's whole save, and in the same shape the answer to most requests.
class StartGameContract : public Record<StartGameContract, BaseResponseContract> {
public:
    static constexpr int NO_ITEM = -1;

    static void describe(Members<StartGameContract>& members);
    void construct(const Value& object = {}, bool validate = false);

    /// The regular map's; never empty, and the same list as `HistoryManager`'s.
    const History& history() const { return HistoryItemContract::neverEmpty(_history); }
    void setHistory(History history) { _history = std::move(history); }

    // These four blocks are always there: data that holds null for one leaves it as it is.
    Ref<GameContract> game;
    Ref<UserContract> user;
    Ref<DailyBonusContract> dailyBonus;
    Ref<OptionalLevelsUserData> optionalLevels;

    ItemList items = makeSharedList<ItemContract>();
    /// The regular map's tutorial progress, a character for each step.
    std::string tutorial;
    /// The current extra episode.
    Ref<RealmContract> realm;
    Ref<StoryRealmContract> storyRealm;
    Ref<UnlimitedLivesContract> unlimitedLives;
    /// Of the level that ended last.
    Ref<RewardContract> reward;
    Ref<GiftContract> gift;
    Ref<BonusLevelUserContract> bonusLevel;
    /// The shop item to offer after this answer.
    int showItemSalePopup = NO_ITEM;

    /// What the player has begun and ended of the scheduled realms' runs, when the device answers for the server.
    Value realmRuns = Value::list();
    // The plain and the conditional slots of the four kinds of server episode.
    std::vector<Ref<QuestDataItem>> quest;
    std::vector<Ref<QuestConditionsItem>> questConditions;
    std::vector<Ref<QuestDataItem>> additionalQuest;
    std::vector<Ref<QuestConditionsItem>> additionalQuestConditions;
    std::vector<Ref<QuestDataItem>> backgroundQuest;
    std::vector<Ref<QuestConditionsItem>> backgroundQuestConditions;
    std::vector<Ref<QuestDataItem>> singleTimerQuest;
    std::vector<Ref<QuestConditionsItem>> singleTimerQuestConditions;

    /// The helpers' upgrade tables.
    std::vector<Ref<GameHelperUpgradesConfig>> meta;
    std::map<std::string, int> realmsLevelsAmount;
    std::string offerType;

protected:
    void processProperty(const Value& value, const RecordMember& member, bool validate) override;

private:
    mutable History _history;
};

/// The answer to buying a play-on item of the bonus level.
class BuyItemContract : public Record<BuyItemContract, StartGameContract> {
public:
    static void describe(Members<BuyItemContract>& members);

    /// The price of the item at its next step.
    int next = 0;
};

} // namespace skyrowan
