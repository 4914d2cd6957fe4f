#pragma once

#include "game/map/EpisodeView.h"
#include "game/shell/states/StateView.h"

namespace skyrowan {

/// The map's screen.
// TODO(map): everything.
class MapStateView : public StateView {
public:
    EpisodeView* currentEpisodeView() const { return nullptr; }
};

} // namespace skyrowan
