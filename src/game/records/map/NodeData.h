#pragma once

#include "foundation/records/Record.h"
#include "game/records/map/LevelData.h"

#include <string>
#include <vector>

namespace skyrowan {

/// A marker that stands for several levels or leads to a realm.
class NodeData : public Record<NodeData> {
public:
    static constexpr std::string_view NODE_TYPE_LEVELS = "levels";
    static constexpr std::string_view NODE_TYPE_BOSS = "levelsBoss";
    static constexpr std::string_view NODE_TYPE_REALM = "realm";
    static constexpr std::string_view NODE_TYPE_OPTIONAL = "optional";

    static void describe(Members<NodeData>& members) {
        members.field("id", &NodeData::id);
        members.field("type", &NodeData::type);
        members.field("levels", &NodeData::levels);
        members.field("viewName", &NodeData::viewName);
        members.field("realm", &NodeData::realm);
        members.field("infoLabelConfig", &NodeData::infoLabelConfig);
    }

    bool isValid() const override { return !id.empty() && !type.empty() && !viewName.empty(); }

    std::string id;
    std::string type;
    std::vector<int> levels;
    /// The map decoration that shows it.
    std::string viewName;
    std::string realm;
    Value infoLabelConfig;
    bool isCurrentNode = false;
    /// It ends its realm.
    bool isLastNode = false;
};

/// The levels of one node, in its order.
class NodeLevelsData : public Object {
public:
    std::vector<Ref<LevelData>> levelsData;
    bool hasCurrentLevel = false;
    int completeLevelsCount = 0;
};

} // namespace skyrowan
