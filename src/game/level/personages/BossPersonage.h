#pragma once

#include "game/level/personages/BaseGamePersonage.h"

namespace skyrowan {

/// The boss of a level.
// TODO(bosses): everything.
class BossPersonage : public BaseGamePersonage {
public:
    void setEpisodeId(int /*bossId*/) {}
    std::optional<Rectangle> getTaskTargetRect() const { return std::nullopt; }
};

} // namespace skyrowan
