#pragma once

#include "game/shell/layout/LayoutBlock.h"

#include <string_view>

namespace skyrowan {

// TODO(shell): building the blocks from the configuration; dotted keys.
/// The layout blocks of a screen.
class StateLayout : public Object {
public:
    LayoutBlock* rootBlock() const { return _rootBlock; }
    LayoutBlock* getChildBlock(std::string_view key) const { return as<LayoutBlock>(_rootBlock->getChildByName(key)); }
    void update() {}

private:
    Ref<LayoutBlock> _rootBlock = make<LayoutBlock>();
};

} // namespace skyrowan
