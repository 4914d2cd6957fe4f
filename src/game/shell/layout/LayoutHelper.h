#pragma once

#include "game/shell/layout/LayoutBlock.h"

#include <string_view>

namespace skyrowan {

// TODO(shell): everything; no block has a description until then.
/// Builds layout blocks from their descriptions in the position configuration.
class LayoutHelper {
public:
    static Value getBlockDescription(std::string_view /*key*/) { return {}; }
    static Ref<LayoutBlock> createScreenRelativeBlock(const Value& /*description*/) { return make<LayoutBlock>(); }
    static void updateBlockDescription(LayoutBlock*, const Value& /*description*/) {}
};

} // namespace skyrowan
