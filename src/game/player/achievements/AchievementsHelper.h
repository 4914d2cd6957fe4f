#pragma once

#include "engine/core/ObjectIds.h"
#include "foundation/records/Record.h"

#include <string>
#include <vector>

namespace skyrowan {

/// One achievement and how far it has come.
class UserAchievementContract : public Record<UserAchievementContract> {
public:
    static void describe(Members<UserAchievementContract>& members) {
        members.field("key", &UserAchievementContract::key);
        members.field("coef", &UserAchievementContract::coef);
        members.field("completedPercentage", &UserAchievementContract::completedPercentage);
    }

    bool isCompleted() const { return completedPercentage >= 1; }

    std::string key;
    /// The hits that complete it.
    double coef = 1;
    /// 0 to 1, with two decimals.
    double completedPercentage = 0;
};

/// Advances the player's achievements by the game's events and hands each new fraction to the platform's service.
/// Progress lives in memory only.
class AchievementsHelper : public UnkeyedObject {
public:
    static constexpr double EARN_COINS_TARGET = 500;

    /// Once: builds the list and the service.
    static void setup();
    static void hitAchievementProgress(const std::string& key, int multiplier = 1);
    /// The "open_" key of the booster with the id, or with `isOpen` false its "use_" key; empty for other boosters.
    static std::string getKeyForBooster(int boosterId, bool isOpen = true);
    static void showAchievements();
    static void resetAchievementsProgress();

    /// Empty before `setup`.
    const std::vector<Ref<UserAchievementContract>>& userAchievements() const { return _achievements; }
    void updateUserAchievementProgress(const std::string& key, double fraction);

private:
    template <class T, class... Args>
    friend Ref<T> make(Args&&... args);
    AchievementsHelper() = default;
    void buildDefaultList();

    std::vector<Ref<UserAchievementContract>> _achievements;
};

} // namespace skyrowan
