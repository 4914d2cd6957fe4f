#pragma once

#include "engine/core/Ref.h"

#include <optional>
#include <string>

namespace skyrowan {

class BonusLevelUserContract;
class LevelInfo;

/// The rules of the bonus level that the save and the on-device answers apply: the player's record, the price of a
/// rate, the level drawn for it, the stars and prize of a final score, the free rate's period and the play-ons' prices.
///
/// Prizes, play-on prices and stars refer to the last play started in this process.
class BonusLevelBackend {
public:
    /// The record brought up to date with the settings, or none while the feature is switched off. With
    /// `applySettings` (the save made or loaded) the progress marks and the period are copied from the settings anew.
    static Ref<BonusLevelUserContract> updateBonusLevelUserData(BonusLevelUserContract* data,
                                                                bool applySettings = false);
    /// Remembers the rate as the last one, and stamps the start of a free play.
    static Ref<BonusLevelUserContract> playBonusLevel(const std::string& rateKey, BonusLevelUserContract* data);
    /// Rebuilds the rates and, on a win, stamps the first win of the last rate.
    static Ref<BonusLevelUserContract> endBonusLevel(BonusLevelUserContract* data, bool won);
    /// A level of the rate drawn at random, or none.
    static Ref<LevelInfo> getLevelForRate(const std::string& rateKey);
    /// Keeps the level and stamps the first play of the last rate.
    static void onLevelPicked(LevelInfo* level);
    /// The key read as a number: a key that is not one costs nothing.
    static double getBonusLevelPrice(const std::string& rateKey);
    /// The thresholds of the picked level that lie strictly below the score; -1 without a score or thresholds.
    static int getLevelStarsCount(double score);
    /// The coins of the last rate for that many stars (at most three).
    static double getPrizeForStars(int stars);
    /// The price of the play-on at a step counted from 0; beyond the list its last price.
    static int getProceedItemPrice(int step);
    /// Seconds until the free rate is back; 0 when it is available.
    static double getTimeToFreeBonusLevel(const BonusLevelUserContract* data);
    /// The level's number as the reports count it, past the bonus level's own base.
    static int getUniqueLevelId(int levelId);

    static const std::optional<std::string>& lastRate();
    static LevelInfo* pickedLevel();
    /// Forgets what this process has played.
    static void reset();
};

} // namespace skyrowan
