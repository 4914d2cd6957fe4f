#pragma once

#include "game/map/EpisodeView.h"
#include "game/map/MapStateView.h"
#include "game/map/markers/LevelView.h"
#include "game/player/contracts/StartGameContract.h"
#include "game/records/save/HistoryItemContract.h"
#include "game/session/Context.h"
#include "game/shell/storage/LocalStorage.h"
#include "game/ui/dialogs/Dialogs.h"
#include "support/Harness.h"
#include "support/Saves.h"

namespace skyrowan {

/// The real game, launched onto its map.
class MapScreenFixture : public HarnessTest {
protected:
    explicit MapScreenFixture(bool render = false) : HarnessTest({.boot = Boot::Nothing, .render = render}) {}
    explicit MapScreenFixture(HostOptions screen) : HarnessTest({.boot = Boot::Nothing, .host = std::move(screen)}) {}

    /// The levels before `nextLevel` are won with one, two and three stars in turn; `episode` is the one that holds
    /// `nextLevel`, and may be left out up to the third.
    void launchAt(int nextLevel, int episode = 0) {
        LocalStorage::saveObject("StartGame", saveAt(nextLevel, episode));
        launch();
        await("the map", [] { return MapStateView::shown() && map() && !context().get<Dialogs>().isLocked(); });
        wait(2);
        context().get<Dialogs>().hideAllDialogs(true);
        wait(1);
    }

    template <class Dialog>
    static bool shows() {
        return context().get<Dialogs>().getDialogByClass<Dialog>() != nullptr;
    }

    static EpisodeView* map() { return MapStateView::shown()->currentEpisodeView(); }
    static Point placeOf(int levelId) { return *map()->getLevelViewPosition(levelId); }
};

} // namespace skyrowan
