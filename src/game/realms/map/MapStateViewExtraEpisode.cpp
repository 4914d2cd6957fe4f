/*
 * Builds the realm-specific parts of the map's view. init adds the countdown panel before the base
 * class initialises, and initEpisodes chooses the episode view by the kind of the current realm.
 */
#include "game/realms/map/MapStateViewExtraEpisode.h"

#include "game/realms/map/EpisodeViewExtraEpisode.h"
#include "game/realms/map/MapStateExtraEpisode.h"
#include "game/realms/panels/ExtraEpisodeTimerPanel.h"
#include "game/session/Context.h"
#include "game/shell/Realms.h"
#include "game/ui/panels/StatePanels.h"

namespace skyrowan {

void MapStateViewExtraEpisode::init(Callback<> onComplete) {
    // Without a matching state or panels the map still initialises, just without a countdown.
    if (const auto state = as<MapStateExtraEpisode>(_state.get()); state && panels()) {
        panels()->addPanelController(make<ExtraEpisodeTimerPanel>(state->episodeManager()));
    }
    MapStateView::init(std::move(onComplete));
}

void MapStateViewExtraEpisode::initEpisodes() {
    const std::string id = _state ? _state->stateID() : context().flags().realm;
    const std::string& realm = context().flags().realm;
    // These three kinds need the view that can walk the marker back; other realms, background ones
    // included unless they match here, get the plain view.
    if (Realms::isExtraEpisodeServer(realm) || Realms::isAdditionalEpisodeServer(realm) ||
        Realms::isSingleTimerEpisodeServer(realm)) {
        adoptEpisodeView(make<EpisodeViewExtraEpisodeServer>(id));
    } else {
        adoptEpisodeView(make<EpisodeViewExtraEpisode>(id));
    }
}

} // namespace skyrowan
