#include "game/ads/Ads.h"
#include "game/board/GameStates.h"
#include "game/board/TurnState.h"
#include "game/level/dialogs/LevelFailedMobile.h"
#include "game/player/LevelHelper.h"
#include "game/player/SaveLedger.h"
#include "game/player/save/LiveSave.h"
#include "game/player/save/SavedEconomy.h"
#include "game/player/save/SavedHistory.h"
#include "game/player/save/SavedIdentity.h"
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
#include <vector>

namespace skyrowan {
namespace {

constexpr double SETTLING = 1.5;

/// What a fake service was asked, in order.
using Heard = std::vector<std::string>;

class HeardSounds final : public Sounds {
public:
    void construct(Heard& heard) { _heard = &heard; }
    void playMusic() override { _heard->push_back("playMusic"); }
    void playSound(const std::string& name, bool /*mayOverlap*/, double /*delay*/) override {
        _heard->push_back("playSound " + name);
    }

private:
    Heard* _heard = nullptr;
};

/// The game's own answers, which note what they are asked as well, so that the level goes on.
class HeardServer final : public ServerAPI {
public:
    void construct(Heard& heard) { _heard = &heard; }
    void playGame(AnswerCallback done, int levelId, const std::vector<int>& boosters, Text realm,
                  const Value& additionalParams) override {
        _heard->push_back("playGame " + std::to_string(levelId));
        ServerAPI::playGame(std::move(done), levelId, boosters, realm, additionalParams);
    }

private:
    Heard* _heard = nullptr;
};

class HeardLedger final : public SaveLedger {
public:
    void construct(Heard& heard) { _heard = &heard; }
    void setLives(int lives, std::string_view why) override {
        _heard->push_back(fmt::format("setLives {} {}", lives, why));
        SaveLedger::setLives(lives, why);
    }

private:
    Heard* _heard = nullptr;
};

class HeardSave final : public LiveSave {
public:
    void construct(Heard& heard) { _heard = &heard; }
    Ref<StartGameContract> startGameContract() override {
        _heard->push_back("startGameContract");
        return LiveSave::startGameContract();
    }

private:
    Heard* _heard = nullptr;
};

class HeardStats final : public SavedStats {
public:
    void construct(Heard& heard) { _heard = &heard; }
    void changePlayerStats(std::initializer_list<std::string_view> members,
                           const std::function<void(PlayerStatData&)>& change) override {
        for (const std::string_view member : members) {
            _heard->push_back(fmt::format("changePlayerStats {}", member));
        }
        SavedStats::changePlayerStats(members, change);
    }

private:
    Heard* _heard = nullptr;
};

class HeardHistories final : public SavedHistory {
public:
    void construct(Heard& heard) { _heard = &heard; }
    void updateHistory(int level, double scores, int stars, std::string_view realm) override {
        _heard->push_back(fmt::format("updateHistory {}", level));
        SavedHistory::updateHistory(level, scores, stars, realm);
    }
    History getHistoryForRealm(std::string_view realm) override {
        _heard->push_back(fmt::format("getHistoryForRealm {}", realm));
        return SavedHistory::getHistoryForRealm(realm);
    }

private:
    Heard* _heard = nullptr;
};

class HeardIdentity final : public SavedIdentity {
public:
    void construct(Heard& heard) { _heard = &heard; }
    bool isGuest() override {
        _heard->push_back("isGuest");
        return SavedIdentity::isGuest();
    }

private:
    Heard* _heard = nullptr;
};

class HeardLives final : public SavedEconomy {
public:
    void construct(Heard& heard) { _heard = &heard; }
    Ref<UnlimitedLivesContract> updateUnlimitedLives(StartGameContract* save, std::string_view realm, int levelId,
                                                     bool grant, int lul) override {
        if (!realm.empty()) {
            _heard->push_back(fmt::format("updateUnlimitedLives {} {}", realm, levelId));
        }
        return SavedEconomy::updateUnlimitedLives(save, realm, levelId, grant, lul);
    }

private:
    Heard* _heard = nullptr;
};

class HeardAds final : public Ads {
public:
    void construct(Heard& heard) { _heard = &heard; }
    void showInterstitial(const std::string& location, const std::string& /*partnerKey*/, Callback<> /*onSuccess*/,
                          Callback<> onFailure) override {
        _heard->push_back("showInterstitial " + location);
        onFailure();
    }

private:
    Heard* _heard = nullptr;
};

class HeardBilling final : public Billing {
public:
    void construct(Heard& heard) { _heard = &heard; }
    bool isTestStore() override {
        _heard->push_back("isTestStore");
        return BillingManager::isTestStore();
    }

private:
    Heard* _heard = nullptr;
};

class HeardShop final : public Shop {
public:
    void construct(Heard& heard) { _heard = &heard; }
    Ref<ShopItem> getItemById(int id, bool inGame) override {
        _heard->push_back("getItemById");
        return context().one<ShopMobile>().getItemById(id, inGame);
    }

private:
    Heard* _heard = nullptr;
};

/// Notes the dialogs that the game queues or shows, and shows none.
class HeardDialogs final : public Dialogs {
public:
    void construct(Heard& heard) { _heard = &heard; }
    void addDialogWith(DialogMobile* /*dialog*/, int /*customPriority*/, const Value& /*params*/) override {
        _heard->push_back("addDialog");
    }
    void showDialogWith(DialogMobile* /*dialog*/, const Value& /*params*/) override { _heard->push_back("showDialog"); }

private:
    Heard* _heard = nullptr;
};

class HeardLevels final : public LevelReports {
public:
    void construct(Heard& heard) { _heard = &heard; }
    void exitLevel(unsigned level, Text /*levelType*/, int /*missChips*/, Text /*needCollect*/, double /*benefits*/,
                   int /*helperActions*/, int /*activeHelpers*/) override {
        _heard->push_back("exitLevel " + std::to_string(level));
    }

private:
    Heard* _heard = nullptr;
};

class HeardFrame final : public Reports {
public:
    void construct(Heard& heard) { _heard = &heard; }
    void popupActivity(Text dialogName, Text action) override {
        _heard->push_back("popupActivity " + std::string(dialogName) + " " + std::string(action));
    }

private:
    Heard* _heard = nullptr;
};

class HeardSession final : public SessionReports {
public:
    void construct(Heard& heard) { _heard = &heard; }
    void loadingFunnel(Text step) override { _heard->push_back("loadingFunnel " + std::string(step)); }

private:
    Heard* _heard = nullptr;
};

class HeardEconomy final : public EconomyReports {
public:
    void construct(Heard& heard) { _heard = &heard; }
    void trackBankOpen(unsigned /*level*/, Text /*realm*/, Text /*levelType*/, Text reason,
                       Text /*bankType*/) override {
        _heard->push_back("trackBankOpen " + std::string(reason));
    }

private:
    Heard* _heard = nullptr;
};

class HeardRemarketing final : public Remarketing {
public:
    void construct(Heard& heard) { _heard = &heard; }
    void setBankCalledFrom(Text /*place*/) override { _heard->push_back("setBankCalledFrom"); }

private:
    Heard* _heard = nullptr;
};

/// An element of the dialog shown.
Ref<DisplayObject> inDialog(std::string_view path) {
    return context().get<Dialogs>().currentDialog()->view()->getDisplayByName(path);
}

/// The player on the map starts level 5, leaves it at once through its exit and closes the failed level's dialog.
void playAndLeave(Harness& game) {
    game.enterLevel(5);
    game.await("the first turn", [] {
        return TurnState::ofLevel().state() == GameStates::READY_FOR_TURN && !context().get<Dialogs>().currentDialog();
    });
    GameTasksMobile::exitGame();
    game.wait(SETTLING);
    game.tap(inDialog("interactiveLayer.buttonMain"));
    game.await("the failed level's dialog", [] {
        const auto* failed = as<LevelFailedMobile>(context().get<Dialogs>().currentDialog());
        return failed && failed->isReady();
    });
    game.tap(inDialog("interactiveLayer.buttonClose"));
    game.await("the map", [] { return !MobileRoot::isInGameState() && !context().get<Dialogs>().isLocked(); });
}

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
    BankFactory::show("Map");
    game.wait(SETTLING);
}

/// The player's level 5 is played and won on the device, which books the win.
void winOnTheDevice(Harness& game) {
    context().get<Server>().playGame({}, 5, {}, "Lobby");
    context().flags().currentLevel = LevelHelper::getLevelById(5);
    context().get<Server>().endGame({}, 100000, "", "Lobby");
    game.wait(SETTLING);
}

TEST(ServicesTest, AServiceReplacedInTheContextIsWhatTheGameAsks) {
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
        Harness game({.boot = Boot::Nothing});
        game.launchAtLevel(5);
        Heard heard;
        each.replace(context(), heard);
        each.act(game);
        EXPECT_THAT(heard, testing::Contains(each.asked));
    }
}

} // namespace
} // namespace skyrowan
