/*
 * Finds the reward quest for a level from a configuration loaded on first use, and remembers
 * whether the latest counted rise paid a prize. countPrizeInAnswer sets that mark, isPrizeInAnswer
 * reads it and takePrizeHeldInAnswer clears it.
 */
#include "game/player/levels/QuestChain.h"

#include "foundation/config/Config.h"
#include "game/records/rewards/RewardsQuestConfig.h"
#include "game/session/Context.h"

#include <utility>

namespace skyrowan {
namespace {

/// The quests' configuration that the game in play loaded, and whether its last booked rise paid a prize.
struct Quests {
    Ref<RewardsQuestConfig> loadedConfig;
    bool prizeInAnswer = false;
};

Quests& quests() {
    return context().one<Quests>();
}

} // namespace

RewardsQuestConfig* QuestChain::config() {
    // A missing entry is not remembered, so later calls try again until it is there.
    if (!quests().loadedConfig) {
        if (const Value entry = Config::getGameSettingsConfig(CONFIG_NAME)) {
            quests().loadedConfig = make<RewardsQuestConfig>(entry);
        }
    }
    return quests().loadedConfig;
}

RewardsQuestData* QuestChain::getQuestDataByShowingLul(int lul) {
    const RewardsQuestConfig* chain = config();
    if (!chain) {
        return nullptr;
    }
    RewardsQuestData* best = nullptr;
    // Starting at -1 lets a quest that starts at 0 qualify. With starts 0, 10 and 20, level 15
    // picks the one at 10.
    int bestStart = -1;
    for (RewardsQuestData* quest : chain->quests) {
        if (quest->startLul <= lul && quest->startLul > bestStart) {
            best = quest;
            bestStart = quest->startLul;
        }
    }
    return best;
}

bool QuestChain::isQuestPassed(const RewardsQuestData* quest, int lul) {
    return quest && quest->isPassedAt(lul);
}

double QuestChain::prizePassedBetween(int from, int to) {
    // The quest is chosen by the level before the rise; `to` only decides whether it is passed.
    const RewardsQuestData* quest = from != to ? getQuestDataByShowingLul(from) : nullptr;
    return isQuestPassed(quest, to) ? quest->rewards->softCurrency : 0;
}

double QuestChain::countPrizeInAnswer(int from, int to) {
    const double prize = prizePassedBetween(from, to);
    // Overwritten at every count, so a rise without a prize clears an earlier mark.
    quests().prizeInAnswer = prize > 0;
    return prize;
}

bool QuestChain::isPrizeInAnswer() {
    return quests().prizeInAnswer;
}

bool QuestChain::takePrizeHeldInAnswer() {
    return std::exchange(quests().prizeInAnswer, false);
}

} // namespace skyrowan
