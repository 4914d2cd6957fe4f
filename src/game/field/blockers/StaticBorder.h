#pragma once

#include "game/field/model/GameChip.h"

namespace skyrowan {

/// The walls on the sides of one cell; its type is its map symbol. Nothing hits it.
class StaticBorder : public GameChip {
public:
    /// `isMatch` chooses the look of walls that let matches pass.
    void construct(std::string_view symbol, bool isMatch = false);

    /// See `StaticBorderID`.
    unsigned sides() const { return _sides; }

private:
    void addBar(const char* texture, bool isFarSide);

    unsigned _sides = 0;
};

} // namespace skyrowan
