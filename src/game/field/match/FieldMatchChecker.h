#pragma once

#include "game/field/model/map/Grid.h"

namespace skyrowan {

/// Finds the matches on the field.
// TODO(match): everything.
class FieldMatchChecker {
public:
    /// The colours of the chips that were matched or blown.
    static Grid<int>& matrix() { return _matrix; }

private:
    static inline Grid<int> _matrix;
};

} // namespace skyrowan
