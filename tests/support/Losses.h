#pragma once

#include "game/board/TurnState.h"
#include "game/field/match/FieldMobile.h"
#include "game/level/dialogs/LevelFailedIngameMobile.h"
#include "game/level/dialogs/LevelFailedMobile.h"
#include "game/player/AppUserModel.h"
#include "game/session/Context.h"
#include "game/shell/Main.h"
#include "game/shell/MobileRoot.h"
#include "game/ui/dialogs/Dialogs.h"
#include "game/ui/views/DialogView.h"
#include "support/Harness.h"

namespace skyrowan {

/// Enters the level from the map, ends it without a move left, refuses to go on and closes the failed dialog, as a
/// player who gives up would; returns on the map.
inline void loseLevelFromTheMap(Harness& game, int levelId) {
    const auto isReady = [](auto* dialog) { return dialog && dialog->isReady(); };
    const auto tapClose = [&game](DialogMobile* dialog) {
        game.tap(dialog->view()->getDisplayByName("interactiveLayer.buttonClose"));
    };
    game.enterLevel(levelId);
    game.await("a turn", [] {
        return context().level().initialized && TurnState::ofLevel().state() == GameStates::READY_FOR_TURN;
    });
    Main::userModel()->setMoves(0);
    TurnState::ofLevel().setState(GameStates::IDLE);
    context().level().field->moveEnd();
    game.await("the offer to go on",
               [&] { return isReady(context().get<Dialogs>().getDialogByClass<LevelFailedIngameMobile>()); });
    tapClose(context().get<Dialogs>().getDialogByClass<LevelFailedIngameMobile>());
    game.await("the failed dialog",
               [&] { return isReady(context().get<Dialogs>().getDialogByClass<LevelFailedMobile>()); });
    tapClose(context().get<Dialogs>().getDialogByClass<LevelFailedMobile>());
    game.await("the map", [] { return !MobileRoot::isInGameState(); });
}

} // namespace skyrowan
