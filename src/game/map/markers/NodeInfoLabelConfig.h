#pragma once

#include "engine/core/Numbers.h"
#include "foundation/records/Record.h"

#include <string>

namespace skyrowan {

/// Which view labels a node, and where it stands.
class NodeInfoLabelConfig : public Record<NodeInfoLabelConfig> {
public:
    static void describe(Members<NodeInfoLabelConfig>& members) {
        members.field("viewName", &NodeInfoLabelConfig::viewName);
        members.field("holderElementName", &NodeInfoLabelConfig::holderElementName);
        members.field("position", &NodeInfoLabelConfig::position);
        members.field("scale", &NodeInfoLabelConfig::scale);
        members.field("pivotX", &NodeInfoLabelConfig::pivotX);
        members.field("pivotY", &NodeInfoLabelConfig::pivotY);
        members.field("angle3dX", &NodeInfoLabelConfig::angle3dX);
        members.field("angle3dY", &NodeInfoLabelConfig::angle3dY);
        members.field("angle3dZ", &NodeInfoLabelConfig::angle3dZ);
        members.field("layer", &NodeInfoLabelConfig::layer);
    }

    std::string viewName;
    /// The element of the node's view on whose middle the label stands.
    std::string holderElementName;
    /// Like the pivots, in shares of the label's own size.
    Point position;
    double scale = 1;
    double pivotX = 0;
    double pivotY = 0;
    /// In degrees.
    double angle3dX = 0;
    double angle3dY = 0;
    double angle3dZ = 0;
    /// The label's index among the node's children; negative for the top.
    int layer = -1;
};

} // namespace skyrowan
