#pragma once

#include "engine/core/Scope.h"
#include "game/records/levels/TaskFlags.h"
#include "game/rules/goals/tasks/CountingTask.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace skyrowan {

struct Chip;
class BossActions;

/// The goal of beating the boss: what counts for it takes one point of its life, and it falls at 0. It owns the
/// boss's throws.
class BossTaskMobile : public CountingTask {
public:
    static TaskConditions getConditions(const Value& counts) {
        return conditionsOf(TaskFlags::TASK_FLAG_BOSS_TASK, counts);
    }
    /// The share of life taken, 0 to 1, of the last boss goal that was built.
    static double completeRatio();
    /// Whether the level's boss map gives the key a count of exactly 0, so that it takes hits without end.
    static bool isCountless(std::string_view key);

    /// Also tells the boss's view of its starting life.
    void construct();
    void init() override;
    /// Stops counting and the throws; chips already in flight still reach the bar.
    void disable() override;
    /// Stops following the flights too.
    void disableFly();

    std::uint32_t currentLife() const { return _currentLife; }
    std::uint32_t totalLife() const { return _totalLife; }
    /// Builds the boss's throws for these modes, 1 to 4; none for an empty list.
    void setBossModes(std::vector<unsigned> modes);
    BossActions* bossActions() const { return _bossActions; }

protected:
    void completeTask() override;

private:
    void applyEasing(std::uint32_t& reduction, Value& easingMap) const;
    void updateRatio();
    void hit(const std::string& key);
    void onBallBlow(const Chip& ball);
    void onBlockerBlow(const Value& blow);
    void onFlyingBlow(int color);
    void onFlyingBlockerBlow(const Value& arrival);
    void switchActionsOff();
    void sendLife(int color) const;

    std::uint32_t _totalLife = 0;
    std::uint32_t _currentLife = 0;
    Ref<BossActions> _bossActions;
    /// The landings of coloured chips outlast the counting; those of blockers do not.
    Scope _colorFlights;
    Scope _blockerFlights;
};

} // namespace skyrowan
