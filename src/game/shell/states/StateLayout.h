#pragma once

#include "engine/core/Object.h"

#include <string>

namespace skyrowan {

class LayoutBlock;

/// The root block of a screen's layout.
class StateLayout : public Object {
public:
    /// A name without a description gives no root block.
    void init(std::string layoutName);
    void updateOrientation(bool isLandscape);
    void update();
    void remove();

    LayoutBlock* rootBlock() const { return _rootBlock; }
    /// Takes a dotted key.
    LayoutBlock* getChildBlock(std::string_view key) const;

private:
    Ref<LayoutBlock> _rootBlock;
    std::string _layoutName;
};

} // namespace skyrowan
