#pragma once

namespace skyrowan {

class RewardsQuestConfig;
class RewardsQuestData;

/// The game settings' chain of reward quests, read as the main map's last unlocked level rises: which quest applies at
/// a level, whether a level passes it, and the prize that the booking of a win brings into the save when its rise
/// passes one, as a server's answer does. The quests' manager above shows the pass, and learns here whether the save
/// already holds the prize.
class QuestChain {
public:
    static constexpr auto CONFIG_NAME = "rewardsQuest";

    QuestChain() = delete;

    /// None while the game settings are not loaded, or without the entry.
    static RewardsQuestConfig* config();
    /// The quest with the greatest start not above the level; the first listed among equals.
    static RewardsQuestData* getQuestDataByShowingLul(int lul);
    static bool isQuestPassed(const RewardsQuestData* quest, int lul);
    /// The soft currency of the quest applying at `from` when `to` passes it; 0 when the rise passes none.
    static double prizePassedBetween(int from, int to);
    /// The booking's answer holds in its balance the prize of the quest that the rise passes: answers that prize, and
    /// keeps whether there was one.
    static double countPrizeInAnswer(int from, int to);
    /// Whether the last rise booked brought a quest's prize into the save.
    static bool isPrizeInAnswer();
    /// The same, once: the collection of the prize then only shows it.
    static bool takePrizeHeldInAnswer();
};

} // namespace skyrowan
