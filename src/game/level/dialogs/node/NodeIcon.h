#pragma once

#include "engine/core/Object.h"

#include <string>

namespace skyrowan {

class DialogView;
class NodeData;
class NodePicture;
class Sprite;

/// A node's picture from the map, fitted into its dialog once the view's "requiredAtlases" have been loaded.
class NodeIcon : public Object {
public:
    static constexpr std::string_view CONTAINER_NAME = "interactiveLayer.iconContainer";
    static constexpr std::string_view SHAKE_ICON_TWEEN_NAME = "ShakeNodeIcon";
    static constexpr std::string_view REQUIRED_ATLASES_PARAM_NAME = "requiredAtlases";

    void construct(const DialogView& view, NodeData* node, const std::string& realm);
    void destroy();

    /// After a win. A picture that has no animation for it shakes, unless its node is complete.
    void playWinAnimation(bool isNodeComplete);

private:
    void countDown();
    void build();

    Ref<NodeData> _node;
    Ref<Sprite> _container;
    Ref<NodePicture> _picture;
    int _pendingLoads = 1;
};

} // namespace skyrowan
