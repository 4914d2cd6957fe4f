#pragma once

#include "engine/display/Sprite.h"

namespace skyrowan {

/// The outline of the playable cells.
// TODO(features): everything.
class FieldFrame : public Sprite {
public:
    void createField(const std::vector<std::vector<std::string>>& /*cellTextsByColumn*/) {}
    void drawFrame() {}
    void includeAnimation() {}
};

} // namespace skyrowan
