#pragma once

#include "game/level/dialogs/LevelStartMobile.h"
#include "game/map/MapStateView.h"
#include "game/player/LocalStorage.h"
#include "game/player/contracts/HistoryItemContract.h"
#include "game/player/contracts/StartGameContract.h"
#include "game/realms/AbstractEpisodeManager.h"
#include "game/session/GVars.h"
#include "game/shell/MobileRoot.h"
#include "game/shell/Realms.h"
#include "game/shell/states/StateView.h"
#include "game/ui/dialogs/DialogManager.h"
#include "game/ui/panels/StatePanels.h"
#include "game/ui/views/DialogView.h"
#include "support/Harness.h"

namespace skyrowan {

/// The real game with its shipped realms, launched onto the main map at some progress.
class RealmFixture : public HarnessTest {
protected:
    explicit RealmFixture(DriverOptions options = {.boot = Boot::Nothing}) : HarnessTest(std::move(options)) {
        Realms::setShippedRealmsOn(true);
    }

    /// The levels before `nextLevel` are won; `prepare` may change the save before the launch.
    void launchAt(int nextLevel, const std::function<void(StartGameContract&)>& prepare = {}) {
        const auto save = make<StartGameContract>();
        const History history = makeSharedList<HistoryItemContract>();
        for (int level = 1; level < nextLevel; ++level) {
            history->push_back(HistoryItemContract::of(level, 90000, (level - 1) % 3 + 1));
        }
        history->push_back(HistoryItemContract::of(nextLevel));
        save->game->level = nextLevel;
        save->game->episode = nextLevel > 12 ? 3 : nextLevel > 6 ? 2 : 1;
        save->setHistory(history);
        if (prepare) {
            prepare(*save);
        }
        LocalStorage::saveObject("StartGame", save);
        launch();
        await("the first map", [] { return MapStateView::shown() && !DialogManager::isLocked(); });
        wait(2);
    }

    /// Closes what start-up opened over the map.
    void clearDialogs() {
        DialogManager::instance().hideAllDialogs(true);
        wait(1);
    }

    static DialogView* panelView(const std::string& name) {
        const auto view = MobileRoot::instance().getCurrentStateView();
        return view ? view->panels()->getPanelView(name) : nullptr;
    }

    template <class Dialog>
    static Dialog* shown() {
        return DialogManager::instance().getDialogByType<Dialog>();
    }

    bool awaitRealm(const std::string& realm) {
        return waitUntil([&] { return GVars::realm() == realm && MobileRoot::currentStateID() == realm; });
    }
};

} // namespace skyrowan
