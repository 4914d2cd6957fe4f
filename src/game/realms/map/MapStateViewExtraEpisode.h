#pragma once

#include "game/map/MapStateView.h"

namespace skyrowan {

/// The view of a realm's map: the realm's own episode view, and the realm's countdown among the map's panels.
class MapStateViewExtraEpisode : public MapStateView {
public:
    void init(Callback<> onComplete) override;

protected:
    void initEpisodes() override;
};

} // namespace skyrowan
