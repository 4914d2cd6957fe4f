#pragma once

#include "game/player/AppUserModel.h"
#include "game/player/Ledger.h"
#include "game/player/contracts/Answer.h"
#include "game/player/contracts/StartGameContract.h"
#include "game/player/save/GameSave.h"
#include "game/realms/managers/BonusLevelManager.h"
#include "game/records/realms/BonusLevelConfigWrapper.h"
#include "game/server/Server.h"
#include "game/session/Context.h"
#include "game/shell/Main.h"
#include "game/ui/dialogs/Dialogs.h"
#include "playtest/bots/Bot.h"
#include "support/Harness.h"

namespace skyrowan {

/// The real game with the bonus level switched on by its variant, launched onto the main map at some progress.
class BonusLevelFixture : public HarnessTest {
protected:
    explicit BonusLevelFixture(bool isVariantOn = true) : HarnessTest({.boot = Boot::Nothing}) {
        BonusLevelConfigWrapper::setVariantOn(isVariantOn);
    }

    /// The main-map levels before `nextLevel` are won.
    void launchAt(int nextLevel = 8) {
        launchAtLevel(nextLevel, nextLevel > 12 ? 3 : 2);
        wait(2);
        context().get<Dialogs>().hideAllDialogs(true);
        wait(1);
    }

    static double savedCoins() { return context().get<GameSave>().startGameContract()->game->currency; }
    static double shownCoins() { return Main::userModel()->balance(); }

    static void grant(double coins) {
        context().get<Ledger>().grant(Ledger::COINS, coins, "test");
        context().get<Server>().getUserData(callback(&Main::updateUser));
    }

    /// The device's answer to a play of the rate.
    static Value playRate(int rate) {
        Value reply;
        context().get<Server>().playBonusGame(callback([&reply](const Value& answer) { reply = answer; }), rate);
        return reply;
    }

    static Value endWith(int score) {
        Value reply;
        context().get<Server>().endBonusGame(callback([&reply](const Value& answer) { reply = answer; }), score, "");
        return reply;
    }

    template <class Dialog>
    static Dialog* shown() {
        return context().get<Dialogs>().getDialogByType<Dialog>();
    }
};

} // namespace skyrowan
