#pragma once

#include "game/level/dialogs/LevelStartMobile.h"

namespace skyrowan {

class RealmPopupProgresItem;

/// The start of a level in a server episode with check points: up to five of the episode's levels replace the stars.
class LevelStartEES : public LevelStartMobile {
protected:
    void updateStars(int starsCount) override;

private:
    std::vector<Ref<RealmPopupProgresItem>> _items;
};

} // namespace skyrowan
