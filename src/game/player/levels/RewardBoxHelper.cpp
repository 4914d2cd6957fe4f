/*
 * Builds the list of boxes by pairing configured levels with configured places, and separately
 * looks up the coins a first win pays. The list is filled on construction and stays as it is until
 * updateData runs again.
 */
#include "game/player/levels/RewardBoxHelper.h"
#include "game/session/Context.h"

#include "foundation/config/Config.h"
#include "game/player/levels/WinProgress.h"

#include <algorithm>

namespace skyrowan {
namespace {} // namespace

Ref<RewardContract> RewardBoxHelper::getLevelReward(const std::string& realm, int levelId) {
    if (!WinProgress::isNewLevelComplete()) {
        return nullptr;
    }
    const int level = levelId != 0 ? levelId : WinProgress::getLastWinLevelId(realm);
    // A level, its coins, a level, its coins…
    const Value pairs = Config::getGameSettingsConfig("platform_settings")["rewardBoxesData"][realm];
    // Steps by pairs and ignores an unpaired last entry. In {5, 100, 12, 200}, level 12 matches at
    // index 2 and pays 200.
    for (std::size_t index = 0; index + 1 < pairs.size(); index += 2) {
        if (pairs[index].toInt() == level) {
            return make<RewardContract>(
                Value::map({{"reason", RewardContract::REASON_REWARD_BOX}, {"coins", pairs[index + 1]}}));
        }
    }
    return nullptr;
}

bool RewardBoxHelper::hasBoxAt(int levelId) const {
    return std::ranges::any_of(_boxes, [levelId](const RewardBoxData* box) { return box->level == levelId; });
}

void RewardBoxHelper::updateData() {
    _boxes.clear();
    for (const int level : Config::getGameSettingsConfig("rewardBoxesLevels").to<std::vector<int>>()) {
        // Places are named by order, not by level: the first box reads "id1", the second "id2".
        // The first missing place ends the list, so the levels after it get no box.
        const Value place = Config::getPositionConfig("RewardBoxes")[fmt::format("id{}", _boxes.size() + 1)];
        if (place.isNull()) {
            return;
        }
        RewardBoxData& box = *_boxes.emplace_back(make<RewardBoxData>());
        // The box is already in the list here, so the size counts from 1.
        box.id = static_cast<unsigned>(_boxes.size());
        box.level = level;
        box.x = place["x"].toNumber();
        box.y = place["y"].toNumber();
    }
}

RewardBoxHelper::RewardBox& RewardBoxHelper::rewardBox() {
    return context().one<RewardBox>();
}

} // namespace skyrowan
