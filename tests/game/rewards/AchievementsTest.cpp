/*
 * Checks how hits on an achievement become stored progress and submissions to the platform's
 * service. The fixture puts a recording service in that place and resets the progress, after which
 * hits go through AchievementsHelper. Results are read on both sides: the player's list through
 * progress(), the service's side through a static map.
 */
#include "game/player/achievements/AchievementKeys.h"
#include "game/player/achievements/AchievementServiceMediator.h"
#include "game/player/achievements/AchievementsHelper.h"

#include "game/session/Context.h"
#include "support/Harness.h"

#include <map>

namespace skyrowan {
namespace {

/// Keeps what is submitted, as a platform's service would.
class RecordingService : public IAchievementService {
public:
    // Static because the service object is given away to the mediator, while the tests still read
    // what it received. The map outlives a single test, so entries stay until reset() or a
    // clear().
    static inline std::map<std::string, double> submitted;

    void setup() override {}
    void setUpdateAchievementDataCallback(ProgressCallback) override {}
    // Keeps the latest fraction per key; a repeated submission overwrites and is not counted.
    void submitAchievement(const std::string& key, double fraction) override { submitted[key] = fraction; }
    void showAchievements() override {}
    void reset() override { submitted.clear(); }
};

class AchievementsTest : public HarnessTest {
protected:
    // No game is booted, so the achievements are set up by hand. The recording service is
    // installed before the reset, so the later hits find it in place.
    AchievementsTest() : HarnessTest({.boot = Boot::Nothing}) {
        AchievementsHelper::setup();
        AchievementServiceMediator::setService(std::make_unique<RecordingService>());
        AchievementsHelper::resetAchievementsProgress();
    }

    static double progress(const std::string& key) {
        for (const UserAchievementContract* achievement : context().one<AchievementsHelper>().userAchievements()) {
            if (achievement->key == key) {
                return achievement->completedPercentage;
            }
        }
        // -1 tells a key that is not in the list from one that stands at 0.
        return -1;
    }
};

TEST_F(AchievementsTest, TheListHoldsTwentySevenKeysThatStartAtNothing) {
    const auto& list = context().one<AchievementsHelper>().userAchievements();
    ASSERT_EQ(list.size(), 27u);
    EXPECT_EQ(list.front()->key, AchievementKeys::EPISODE_1);
    EXPECT_EQ(list.back()->key, AchievementKeys::FINISH_LEVELS_ON3STAR);
    EXPECT_EQ(list.back()->coef, 15);
    EXPECT_EQ(progress(AchievementKeys::SPEND_COINS), 0);
}

TEST_F(AchievementsTest, HitsAdvanceByTheCoefficientInHundredthsUpToTheWhole) {
    // The rows build on one another. 30 gives 0.3, 250 more would pass the whole and stops at 1,
    // and 5 more changes nothing. With the coefficient 15 a hit is 1/15 = 0.0667, expected as
    // 0.07; the next gives 0.14, where 2/15 rounded to the nearest hundredth would be 0.13.
    const struct {
        const char* key;
        int multiplier;
        double fraction;
    } hits[] = {
        {AchievementKeys::SPEND_COINS, 30, 0.3},
        {AchievementKeys::SPEND_COINS, 250, 1},
        {AchievementKeys::SPEND_COINS, 5, 1},
        {AchievementKeys::FINISH_LEVELS_ON3STAR, 1, 0.07},
        {AchievementKeys::FINISH_LEVELS_ON3STAR, 0, 0.07},
        {AchievementKeys::FINISH_LEVELS_ON3STAR, 1, 0.14},
        {AchievementKeys::EARN_COINS, 1, 1},
    };
    for (const auto& [key, multiplier, fraction] : hits) {
        AchievementsHelper::hitAchievementProgress(key, multiplier);
        EXPECT_DOUBLE_EQ(progress(key), fraction) << key << " by " << multiplier;
    }
    EXPECT_DOUBLE_EQ(RecordingService::submitted.at(AchievementKeys::FINISH_LEVELS_ON3STAR), 0.14);
    // A completed one is not submitted again.
    RecordingService::submitted.clear();
    // This achievement reached 1 in the table's last row and the map has just been emptied, so an
    // entry found now could only be a new submission.
    AchievementsHelper::hitAchievementProgress(AchievementKeys::EARN_COINS);
    EXPECT_TRUE(RecordingService::submitted.empty());
}

TEST_F(AchievementsTest, UnknownKeysAndBoostersChangeNothing) {
    AchievementsHelper::hitAchievementProgress(std::string(AchievementKeys::EPISODE_FINISHED_PREFIX) + "9");
    // The empty string is also what an unknown booster gives as its key, as the last check shows,
    // so a hit with it must pass without effect.
    AchievementsHelper::hitAchievementProgress("");
    EXPECT_TRUE(RecordingService::submitted.empty());
    EXPECT_EQ(AchievementsHelper::getKeyForBooster(-1), "");
}

} // namespace
} // namespace skyrowan
