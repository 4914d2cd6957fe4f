#pragma once

#include "game/level/personages/BaseGamePersonage.h"

namespace skyrowan {

class DialogView;
class PersonageHealthBar;

/// The boss of a level.
// TODO(bosses): everything.
class BossPersonage : public BaseGamePersonage {
public:
    void setEpisodeId(int /*bossId*/) {}
    std::optional<Rectangle> getTaskTargetRect() const { return std::nullopt; }
    void initHealthBar(DialogView*) {}
    PersonageHealthBar* healthBar() const { return nullptr; }
    double currHealthValue() const { return 1; }
    void setCurrHealthValue(double) {}
};

} // namespace skyrowan
