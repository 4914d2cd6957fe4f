#pragma once

#include "foundation/records/Record.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace skyrowan {

/// The "config" of a node's view.
class NodeViewConfig : public Record<NodeViewConfig> {
public:
    static void describe(Members<NodeViewConfig>& members) {
        members.field("statesMap", &NodeViewConfig::statesMap);
        members.field("progressPoints", &NodeViewConfig::progressPoints);
        members.field("customBounds", &NodeViewConfig::customBounds);
        members.field("elementsMap", &NodeViewConfig::elementsMap);
    }

    /// The element that shows each state; the current state may have one for each band of progress.
    std::map<std::string, std::string> statesMap{{"NodeState::NEW", "state_new"},
                                                 {"NodeState::CURRENT", "state_current"},
                                                 {"NodeState::PREVIOUS", "state_new"},
                                                 {"NodeState::PASSED", "state_passed"},
                                                 {"NodeState::DISABLED", "state_new"}};
    /// Only their number counts: that of the bands.
    std::vector<double> progressPoints;
    /// Of the node as an icon, in shares of the screen's shorter side.
    std::optional<Rectangle> customBounds;
    std::map<std::string, std::string> elementsMap;
};

} // namespace skyrowan
