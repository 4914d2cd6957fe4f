#pragma once

#include "engine/core/Value.h"
#include "engine/time/Chance.h"
#include "game/field/model/map/GameConfig.h"

namespace skyrowan {

/// Chooses the colours of new chips.
// TODO(match): the weights; all colours are equally likely yet.
class ColorsGenerator {
public:
    static void setProbabilities(const Value&) {}
    static int getColorsByProbability() { return 1 + toInt32(Chance::random() * GameConfig::BALLS_COUNT); }
    static void setStatistic(int /*colorId*/) {}
    static void destroy() {}
};

} // namespace skyrowan
