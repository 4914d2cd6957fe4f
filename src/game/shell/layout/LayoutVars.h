#pragma once

#include "foundation/records/Record.h"

#include <limits>

namespace skyrowan {

/// Describes one layout block; sizes and positions are fractions of the stage or of the parent block.
class LayoutVars : public Record<LayoutVars> {
public:
    static constexpr auto CHILD_BLOCKS_ALIGN_MODE_STRETCH = "stretch";
    static constexpr auto CHILD_BLOCKS_ALIGN_MODE_SHIFT = "shift";
    static constexpr int TOP_LAYER = std::numeric_limits<int>::max();

    static void describe(Members<LayoutVars>& members);

    bool toMinSide() const { return toMinSideX && toMinSideY; }
    void setToMinSide(bool both) { toMinSideX = toMinSideY = both; }
    /// How the room of hidden children is closed; empty leaves it open.
    const std::string& alignChildBlocksMode() const { return _alignChildBlocksMode; }
    void setAlignChildBlocksMode(const std::string& mode);
    /// The first of that name, or null.
    LayoutVars* child(std::string_view childName) const;

    std::string name;
    double width = 0;
    double height = 0;
    double x = 0;
    double y = 0;
    /// Shows the block's rectangle, as an aid to layout work.
    bool bounds = false;
    /// The fractions along that axis refer to the shorter side of the stage.
    bool toMinSideX = false;
    bool toMinSideY = false;
    int layer = TOP_LAYER;
    std::string scaleMode;
    std::string hAlign;
    std::string vAlign;
    std::vector<Ref<LayoutVars>> children;
    int color = -1;

private:
    std::string _alignChildBlocksMode;
};

} // namespace skyrowan
