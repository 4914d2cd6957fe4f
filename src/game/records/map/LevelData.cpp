/*
 * Copies a level's plain fields into a map, without its goals, easing data and bone binding.
 */
#include "game/records/map/LevelData.h"

#include <cmath>

namespace skyrowan {

Value LevelData::toValue() const {
    Value record = Value::map({{"id", id},
                               {"type", type},
                               {"scores", scores},
                               {"helperIndex", helperIndex},
                               {"isInHistory", isInHistory},
                               {"isCurrentLevel", isCurrentLevel},
                               {"userScores", userScores},
                               {"stars", stars},
                               {"layerName", layerName}});
    // A level without a position gets no such key at all.
    if (position) {
        record.set("position", Value::map({{"x", position->x}, {"y", position->y}}));
    }
    // NaN equals nothing, itself included, so a comparison with == would not find the unset
    // offset; 0 is written.
    if (!std::isnan(verticalOffset)) {
        record.set("verticalOffset", verticalOffset);
    }
    return record;
}

} // namespace skyrowan
