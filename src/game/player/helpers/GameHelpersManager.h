#pragma once

#include "engine/core/EventDispatcher.h"
#include "game/player/helpers/GameHelperData.h"

#include <vector>

namespace skyrowan {

/// Holds the player's helpers, and answers what they own and what their upgrades cost.
class GameHelpersManager : public EventDispatcher {
public:
    /// Sent on the instance itself.
    static constexpr auto UPDATE_HELPERS_DATA_COMPLETE = EventName{"update_helpers_data_complete"};

    void construct();

    /// A list of records is adopted; an object keyed by "p" and the id is read as {"b": item level, "l": skill level}.
    /// Null changes nothing.
    void update(const Value& data);
    /// Takes a record that the save has just added, unless one of that id is held.
    void addUserHelper(Ref<GameHelperData> helper);

    Ref<GameHelperData> getHelperById(int helperId) const;
    Ref<GameHelperData> getHelperByExtendedId(const std::string& extendedId) const;
    /// -1 for a helper that is not owned.
    int getHelperItemLevel(int helperId) const;
    int getHelperLevel(int helperId) const;
    /// The one with the highest id.
    Ref<GameHelperData> getLastUnlockedHelper() const;
    Ref<GameHelperData> generateHelperData(int id, int itemLevel = 0, int skillLevel = 1) const;
    const std::vector<Ref<GameHelperData>>& userHelpers() const { return _userHelpers; }

    bool isHelperUpgradeAvailable(const GameHelperData* helper, bool useDisplayedBalance = false) const;
    bool isAnyUpgradeAvailable(bool useDisplayedBalance = false) const;
    double remainingHelperUpgradeCost(const GameHelperData* helper, int targetItemLevel) const;
    double remainingHelperLvLUpCost(const GameHelperData* helper) const;
    bool isHelperLvlUpAvailable(const GameHelperData* helper) const;

    /// The item level of the first step of the next skill level; -1 when there is none.
    int nextSkillItemLevel(const GameHelperData& helper) const;

private:
    std::vector<Ref<GameHelperData>> _userHelpers;
};

} // namespace skyrowan
