#pragma once

#include "game/map/markers/NodeView.h"

namespace skyrowan {

class Context;

/// A node's picture as an icon for a dialog, on a decoration of its own. It has no view if the decoration is unknown.
class NodeViewSimple : public NodeView {
public:
    void construct(NodeData* data);
    void destroy() override;
    /// An icon takes no touches.
    void activate() override {}

    /// Never empty.
    Rectangle getViewBounds() const;

    /// Answers the node's dialog with its picture (`NodePictures`) in the context.
    static void answerPictures(Context& context);

protected:
    void refresh() override;
    bool isBoss() const override { return false; }
};

} // namespace skyrowan
