#pragma once

#include "game/level/dialogs/LevelCompleteMobile.h"

namespace skyrowan {

class RealmPopupProgresItem;

/// The result of a level in a server episode with check points: the episode's first five levels stand for the stars.
class LevelCompleteEES : public LevelCompleteMobile {
protected:
    void updateStars(const Value& params) override;

private:
    std::vector<Ref<RealmPopupProgresItem>> _items;
};

} // namespace skyrowan
