#pragma once

#include "engine/core/Json.h"
#include "engine/display/Quad.h"
#include "foundation/config/Config.h"
#include "game/puzzle/JPPieceView.h"

namespace skyrowan {

/// A cut piece's look: its cell with tabs that reach a fifth of a cell beyond each side.
inline void dressPiece(JPPieceView& view, double width, double height) {
    view.setCellSize(width, height);
    view.removeChildren(0, -1, true);
    const auto look = make<Quad>(1.4 * width, 1.4 * height);
    look->moveTo(-0.2 * width, -0.2 * height);
    view.addChild(look.get());
}

/// The display configuration as given, not merged into what an earlier test left.
inline void setDisplayConfig(const Value& tree) {
    BaseConfig& family = Config::instance().family(Config::DISPLAY_CONFIG);
    family.reset();
    family.setData(tree);
}

} // namespace skyrowan
