/*
 * Derives a node's state from the player's progress, holding nothing between calls. The node's
 * type decides what is asked: a realm node looks at the player's record of that realm, an optional
 * node at its optional levels, and any other at the levels found in the episode. The names made
 * from the states are the keys by which a node's view looks up the element to show.
 */
#include "game/map/markers/NodeStates.h"

#include "game/map/MapRealms.h"
#include "game/player/AppUserModel.h"
#include "game/player/LevelHelper.h"
#include "game/records/map/LevelData.h"
#include "game/records/map/NodeData.h"
#include "game/records/save/RealmContract.h"
#include "game/session/Context.h"
#include "game/shell/Main.h"
#include "game/shell/Realms.h"

#include <array>

namespace skyrowan {

namespace {

// The checks run in order, so a realm that several of them accept gets the record of the first.
// The pointer is borrowed from the player's model, and is null when no check accepts the realm.
const RealmContract* recordOfKind(const std::string& realm) {
    const AppUserModel& player = *Main::userModel();
    if (Realms::isStoryEpisode(realm)) {
        return player.realmStoryUserData();
    }
    if (Realms::isExtraEpisodeServer(realm)) {
        return player.realmServerUserData();
    }
    if (Realms::isAdditionalEpisodeServer(realm)) {
        return player.realmAdditionalServerUserData();
    }
    if (Realms::isSingleTimerEpisodeServer(realm)) {
        return player.realmSingleTimerServerUserData();
    }
    return Realms::isExtraEpisode(realm) ? player.realmUserData().get() : nullptr;
}

// An available level outweighs completed ones: with one level done and another available, the node
// is still Current.
NodeState stateOfOptional(const std::vector<int>& levels) {
    MapRealms& optional = context().get<MapRealms>();
    if (levels.empty()) {
        return NodeState::Disabled;
    }
    if (optional.availableOptionalLevels(levels) > 0) {
        return NodeState::Current;
    }
    return optional.completedOptionalLevels(levels) > 0 ? NodeState::Passed : NodeState::New;
}

} // namespace

std::string NodeStates::keyOf(NodeState state) {
    // Indexed by the enum's value, so the order must follow NodeState: Passed is 3 and gives
    // "NodeState::PASSED". A state without a name here makes `at` throw.
    constexpr std::array NAMES{"NEW", "CURRENT", "PREVIOUS", "PASSED", "DISABLED"};
    return std::string("NodeState::") + NAMES.at(static_cast<std::size_t>(state));
}

bool NodeStates::isOptional(const NodeData& node) {
    return node.type == NodeData::NODE_TYPE_OPTIONAL;
}

bool NodeStates::isRealmLive(const std::string& realm) {
    const RealmContract* record = realm.empty() ? nullptr : recordOfKind(realm);
    // The record is chosen by the kind of realm, so it may belong to another realm of that kind;
    // the key tells them apart.
    return record && record->key == realm && record->duration() > 0;
}

NodeState NodeStates::stateOf(const NodeData& node, const std::vector<Ref<LevelData>>& episodeLevels) {
    if (node.type == NodeData::NODE_TYPE_REALM) {
        if (node.realm.empty()) {
            return NodeState::Disabled;
        }
        return isRealmLive(node.realm) ? NodeState::Current : NodeState::Passed;
    }
    if (isOptional(node)) {
        return stateOfOptional(node.levels);
    }
    const auto found = LevelHelper::getNodeLevelsData(node.levels, &episodeLevels);
    if (found && found->hasCurrentLevel) {
        return NodeState::Current;
    }
    // With no current level, 3 complete of 3 gives Passed and 2 of 3 gives New, as does a node
    // whose levels are not found.
    return found && found->completeLevelsCount == std::ssize(found->levelsData) ? NodeState::Passed : NodeState::New;
}

} // namespace skyrowan
