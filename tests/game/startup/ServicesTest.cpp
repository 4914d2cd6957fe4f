/*
 * Checks that the game asks whichever service its Context holds, by swapping one service at a time
 * for a fake that keeps a list of calls. The fakes add a line through Hearing, and those whose
 * answer the play depends on then pass the call to the real implementation. For each case the test
 * launches a game at level 5, puts the fake in, acts out what a player does and looks for one
 * expected line. The fake must go in after the launch, since it replaces a service in the running
 * game's context.
 */
#include "game/ads/Ads.h"
#include "game/board/GameStates.h"
#include "game/board/TurnState.h"
#include "game/level/dialogs/LevelFailedMobile.h"
#include "game/player/LevelHelper.h"
#include "game/player/LoginsAndStartBalance.h"
#include "game/player/SaveLedger.h"
#include "game/player/save/LiveSave.h"
#include "game/player/save/SavedEpisodes.h"
#include "game/player/save/SavedGoods.h"
#include "game/player/save/SavedHistory.h"
#include "game/player/save/SavedIdentity.h"
#include "game/player/save/SavedLivesAndDailyBonus.h"
#include "game/player/save/SavedLogins.h"
#include "game/player/save/SavedScores.h"
#include "game/player/save/SavedStats.h"
#include "game/rules/goals/GameTasksMobile.h"
#include "game/server/Server.h"
#include "game/server/ServerAPI.h"
#include "game/session/Context.h"
#include "game/shell/MobileRoot.h"
#include "game/shell/sound/Sounds.h"
#include "game/shop/BankFactory.h"
#include "game/shop/BillingManager.h"
#include "game/shop/ShopMobile.h"
#include "game/tracking/EconomyReports.h"
#include "game/tracking/LevelReports.h"
#include "game/tracking/Remarketing.h"
#include "game/tracking/Reports.h"
#include "game/tracking/SessionReports.h"
#include "game/ui/dialogs/Dialogs.h"
#include "game/ui/views/DialogView.h"
#include "support/Harness.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace skyrowan {
namespace {

// The wait after an action whose effects come over several frames, such as a dialog opening,
// before the next tap or the end of the case.
constexpr double SETTLING = 1.5;

/// What a fake service was asked, in order.
using Heard = std::vector<std::string>;

/// A fake of the service that notes in the heard list what it is asked.
template <class Service>
class Hearing : public Service {
public:
    // The list arrives here through the argument given to provide, not through a constructor. Only
    // its address is kept, so the test sees each line as soon as the fake adds it.
    void construct(Heard& heard) { _heard = &heard; }

protected:
    // Needs construct to have run, since the pointer is null until then and is not checked.
    void hear(std::string what) { _heard->push_back(std::move(what)); }

private:
    Heard* _heard = nullptr;
};

// Stays silent: neither call reaches the real sounds.
class HeardSounds final : public Hearing<Sounds> {
public:
    void playMusic() override { hear("playMusic"); }
    void playSound(const std::string& name, bool /*mayOverlap*/, double /*delay*/) override {
        // The name is part of the line; overlap and delay are left out, as they would make the
        // text harder to match.
        hear("playSound " + name);
    }
};

/// The game's own answers, which note what they are asked as well, so that the level goes on.
class HeardServer final : public Hearing<ServerAPI> {
public:
    void playGame(AnswerCallback done, int levelId, const std::vector<int>& boosters, Text realm,
                  const Value& additionalParams) override {
        hear("playGame " + std::to_string(levelId));
        // The callback is moved on to the real server code, whose answer lets the level begin.
        // Keeping it here would leave the level waiting.
        ServerAPI::playGame(std::move(done), levelId, boosters, realm, additionalParams);
    }
};

class HeardLedger final : public Hearing<SaveLedger> {
public:
    void setLives(int lives, std::string_view why) override {
        // Both the new count and the reason are noted: four lives set for playLevel give the line
        // setLives 4 playLevel, so another change of lives cannot be taken for it.
        hear(fmt::format("setLives {} {}", lives, why));
        SaveLedger::setLives(lives, why);
    }
};

class HeardSave final : public Hearing<LiveSave> {
public:
    // The real contract is returned, because the game goes on to work with it.
    Ref<StartGameContract> startGameContract() override {
        hear("startGameContract");
        return LiveSave::startGameContract();
    }
};

class HeardStats final : public Hearing<SavedStats> {
public:
    void changePlayerStats(std::initializer_list<std::string_view> members,
                           const std::function<void(PlayerStatData&)>& change) override {
        // One line for each member, so a change of two members gives two lines and a case can look
        // for one without knowing the other. The change itself is still made once, below.
        for (const std::string_view member : members) {
            hear(fmt::format("changePlayerStats {}", member));
        }
        SavedStats::changePlayerStats(members, change);
    }
};

class HeardHistories final : public Hearing<SavedHistory> {
public:
    // The level alone is noted here, while the lookup below notes the realm.
    void updateHistory(int level, double scores, int stars, std::string_view realm) override {
        hear(fmt::format("updateHistory {}", level));
        SavedHistory::updateHistory(level, scores, stars, realm);
    }
    History getHistoryForRealm(std::string_view realm) override {
        hear(fmt::format("getHistoryForRealm {}", realm));
        return SavedHistory::getHistoryForRealm(realm);
    }
};

class HeardIdentity final : public Hearing<SavedIdentity> {
public:
    // The true answer is passed back, so the game takes the same branch as without the fake.
    bool isGuest() override {
        hear("isGuest");
        return SavedIdentity::isGuest();
    }
};

class HeardLives final : public Hearing<SavedLivesAndDailyBonus> {
public:
    Ref<UnlimitedLivesContract> updateUnlimitedLives(StartGameContract* save, std::string_view realm, int levelId,
                                                     bool grant, int lul) override {
        // Calls without a realm are passed on but not noted. With the realm Lobby and level 5 the
        // line is updateUnlimitedLives Lobby 5.
        if (!realm.empty()) {
            hear(fmt::format("updateUnlimitedLives {} {}", realm, levelId));
        }
        return SavedLivesAndDailyBonus::updateUnlimitedLives(save, realm, levelId, grant, lul);
    }
};

class HeardGoods final : public Hearing<SavedGoods> {
public:
    // The reward is handed on by pointer, so the real code can still fill it in for the caller.
    void updateLevelReward(RewardContract* reward) override {
        hear("updateLevelReward");
        SavedGoods::updateLevelReward(reward);
    }
};

class HeardEpisodes final : public Hearing<SavedEpisodes> {
public:
    void updateStoryRealmContract() override {
        hear("updateStoryRealmContract");
        SavedEpisodes::updateStoryRealmContract();
    }
};

class HeardScores final : public Hearing<SavedScores> {
public:
    // The scores are passed on but left out of the line, so a case depends on the level only.
    void setScoresToSync(int level, double scores) override {
        hear(fmt::format("setScoresToSync {}", level));
        SavedScores::setScoresToSync(level, scores);
    }
};

class HeardLogins final : public Hearing<SavedLogins> {
public:
    // Asked without its argument in the line, since the case only needs to know that the question
    // came.
    bool isStartBalanceDue(int afterLevel) override {
        hear("isStartBalanceDue");
        return SavedLogins::isStartBalanceDue(afterLevel);
    }
};

class HeardAds final : public Hearing<Ads> {
public:
    void showInterstitial(const std::string& location, const std::string& /*partnerKey*/, Callback<> /*onSuccess*/,
                          Callback<> onFailure) override {
        hear("showInterstitial " + location);
        // Reports failure at once and never success, so the game carries on without an
        // advertisement instead of waiting for one to close.
        onFailure();
    }
};

class HeardBilling final : public Hearing<Billing> {
public:
    bool isTestStore() override {
        hear("isTestStore");
        // The fake derives from Billing, yet the answer is taken from BillingManager, so the bank
        // opens as it would with the real store.
        return BillingManager::isTestStore();
    }
};

class HeardShop final : public Hearing<Shop> {
public:
    Ref<ShopItem> getItemById(int id, bool inGame) override {
        hear("getItemById");
        // The item comes from the ShopMobile in the context, so the caller gets a real one and not
        // null.
        return context().one<ShopMobile>().getItemById(id, inGame);
    }
};

/// Notes the dialogs that the game queues or shows, and shows none.
class HeardDialogs final : public Hearing<Dialogs> {
public:
    // Neither method opens anything, so this fake suits only an action that needs no dialog
    // afterwards. playAndLeave taps buttons in dialogs and could not finish with it.
    void addDialogWith(DialogMobile* /*dialog*/, int /*customPriority*/, const Value& /*params*/) override {
        hear("addDialog");
    }
    void showDialogWith(DialogMobile* /*dialog*/, const Value& /*params*/) override { hear("showDialog"); }
};

class HeardLevels final : public Hearing<LevelReports> {
public:
    void exitLevel(unsigned level, Text /*levelType*/, int /*missChips*/, Text /*needCollect*/, double /*benefits*/,
                   int /*helperActions*/, int /*activeHelpers*/) override {
        // The report ends here, as in the other fakes of reports below: the call is noted and not
        // passed on.
        hear("exitLevel " + std::to_string(level));
    }
};

class HeardFrame final : public Hearing<Reports> {
public:
    void popupActivity(Text dialogName, Text action) override {
        // The dialog and the action are joined with spaces, so closing the failed level's dialog
        // gives popupActivity LevelFailedMobile close.
        hear("popupActivity " + std::string(dialogName) + " " + std::string(action));
    }
};

class HeardSession final : public Hearing<SessionReports> {
public:
    // The step is part of the line, because the funnel reports many steps through this one method.
    void loadingFunnel(Text step) override { hear("loadingFunnel " + std::string(step)); }
};

class HeardEconomy final : public Hearing<EconomyReports> {
public:
    void trackBankOpen(unsigned /*level*/, Text /*realm*/, Text /*levelType*/, Text reason,
                       Text /*bankType*/) override {
        // The reason is the text that BankFactory::show was given, so opening the bank with Map
        // gives trackBankOpen Map.
        hear("trackBankOpen " + std::string(reason));
    }
};

class HeardRemarketing final : public Hearing<Remarketing> {
public:
    void setBankCalledFrom(Text /*place*/) override { hear("setBankCalledFrom"); }
};

/// An element of the dialog shown.
Ref<DisplayObject> inDialog(std::string_view path) {
    // A dialog has to be open, since the current one is used without a check. The path goes from
    // the view downwards, with dots between the names.
    return context().get<Dialogs>().currentDialog()->view()->getDisplayByName(path);
}

/// The player on the map starts level 5, leaves it at once through its exit and closes the failed level's dialog.
void playAndLeave(Harness& game) {
    game.enterLevel(5);
    game.await("the first turn", [] {
        // Waiting for the turn alone is not enough: a dialog still open over the board would take
        // the place of the exit's dialog in the taps below.
        return TurnState::ofLevel().state() == GameStates::READY_FOR_TURN && !context().get<Dialogs>().currentDialog();
    });
    GameTasksMobile::exitGame();
    // Gives the dialog that the exit opens time to appear, as the next line already looks for a
    // button in it.
    game.wait(SETTLING);
    game.tap(inDialog("interactiveLayer.buttonMain"));
    game.await("the failed level's dialog", [] {
        // The cast gives null for no dialog and for one of another kind, so the wait runs on until
        // the failed level's own dialog is ready.
        const auto* failed = as<LevelFailedMobile>(context().get<Dialogs>().currentDialog());
        return failed && failed->isReady();
    });
    game.tap(inDialog("interactiveLayer.buttonClose"));
    // Both conditions are needed: the board has to be gone, and the dialogs have to have released
    // their lock on the map.
    game.await("the map", [] { return !MobileRoot::isInGameState() && !context().get<Dialogs>().isLocked(); });
}

// A row that leaves out the last member plays and leaves the level; the others open the bank or
// win on the device.
struct Case {
    const char* service;
    /// Gives the game's context the fake in place of its answer.
    std::function<void(Context&, Heard&)> replace;
    /// What the fake hears as the player does it.
    std::string asked;
    /// What the player on the map of level 5 does.
    std::function<void(Harness&)> act = playAndLeave;
};

/// The player on the map opens the bank from the balance's panel.
void openBank(Harness& game) {
    // This word travels on as the reason and comes back in the line expected of the economy's
    // reports.
    BankFactory::show("Map");
    game.wait(SETTLING);
}

/// The player's level 5 is played and won on the device, which books the win.
void winOnTheDevice(Harness& game) {
    // The empty braces are callbacks: nobody waits for the answers, as only what gets booked
    // matters here. The level has to be started before it can be ended.
    context().get<Server>().playGame({}, 5, {}, "Lobby");
    // endGame below is told no level, so the flag that names the current one is set before it.
    context().flags().currentLevel = LevelHelper::getLevelById(5);
    context().get<Server>().endGame({}, 100000, "", "Lobby");
    // The win is booked through several services, and the wait lets their calls arrive before the
    // list is checked.
    game.wait(SETTLING);
}

TEST(ServicesTest, AServiceReplacedInTheContextIsWhatTheGameAsks) {
    // In each row provide names first the type by which the game asks for the service and then the
    // fake that answers. The fake often derives from the implementation behind that type, as
    // HeardLedger does from SaveLedger for Ledger.
    const std::vector<Case> cases = {
        {"sound", [](Context& game, Heard& heard) { game.provide<Sounds, HeardSounds>(heard); }, "playMusic"},
        {"the server", [](Context& game, Heard& heard) { game.provide<Server, HeardServer>(heard); }, "playGame 5"},
        {"the ledger", [](Context& game, Heard& heard) { game.provide<Ledger, HeardLedger>(heard); },
         "setLives 4 playLevel"},
        {"the save", [](Context& game, Heard& heard) { game.provide<GameSave, HeardSave>(heard); },
         "startGameContract"},
        {"the player's stats", [](Context& game, Heard& heard) { game.provide<PlayerStats, HeardStats>(heard); },
         "changePlayerStats loseLevelCounts"},
        {"the histories", [](Context& game, Heard& heard) { game.provide<Histories, HeardHistories>(heard); },
         "updateHistory 5", winOnTheDevice},
        {"the player's identity",
         [](Context& game, Heard& heard) { game.provide<PlayerIdentity, HeardIdentity>(heard); }, "isGuest"},
        {"the lives", [](Context& game, Heard& heard) { game.provide<LivesAndDailyBonus, HeardLives>(heard); },
         "updateUnlimitedLives Lobby 5"},
        {"the goods", [](Context& game, Heard& heard) { game.provide<PlayerGoods, HeardGoods>(heard); },
         "updateLevelReward", winOnTheDevice},
        {"the episodes' records",
         [](Context& game, Heard& heard) { game.provide<EpisodeRecords, HeardEpisodes>(heard); },
         "updateStoryRealmContract", winOnTheDevice},
        {"the scores that wait for the server",
         [](Context& game, Heard& heard) { game.provide<PendingScores, HeardScores>(heard); }, "setScoresToSync 5",
         winOnTheDevice},
        {"the logins and the start balance",
         [](Context& game, Heard& heard) { game.provide<LoginsAndStartBalance, HeardLogins>(heard); },
         "isStartBalanceDue"},
        {"the ads", [](Context& game, Heard& heard) { game.provide<Ads, HeardAds>(heard); },
         "showInterstitial level_failed"},
        {"the store", [](Context& game, Heard& heard) { game.provide<Billing, HeardBilling>(heard); }, "isTestStore",
         openBank},
        {"the shop", [](Context& game, Heard& heard) { game.provide<Shop, HeardShop>(heard); }, "getItemById"},
        {"the dialogs", [](Context& game, Heard& heard) { game.provide<Dialogs, HeardDialogs>(heard); }, "showDialog",
         openBank},
        {"the levels' reports", [](Context& game, Heard& heard) { game.provide<LevelReports, HeardLevels>(heard); },
         "exitLevel 5"},
        {"the reports' frame", [](Context& game, Heard& heard) { game.provide<Reports, HeardFrame>(heard); },
         "popupActivity LevelFailedMobile close"},
        {"the session's reports",
         [](Context& game, Heard& heard) { game.provide<SessionReports, HeardSession>(heard); },
         "loadingFunnel 10_levelloadingfinish"},
        {"the economy's reports",
         [](Context& game, Heard& heard) { game.provide<EconomyReports, HeardEconomy>(heard); }, "trackBankOpen Map",
         openBank},
        {"the remarketing", [](Context& game, Heard& heard) { game.provide<Remarketing, HeardRemarketing>(heard); },
         "setBankCalledFrom", openBank},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.service);
        // A new game for each case, so exactly one service is a fake at a time and nothing played
        // in one case carries over to the next.
        Harness game({.boot = Boot::Nothing});
        game.launchAtLevel(5);
        // The list starts empty after the launch, so calls made while the game was starting cannot
        // satisfy the expectation.
        Heard heard;
        each.replace(context(), heard);
        each.act(game);
        // One line has to equal the expected text in full, at any place in the list: playGame 5 is
        // not satisfied by playGame 50, and other lines do no harm.
        EXPECT_THAT(heard, testing::Contains(each.asked));
    }
}

} // namespace
} // namespace skyrowan
