#pragma once

#include "game/shell/states/EmptyState.h"

namespace skyrowan {

/// The map of an episode realm.
// TODO(realms): everything.
class MapStateExtraEpisode : public EmptyState {};

} // namespace skyrowan
