#pragma once

#include "game/level/dialogs/LevelStartMobile.h"
#include "game/map/MapStateView.h"
#include "game/player/LevelHelper.h"
#include "game/player/contracts/StartGameContract.h"
#include "game/realms/managers/AbstractEpisodeManager.h"
#include "game/records/save/HistoryItemContract.h"
#include "game/session/Context.h"
#include "game/shell/Main.h"
#include "game/shell/MobileRoot.h"
#include "game/shell/Realms.h"
#include "game/shell/states/StateView.h"
#include "game/shell/storage/LocalStorage.h"
#include "game/ui/dialogs/Dialogs.h"
#include "game/ui/panels/StatePanels.h"
#include "game/ui/views/DialogView.h"
#include "playtest/bots/Bot.h"
#include "support/Harness.h"
#include "support/Saves.h"

namespace skyrowan {

/// The real game with its shipped realms, launched onto the main map at some progress.
class RealmFixture : public HarnessTest {
protected:
    explicit RealmFixture(DriverOptions options = {.boot = Boot::Nothing}) : HarnessTest(std::move(options)) {
        Realms::setShippedRealmsOn(true);
    }

    /// The levels before `nextLevel` are won; `prepare` may change the save before the launch.
    void launchAt(int nextLevel, const std::function<void(StartGameContract&)>& prepare = {}) {
        const auto save = saveAt(nextLevel);
        if (prepare) {
            prepare(*save);
        }
        LocalStorage::saveObject("StartGame", save);
        launch();
        await("the first map", [] { return MapStateView::shown() && !context().get<Dialogs>().isLocked(); });
        wait(2);
    }

    /// Closes what start-up opened over the map.
    void clearDialogs() {
        context().get<Dialogs>().hideAllDialogs(true);
        wait(1);
    }

    static DialogView* panelView(const std::string& name) {
        const auto view = MobileRoot::instance().getCurrentStateView();
        return view ? view->panels()->getPanelView(name) : nullptr;
    }

    template <class Dialog>
    static Dialog* shown() {
        return context().get<Dialogs>().getDialogByType<Dialog>();
    }

    /// A realm's levels replaced by boards of one kind: three chips of one colour to gather in `moves` moves, or, with
    /// `lost`, more than the moves can ever gather.
    static void replaceLevels(const std::string& realm, int count, bool lost = false) {
        std::string rows;
        for (int row = 0; row < 9; ++row) {
            rows += std::string(row ? "|" : "") + "b0;b0;b0;b0;b0;b0;b0;b0;b0";
        }
        const Value levels = Value::list();
        for (int id = 1; id <= count; ++id) {
            levels.push(Value::map({{"id", id},
                                    {"e", 1},
                                    {"bC", 4},
                                    {"l", "default"},
                                    {"T", 64},
                                    {"m", lost ? 1 : 40},
                                    {"cM", Value::map({{"b1", lost ? 500 : 3}})},
                                    {"s", Value::list({100, 200, 300})},
                                    {"c", "111111111"},
                                    {"M", rows}}));
        }
        LevelHelper::setLevelsDataForKey(levels, realm);
    }

    /// Plays the level on screen with the goal bot until `isDone`; the bot knows no realm's dialogs, so it only moves.
    template <class Condition>
    bool playUntil(Condition isDone) {
        Bot bot(*this, Bot::Style::Goal, 7, true);
        return waitUntil([&] { return isDone() || (bot.tryMove() && false); }, 120);
    }

    /// Plays the level on screen to its loss and closes what follows until `isDone`.
    template <class Condition>
    bool loseThrough(Condition isDone) {
        Bot bot(*this, Bot::Style::Goal, 7, true);
        if (const auto outcome = bot.playLevel(); outcome != Bot::Outcome::Lost) {
            ADD_FAILURE() << "the level ended " << Bot::nameOf(outcome);
            return false;
        }
        return waitUntil([&] {
            if (isDone()) {
                return true;
            }
            if (DialogMobile* dialog = Bot::readyDialog()) {
                dialog->closeDialog();
            }
            return false;
        });
    }

    bool awaitRealm(const std::string& realm) {
        return waitUntil([&] { return context().flags().realm == realm && MobileRoot::currentStateID() == realm; });
    }
};

} // namespace skyrowan
