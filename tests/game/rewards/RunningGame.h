#pragma once

#include "engine/core/Json.h"
#include "foundation/config/Config.h"
#include "game/board/ScoresManager.h"
#include "game/board/TurnState.h"
#include "game/map/MapState.h"
#include "game/player/AppUserModel.h"
#include "game/player/LevelHelper.h"
#include "game/player/LoginsAndStartBalance.h"
#include "game/player/contracts/StartGameContract.h"
#include "game/player/save/GameSave.h"
#include "game/rules/goals/GameTasksMobile.h"
#include "game/session/Context.h"
#include "game/shell/Main.h"
#include "game/shell/MobileRoot.h"
#include "game/ui/dialogs/DialogMobile.h"
#include "game/ui/dialogs/Dialogs.h"
#include "support/Harness.h"
#include "support/Saves.h"

namespace skyrowan {

/// The real game on the map, for a player who has won some levels and has 100 coins and 20 soft currency.
class RunningGame : public HarnessTest {
protected:
    explicit RunningGame(DriverOptions options = {.boot = Boot::Nothing}) : HarnessTest(std::move(options)) {}

    /// The player is in the episode given, whatever the wins have earned; the start dialogs are closed unseen.
    void launchAfter(int wonLevels, int episode = 1) {
        saveAfter(wonLevels, episode);
        launch();
        await("the map", [] { return MobileRoot::isReady(); });
        wait(5);
        context().get<Dialogs>().hideAllDialogs(true);
        wait(1);
    }

    /// The save of a player who has won that many levels, for a launch to come.
    static void saveAfter(int wonLevels, int episode = 1) {
        const auto saved = make<StartGameContract>();
        saved->setHistory(historyBefore(wonLevels + 1, 1e6, 3));
        saved->game->fromObject(Value::map({{"level", wonLevels + 1},
                                            {"episode", episode},
                                            {"currency", 100},
                                            {"soft", 20},
                                            {"registration", false}}));
        context().get<GameSave>().updateStartGameContract(saved);
        context().get<LoginsAndStartBalance>().acceptStartBalance();
    }

    /// Starts the level as its dialog would, and has it won.
    void win(int levelId) {
        LevelHelper::changeCurrentLevel(levelId);
        MapState::startGame(LevelHelper::getLevelData(levelId));
        await("the level", [] { return MobileRoot::isInGameState() && !TurnState::ofLevel().inputBlocked(); });
        ScoresManager::setCurrent(1000000);
        GameTasksMobile::debugEndGame();
    }

    template <class Dialog>
    Ref<Dialog> awaitDialog() {
        const auto shown = [] { return context().get<Dialogs>().getDialogByClass<Dialog>(); };
        await("a dialog", [&] { return shown() && shown()->isReady(); });
        return shown();
    }

    static AppUserModel& player() { return *Main::userModel(); }
    static GameContract& saved() { return *context().get<GameSave>().startGameContract()->game; }

    static int owned(int itemId) {
        const auto item = ItemContract::find(context().get<GameSave>().startGameContract()->items, itemId);
        return item ? item->value : 0;
    }
};

} // namespace skyrowan
