#pragma once

#include "game/map/markers/NodeView.h"

namespace skyrowan {

/// A node of optional levels, which points itself out until it has been tapped once.
class NodeViewOptional : public NodeView {
protected:
    void refresh() override;
    void selectNode() override;

private:
    void updateTutorial();
};

} // namespace skyrowan
