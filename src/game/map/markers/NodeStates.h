#pragma once

#include "engine/core/Object.h"

#include <string>
#include <vector>

namespace skyrowan {

class LevelData;
class NodeData;

enum class NodeState {
    New,
    /// The player can enter it now.
    Current,
    /// Just completed; it waits for its pass animation.
    Previous,
    Passed,
    Disabled
};

/// What the player's progress makes of a node.
class NodeStates {
public:
    NodeStates() = delete;

    /// As views name the state: "NodeState::NEW".
    static std::string keyOf(NodeState state);
    static NodeState stateOf(const NodeData& node, const std::vector<Ref<LevelData>>& episodeLevels);
    static bool isOptional(const NodeData& node);
    /// Whether the player is in that episode and has time left.
    static bool isRealmLive(const std::string& realm);
};

} // namespace skyrowan
