/*
 * Keeps the list of achievements in the game's context and moves them forward as events are
 * reported by key. A hit becomes a rounded fraction, which is stored in the list first and then
 * submitted to the service through AchievementServiceMediator. Fractions that the service reports
 * come back through the callback set in setup and land in the same list. Until setup has run, hits
 * are logged and dropped.
 */
#include "game/player/achievements/AchievementsHelper.h"

#include "foundation/Log.h"
#include "game/player/achievements/AchievementKeys.h"
#include "game/player/achievements/AchievementServiceMediator.h"
#include "game/session/Context.h"

#include <algorithm>
#include <cmath>

namespace skyrowan {
namespace {

using Keys = AchievementKeys;

struct Entry {
    const char* key;
    double coef;
};

// The number is how many single hits complete the achievement: with 10, one hit adds a tenth.
// Because progress is rounded to hundredths after each hit, a number above 200 would leave single
// hits stuck at 0.
constexpr Entry DEFAULT_LIST[] = {
    {Keys::EPISODE_1, 1},
    {Keys::EPISODE_2, 1},
    {Keys::EPISODE_3, 1},
    {Keys::EPISODE_4, 1},
    {Keys::EPISODE_5, 1},
    {Keys::EPISODE_6, 1},
    {Keys::EPISODE_7, 1},
    {Keys::EPISODE_8, 1},
    {Keys::EARN_COINS, 1},
    {Keys::SPEND_COINS, 100},
    {Keys::COLLECT_DROP_ELEMENTS, 10},
    {Keys::DESTROY_BLOCKS, 10},
    {Keys::DEFEAT_BOSS, 1},
    {Keys::OPEN_SUGARY_SLINGSHOT, 1},
    {Keys::OPEN_FIREWORK, 1},
    {Keys::OPEN_RAINBOW_LOLLIPOP, 1},
    {Keys::OPEN_CANDY_CANNON, 1},
    {Keys::OPEN_SHOCKER_CANDY, 1},
    {Keys::OPEN_CANDY_MIX, 1},
    {Keys::USE_SUGARY_SLINGSHOT, 1},
    {Keys::USE_FIREWORK, 1},
    {Keys::USE_RAINBOW_LOLLIPOP, 1},
    {Keys::USE_CANDY_CANNON, 1},
    {Keys::USE_SHOCKER_CANDY, 1},
    {Keys::USE_CANDY_MIX, 1},
    {Keys::OPENT_ALL_BOOSTERS, 1},
    {Keys::FINISH_LEVELS_ON3STAR, 15},
};

struct BoosterKeys {
    int boosterId;
    const char* open;
    const char* use;
};

constexpr BoosterKeys BOOSTER_KEYS[] = {
    {1, Keys::OPEN_SUGARY_SLINGSHOT, Keys::USE_SUGARY_SLINGSHOT},
    {120, Keys::OPEN_FIREWORK, Keys::USE_FIREWORK},
    {5, Keys::OPEN_RAINBOW_LOLLIPOP, Keys::USE_RAINBOW_LOLLIPOP},
    {121, Keys::OPEN_CANDY_CANNON, Keys::USE_CANDY_CANNON},
    {123, Keys::OPEN_SHOCKER_CANDY, Keys::USE_SHOCKER_CANDY},
    {122, Keys::OPEN_CANDY_MIX, Keys::USE_CANDY_MIX},
};

constexpr double HUNDREDTHS = 100;

/// Half up, as the fraction is shown.
double roundToHundredths(double fraction) {
    // For example 1/15 is 0.0667, which becomes 6.67, then 7.17 with the half added, and is
    // floored to 7, giving 0.07.
    return std::floor(fraction * HUNDREDTHS + 0.5) / HUNDREDTHS;
}

/// Whether the game in play has set the achievements up.
struct Achievements {
    bool isSetUp = false;
};

Achievements& achievements() {
    return context().one<Achievements>();
}

} // namespace

void AchievementsHelper::setup() {
    // The flag is raised before the work starts, so a second call in the same context returns here
    // and cannot add the list twice.
    if (std::exchange(achievements().isSetUp, true)) {
        return;
    }
    // The list is filled before the callback is set, since a fraction reported for a key that is
    // not in the list is ignored.
    AchievementsHelper& helper = context().one<AchievementsHelper>();
    helper.buildDefaultList();
    AchievementServiceMediator::setupService();
    AchievementServiceMediator::setUpdateAchievementDataCallback([](const std::string& key, double fraction) {
        context().one<AchievementsHelper>().updateUserAchievementProgress(key, fraction);
    });
}

void AchievementsHelper::buildDefaultList() {
    for (const auto& [key, coef] : DEFAULT_LIST) {
        const auto achievement = make<UserAchievementContract>();
        achievement->key = key;
        achievement->coef = coef;
        _achievements.push_back(achievement);
    }
}

void AchievementsHelper::hitAchievementProgress(const std::string& key, int multiplier) {
    Log::log("Achievement helper hitAchievementProgress " + key);
    if (!achievements().isSetUp || key.empty()) {
        return;
    }
    for (const UserAchievementContract* achievement : context().one<AchievementsHelper>()._achievements) {
        // A completed achievement is passed over, so it is not submitted again by further hits.
        if (achievement->key != key || achievement->isCompleted()) {
            continue;
        }
        // With coef 15 single hits give 0.07, 0.14 and so on to 0.98 after 14; the 15th reaches
        // 1.0467, which the clamp cuts to 1. A negative multiplier cannot take it below 0.
        const double advanced = achievement->completedPercentage + 1 / achievement->coef * multiplier;
        const double fraction = roundToHundredths(std::clamp(advanced, 0.0, 1.0));
        context().one<AchievementsHelper>().updateUserAchievementProgress(key, fraction);
        AchievementServiceMediator::submitAchievement(key, fraction);
    }
}

std::string AchievementsHelper::getKeyForBooster(int boosterId, bool isOpen) {
    const auto found = std::ranges::find(BOOSTER_KEYS, boosterId, &BoosterKeys::boosterId);
    // An id outside the table gives an empty key, which hitAchievementProgress ignores.
    if (found == std::end(BOOSTER_KEYS)) {
        return "";
    }
    return isOpen ? found->open : found->use;
}

void AchievementsHelper::showAchievements() {
    AchievementServiceMediator::showAchievements();
}

void AchievementsHelper::resetAchievementsProgress() {
    // The entries stay in the list and the setup flag stays raised, so hits count again from 0 at
    // once.
    for (UserAchievementContract* achievement : context().one<AchievementsHelper>()._achievements) {
        achievement->completedPercentage = 0;
    }
    AchievementServiceMediator::reset();
}

// Stores the fraction as given, without clamping or rounding, and it may also lower the progress.
void AchievementsHelper::updateUserAchievementProgress(const std::string& key, double fraction) {
    const auto found = std::ranges::find(_achievements, key, &UserAchievementContract::key);
    if (found == _achievements.end()) {
        return;
    }
    Log::log(fmt::format("AchievementHelper userAchievement {} isUpdated from {} to {}", key,
                         (*found)->completedPercentage, fraction));
    (*found)->completedPercentage = fraction;
}

} // namespace skyrowan
