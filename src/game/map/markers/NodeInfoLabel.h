#pragma once

#include "engine/core/Value.h"

#include <string>

namespace skyrowan {

class DialogView;
class DisplayObject;
class DisplayObjectContainer;
class NodeData;
class NodeInfoLabelConfig;

/// The sign over a node that tells its kind and how much of it is done.
class NodeInfoLabel : public Object {
public:
    /// A type of 0 stands for optional levels, -1 for a level that is not known.
    static std::string getSkinByLevelType(int levelType);

    /// Builds the label anew; it has to be shown again.
    void update(const NodeData* node);
    void show(DisplayObjectContainer* container);
    void hide();

private:
    void fill(const NodeData& node, const Value& entry);

    Ref<NodeInfoLabelConfig> _config;
    Ref<DialogView> _view;
    /// The view, or what holds it upright.
    Ref<DisplayObject> _placed;
};

} // namespace skyrowan
