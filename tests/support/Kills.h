#pragma once

#include "engine/core/Json.h"
#include "game/board/TurnState.h"
#include "game/field/match/FieldMobile.h"
#include "game/level/dialogs/LevelFailedIngameMobile.h"
#include "game/map/MapState.h"
#include "game/player/AppUserModel.h"
#include "game/player/Ledger.h"
#include "game/player/LevelHelper.h"
#include "game/player/levels/OwedWins.h"
#include "game/records/save/HistoryItemContract.h"
#include "game/server/Server.h"
#include "game/session/Context.h"
#include "game/shell/Main.h"
#include "game/shell/Realms.h"
#include "game/ui/dialogs/Dialogs.h"
#include "game/ui/views/DialogView.h"
#include "playtest/driver/ChildProcess.h"
#include "playtest/driver/Driver.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <string>

namespace skyrowan {

/// What `OwedWins` tells of a level that owes nothing.
constexpr int NOTHING_OWED = -1;

/// Whether the save holds the level of the main map as won.
inline bool isWonInTheSave(int levelId) {
    const Ref<HistoryItemContract> saved = Main::userModel()->getLevelFromHistory(levelId, Realms::REGULAR);
    return saved && saved->isWon();
}

/// Launches onto the map at a level of the main map that may be owed a win, tells what the game holds of it there
/// (the coins, whether it is won, what it is owed, the units of the item that bought the win, the lives), and starts
/// it as its start dialog's button does, with no move made.
inline Value relaunchIntoOwedLevel(Harness& game, int levelId, const std::string& levelKey, int itemId) {
    game.launchAtLevel(levelId);
    Value relaunched = Value::map({{"coins", context().get<Ledger>().balance(Ledger::COINS)},
                                   {"won", isWonInTheSave(levelId)},
                                   {"owed", OwedWins::owed(levelKey).value_or(NOTHING_OWED)},
                                   {"units", context().get<Ledger>().itemCount(itemId)},
                                   {"lives", Main::userModel()->lives()}});
    MapState::startGame(LevelHelper::getLevelData(levelId));
    game.await("the level", [] { return context().get<Server>().getIsGameStarted(); });
    return relaunched;
}

/// The level waits for the player's move, under no dialog.
inline bool isTurnReady() {
    return context().level().initialized && TurnState::ofLevel().state() == GameStates::READY_FOR_TURN &&
           !context().get<Dialogs>().currentDialog();
}

/// The offer to go on, when it can be touched.
inline LevelFailedIngameMobile* readyOffer() {
    auto* offer = context().get<Dialogs>().getDialogByClass<LevelFailedIngameMobile>();
    return offer && offer->isReady() && context().get<Dialogs>().currentDialog() == offer ? offer : nullptr;
}

/// The guaranteed win bought where the offer to go on sells it, in a level of the main map.
struct GuaranteedWinPurchase {
    static constexpr int LEVEL = 26;
    static constexpr auto LEVEL_KEY = "Lobby26";
    /// What the player holds before the purchase, which costs 45 and brings 15 moves.
    static constexpr double COINS = 200;
    static constexpr auto BUTTON = "interactiveLayer.offerContainer.buttonBlue";

    /// Plays the level to its last move and buys the guaranteed win; returns once it is charged. `onMap` runs on the
    /// map, before the level.
    static void buy(Driver& game, const std::function<void()>& onMap = {}) {
        game.launchAtLevel(LEVEL);
        if (onMap) {
            onMap();
        }
        game.enterLevel(LEVEL);
        game.await("the first turn", isTurnReady);
        context().get<Ledger>().settle(Ledger::COINS, COINS, "test");
        Main::userModel()->setMoves(0);
        TurnState::ofLevel().setState(GameStates::IDLE);
        context().level().field->moveEnd();
        game.await("the offer", [] { return readyOffer() != nullptr; });
        game.tap(readyOffer()->view()->getDisplayByName(BUTTON).get());
        game.await("the charge", [] { return context().get<Ledger>().balance(Ledger::COINS) < COINS; });
    }
};

/// Plays a game in a process of its own through `buy`, which returns once a purchase is charged, lets the turn that
/// charged commit as it ends, and kills the process there. `whyTooLate` may play on a little first; it names what
/// would make the kill come too late for the test (the level ended, what was bought already used), or nothing. The
/// test fails unless the process was killed.
inline void killOnceCharged(const DriverOptions& options, const std::function<void(Driver&)>& buy,
                            const std::function<std::string(Driver&)>& whyTooLate) {
    const auto play = [&] {
        Driver game(options);
        buy(game);
        game.step();
        if (const std::string reason = whyTooLate(game); !reason.empty()) {
            return Value(reason);
        }
        return Value(std::raise(SIGKILL));
    };
    const ChildProcess::Outcome killed = ChildProcess(play).wait();
    ASSERT_FALSE(killed.isComplete) << Json::write(killed.result);
}

} // namespace skyrowan
