#pragma once

#include "engine/core/Value.h"

#include <string_view>

namespace skyrowan {

/// Reads a level's helper block ("h"); numbers may be written as text. Each reader takes a missing block.
class GameHelperConditionsConverter {
public:
    GameHelperConditionsConverter() = delete;

    /// 0 when missing.
    static int getHelperID(const Value& block);
    /// Chips already collected when the level starts; 0 when missing.
    static int getStartCharge(const Value& block);
    static Value getTarget(const Value& block) { return getObjectByKey("t", block); }
    static Value getTargetProbability(const Value& block) { return getObjectByKey("hTP", block); }
    static Value getActionProbability(const Value& block) { return getObjectByKey("hAP", block); }
    /// Null when missing.
    static Value getObjectByKey(std::string_view key, const Value& block);
    /// The colour 1 to 6 of the first colour key of "t"; 0 when none.
    static int getHelperChargeColorID(const Value& block);
    /// Skill levels 2 and 3 have a moves decrease of their own when "hHS" or "hFS" is present.
    static bool isLevelMovesDecreaseExist(int helperLevel, const Value& block);
    static int getLevelMovesDecrease(int helperLevel, const Value& block);
};

} // namespace skyrowan
