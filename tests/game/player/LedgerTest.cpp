#include "game/player/Ledger.h"
#include "engine/core/Error.h"
#include "engine/core/Json.h"
#include "engine/display/text/TextField.h"
#include "engine/host/Host.h"
#include "engine/services/Journal.h"
#include "foundation/config/Config.h"
#include "foundation/records/SerializableObject.h"
#include "foundation/time/TimeUtil.h"
#include "foundation/utils/StringUtils.h"
#include "game/ads/AdManager.h"
#include "game/ads/Ads.h"
#include "game/ads/partners/LocalAdPartner.h"
#include "game/bank/dialogs/NoAdsMobile.h"
#include "game/bank/dialogs/NoLivesMobile.h"
#include "game/board/TurnState.h"
#include "game/field/match/FieldMobile.h"
#include "game/level/dialogs/BoosterOfferMobile.h"
#include "game/level/dialogs/LevelCompleteMobile.h"
#include "game/level/dialogs/LevelFailedIngameMobile.h"
#include "game/level/dialogs/LevelFailedMobile.h"
#include "game/level/dialogs/LevelStartJigsaw.h"
#include "game/level/dialogs/LevelStartMobile.h"
#include "game/map/MapState.h"
#include "game/map/MapStateView.h"
#include "game/player/MergeManager.h"
#include "game/player/PlayerGoods.h"
#include "game/player/UnlockLevelsController.h"
#include "game/player/UserLivesController.h"
#include "game/player/contracts/Answer.h"
#include "game/player/contracts/DailyBonusContract.h"
#include "game/player/contracts/ItemContract.h"
#include "game/player/contracts/ReplyContracts.h"
#include "game/player/exchange/CurrencyExchangeManager.h"
#include "game/player/helpers/GameHelpersManager.h"
#include "game/player/save/GameSave.h"
#include "game/player/save/SaveSteps.h"
#include "game/player/timeBonus/TimeBonusManager.h"
#include "game/realms/dialogs/BonusGameTasksDialog.h"
#include "game/realms/managers/BonusLevelManager.h"
#include "game/realms/managers/EEManager.h"
#include "game/realms/managers/OptionalLevelsManager.h"
#include "game/records/realms/BonusLevelConfigWrapper.h"
#include "game/rewards/MapExtrasVariant.h"
#include "game/rewards/RewardBoxMobile.h"
#include "game/rewards/RunningGame.h"
#include "game/rewards/afterWin/EpisodeUnlock.h"
#include "game/rewards/returning/RelocationRewardDialog.h"
#include "game/rewards/timeBonus/TimeBonusMobile.h"
#include "game/rewards/wheel/DailyBonusHelper.h"
#include "game/rewards/wheel/DailyBonusMobile.h"
#include "game/rules/boosters/BoosterMobile.h"
#include "game/rules/goals/flow/WinFlow.h"
#include "game/rules/helpers/GameHelperUpgradeManager.h"
#include "game/server/Server.h"
#include "game/server/SoftCurrencyManager.h"
#include "game/session/Context.h"
#include "game/session/DebugSwitches.h"
#include "game/shell/Realms.h"
#include "game/shell/episodes/ExtraEpisodeData.h"
#include "game/shell/episodes/ExtraEpisodeSettings.h"
#include "game/shell/states/StateView.h"
#include "game/shell/storage/LocalStorage.h"
#include "game/shop/Billing.h"
#include "game/shop/PrizeContract.h"
#include "game/shop/ShopMobile.h"
#include "game/tracking/TrackEventType.h"
#include "game/tracking/TrackGame.h"
#include "game/tracking/TrackService_1.h"
#include "game/ui/dialogs/DialogRegistry.h"
#include "game/ui/dialogs/Dialogs.h"
#include "game/ui/panels/StatePanels.h"
#include "game/ui/views/DialogView.h"
#include "game/ui/widgets/HouseAdScreen.h"
#include "playtest/bots/Bot.h"
#include "playtest/bots/MapExtras.h"
#include "playtest/bots/Traveller.h"
#include "playtest/driver/ChildProcess.h"
#include "playtest/driver/Search.h"
#include "playtest/driver/TemporaryFolder.h"
#include "support/Gates.h"

#include <csignal>
#include <map>

namespace skyrowan {
namespace {

using Purse = Ledger::Purse;

ShopMobile& shop() {
    return context().one<ShopMobile>();
}

/// What the turn has written for the player, as the next start would read it.
Value stored() {
    return LocalStorage::getObject("StartGame");
}

int storedItemCount(int itemId) {
    int count = 0;
    const Value items = stored()["items"];
    for (const Value& item : items.items()) {
        count += item["id"].toInt() == itemId ? item["value"].toInt() : 0;
    }
    return count;
}

/// The coins that the map's balance panel shows; NaN away from the map.
double shownCoins() {
    MapStateView* map = MapStateView::shown();
    DialogView* panel = map ? map->panels()->getPanelView("BalanceInfoPanel") : nullptr;
    const Ref<DisplayObject> text = panel ? Search(panel).named("info") : nullptr;
    const auto* field = as<TextField>(text.get());
    return field ? parseNumber(field->text()) : NOT_A_NUMBER;
}

/// A line that a path is expected to book; an amount of NaN stands for any grant.
struct Expected {
    std::string what;
    double amount;
    std::string why;
};

/// Each path through which the game grants or charges, driven as the game drives it, and after each the same
/// questions: do the model, the save on the disk, the map's balance and the book all say the same?
class EconomyTest : public RunningGame {
protected:
    /// At level 6, as a new start finds it; or after the levels won, in the episode given.
    explicit EconomyTest(int wonLevels = 0, int episode = 1) {
        if (wonLevels > 0) {
            launchAfter(wonLevels, episode);
            return;
        }
        launchAtLevel(6);
        wait(5);
        context().get<Dialogs>().hideAllDialogs(true);
        wait(1);
    }

    Value answerOf(const std::function<void(AnswerCallback)>& request) {
        Value answer;
        request(callback([&answer](const Value& reply) { answer = reply.valueOr(nullptr); }));
        await("the answer", [&answer] { return !answer.isAbsent(); });
        return answer;
    }

    void expectAgreement(const std::string& path, const std::vector<Expected>& lines) {
        SCOPED_TRACE(path);
        wait(2);
        const Value game = stored()["game"];
        EXPECT_EQ(game["currency"].toNumber(), context().get<Ledger>().balance(Purse::Coins));
        EXPECT_EQ(game["soft"].toNumber(), context().get<Ledger>().balance(Purse::Soft));
        EXPECT_EQ(game["lives"].toNumber(), context().get<Ledger>().balance(Purse::Lives));
        EXPECT_EQ(player().balance(), context().get<Ledger>().balance(Purse::Coins));
        EXPECT_EQ(player().softCurrency(), context().get<Ledger>().balance(Purse::Soft));
        EXPECT_EQ(player().lives(), context().get<Ledger>().balance(Purse::Lives));
        // Every path here ends on the map, as the player would see it.
        EXPECT_EQ(shownCoins(), context().get<Ledger>().balance(Purse::Coins));

        const std::vector<Ledger::Entry> book = context().get<Ledger>().book();
        // Since the start, nothing has changed a balance past the ledger.
        for (const Ledger::Entry& entry : book) {
            EXPECT_NE(entry.why, "unbooked") << entry.what << " " << entry.amount;
        }
        const std::vector<Ledger::Entry> added(book.begin() + static_cast<std::ptrdiff_t>(_booked), book.end());
        _booked = book.size();
        ASSERT_EQ(added.size(), lines.size()) << Json::write(bookOf(added));
        for (std::size_t i = 0; i < lines.size(); ++i) {
            EXPECT_EQ(added[i].what, lines[i].what) << i;
            EXPECT_EQ(added[i].why, lines[i].why) << i;
            if (std::isnan(lines[i].amount)) {
                EXPECT_GT(added[i].amount, 0) << i;
            } else {
                EXPECT_EQ(added[i].amount, lines[i].amount) << i;
            }
        }
        // The book adds up: each line's balance is the one before it and its amount, and the last is the save's.
        for (const Ledger::Entry& entry : added) {
            const auto last = _balances.find(entry.what);
            if (last != _balances.end()) {
                EXPECT_EQ(entry.balance, last->second + entry.amount) << entry.what;
            }
            _balances[entry.what] = entry.balance;
        }
        for (const auto& [what, balance] : _balances) {
            const bool isItem = what.starts_with("item ");
            const double held = isItem            ? storedItemCount(parseInt(what.substr(5)))
                                : what == "coins" ? game["currency"].toNumber()
                                : what == "soft"  ? game["soft"].toNumber()
                                                  : game["lives"].toNumber();
            EXPECT_EQ(balance, held) << what;
            if (isItem) {
                const int id = parseInt(what.substr(5));
                int modelCount = 0;
                for (const ItemContract* item : *player().items()) {
                    modelCount += item && item->id == id ? item->value : 0;
                }
                EXPECT_EQ(modelCount, held) << what;
            }
        }
    }

    /// Expects the analytics services to have tracked the event once each since the journal had that many entries,
    /// with the amount, the reason and the balance that the book has.
    static void expectTracked(std::size_t since, std::string_view event, double coins, std::string_view reason) {
        const ValueList journal = Host::instance().journal().read();
        int tracked = 0;
        for (auto entry = journal.begin() + static_cast<std::ptrdiff_t>(since); entry < journal.end(); ++entry) {
            if ((*entry)["event"] == event) {
                ++tracked;
                EXPECT_EQ((*entry)["data"]["coins"].toNumber(), coins) << event;
                EXPECT_EQ((*entry)["data"]["reason"].toString(), reason) << event;
                EXPECT_EQ((*entry)["data"]["balance"].toNumber(), context().get<Ledger>().balance(Purse::Coins))
                    << event;
            }
        }
        EXPECT_EQ(tracked, 2) << event << ": once by each analytics service";
    }

    static std::size_t journalLength() { return Host::instance().journal().read().size(); }

    /// From here on, the book is compared.
    void startBooking() {
        wait(2);
        _booked = context().get<Ledger>().book().size();
        const Value game = stored()["game"];
        _balances = {{"coins", game["currency"].toNumber()},
                     {"soft", game["soft"].toNumber()},
                     {"lives", game["lives"].toNumber()}};
    }

    static Value bookOf(const std::vector<Ledger::Entry>& entries) {
        Value list = Value::list();
        for (const Ledger::Entry& entry : entries) {
            list.push(entry.toValue());
        }
        return list;
    }

    static std::string item(int id) { return "item " + std::to_string(id); }

private:
    std::size_t _booked = 0;
    std::map<std::string, double> _balances;
};

TEST_F(EconomyTest, EveryGrantAndChargeIsBookedAndTheModelTheSaveTheScreenAndTheBookAgree) {
    startBooking();
    const int lollipop = ShopMobile::ITEM_LOLIPOP;
    const double price = shop().getItemPrice(lollipop);
    const int units = shop().getItemById(lollipop)->count;
    const double coins = context().get<Ledger>().balance(Purse::Coins);
    const double softAtStart = context().get<Ledger>().balance(Purse::Soft);
    context().get<Ledger>().settle(Purse::Coins, 1000, "test");
    context().get<Ledger>().settle(Purse::Soft, 100, "test");
    expectAgreement("balances set aside", {{"coins", 1000 - coins, "test"}, {"soft", 100 - softAtStart, "test"}});

    // Whoever asks applies the answer, as the shop's dialogs do.
    const auto ask = [this](const std::function<void(AnswerCallback)>& request) {
        const Value answer = answerOf(request);
        Main::updateUser(answer);
        return Answer::isSuccess(answer);
    };
    EXPECT_TRUE(ask([&](AnswerCallback done) { context().get<Server>().buyItems(done, lollipop); }));
    expectAgreement("a booster bought for coins",
                    {{"coins", -price, "BuyItems 1"}, {item(lollipop), static_cast<double>(units), "BuyItems 1"}});

    EXPECT_TRUE(ask([&](AnswerCallback done) { context().get<Server>().setItem(done, lollipop); }));
    expectAgreement("a booster used", {{item(lollipop), -1, "use"}});

    const double softPrice = shop().getSoftItemPrice(0);
    EXPECT_TRUE(ask([&](AnswerCallback done) { context().get<Server>().buyItemsBySoft(done, 0); }));
    expectAgreement("an item bought for soft currency", {{"soft", -softPrice, "BuyItemsBySoft 0"}});

    player().setLives(1, "test");
    const double refill = shop().getItemPrice(ShopMobile::ITEM_LIFE);
    EXPECT_TRUE(ask([&](AnswerCallback done) { context().get<Server>().buyItems(done, ShopMobile::ITEM_LIFE); }));
    expectAgreement("a refill of lives", {{"lives", -4, "test"},
                                          {"coins", -refill, "BuyItems 12"},
                                          {"lives", AppUserModel::MAX_LIVES_AMOUNT - 1.0, "BuyItems 12"}});

    // Through the dialog, which also tracks the spending in the journal.
    player().setLives(0, "test");
    expectAgreement("lives run out", {{"lives", -AppUserModel::MAX_LIVES_AMOUNT, "test"}});
    const std::size_t journaled = journalLength();
    context().get<Dialogs>().addDialog(make<NoLivesMobile>());
    const auto lives = awaitDialog<NoLivesMobile>();
    wait(0.5);
    tap(lives->view()->getDisplayByName(NoLivesMobile::BUY_BUTTON));
    await("the lives", [] { return player().lives() == AppUserModel::MAX_LIVES_AMOUNT; });
    expectAgreement("lives bought in their dialog",
                    {{"coins", -refill, "BuyItems 12"}, {"lives", AppUserModel::MAX_LIVES_AMOUNT, "BuyItems 12"}});
    expectTracked(journaled, "coinsSpend", refill, "buyLives");

    const auto pack = context().one<CurrencyExchangeManager>().getItemById("2");
    ASSERT_TRUE(pack);
    bool isExchanged = false;
    context().one<CurrencyExchangeManager>().exchange("2", callback([&] { isExchanged = true; }), callback([] {}));
    EXPECT_TRUE(isExchanged);
    expectAgreement("coins exchanged for soft currency",
                    {{"coins", -pack->price, "exchange"}, {"soft", pack->sc + pack->scBonus, "exchange"}});

    context().one<GameHelperUpgradeManager>().unlockHelper(0);
    const double soft = context().get<Ledger>().balance(Purse::Soft);
    context().get<Ledger>().settle(Purse::Soft, 1000, "test");
    expectAgreement("soft currency set aside", {{"soft", 1000 - soft, "test"}});
    ASSERT_TRUE(context().one<GameHelpersManager>().getHelperById(0));
    bool isUpgraded = false;
    context().one<GameHelperUpgradeManager>().upgradeHelperItemToLvlUp(0,
                                                                       callback([&](bool done) { isUpgraded = done; }));
    wait(1);
    EXPECT_TRUE(isUpgraded);
    expectAgreement("a helper's upgrade",
                    {{"soft", context().get<Ledger>().balance(Purse::Soft) - 1000, "helperUpgrade 0"}});
    EXPECT_LT(context().get<Ledger>().balance(Purse::Soft), 1000);

    EXPECT_TRUE(context().get<PlayerGoods>().playBonusLevel("50"));
    // Nothing starts a bonus level yet: the model takes the save as an answer would bring it.
    Main::updateUser(context().get<GameSave>().startGameContract());
    expectAgreement("the bonus level's fee", {{"coins", -50, "playBonusLevel"}});

    make<PrizeContract>(Json::parse(R"({"type": 1, "amount": 10})"))->charge();
    expectAgreement("a prize of coins", {{"coins", 10, "prize"}});
    make<PrizeContract>(Json::parse(R"({"type": 2, "boosterId": 3, "amount": 2})"))->charge();
    expectAgreement("a prize of boosters", {{item(3), 2, "prize"}});

    const std::size_t beforeBank = journalLength();
    context().get<Billing>().makePurchase("com.lumenfold.skyrowanfr.coin3");
    expectAgreement("a bank's pack", {{"coins", 115, "payment"}});
    expectTracked(beforeBank, "coinsGet", 115, "payment");

    DailyBonusContract& wheel = *context().get<GameSave>().startGameContract()->dailyBonus;
    wheel.price = 10;
    context().one<DailyBonusHelper>().update(&wheel);
    const Value spin =
        answerOf([](AnswerCallback done) { context().get<Server>().useDailyBonus("buyForCoins", done); });
    ASSERT_TRUE(spin.toObject<DailyBonusResponseContract>());
    EXPECT_EQ(spin.toObject<DailyBonusResponseContract>()->error, "");
    // As the wheel applies the save once it has stopped.
    Main::updateUser(context().get<GameSave>().startGameContract());
    std::vector<Expected> spun{{"coins", -10, "wheel"}};
    const std::vector<Ledger::Entry> book = context().get<Ledger>().book();
    const auto charged = std::ranges::find_if(book, [](const Ledger::Entry& entry) { return entry.amount == -10; });
    ASSERT_NE(charged, book.end());
    for (auto prize = charged + 1; prize != book.end(); ++prize) {
        spun.push_back({prize->what, NOT_A_NUMBER, "wheel"});
    }
    EXPECT_GT(spun.size(), 1U);
    expectAgreement("a spin bought for coins", spun);

    player().setLives(3, "test");
    expectAgreement("two lives spent", {{"lives", -2, "test"}});
    wait(UserLivesController::oneLifeRestoreTime() + 2);
    expectAgreement("a life back after a while", {{"lives", 1, "regenerated"}});
}

TEST_F(EconomyTest, TheWheelsFreeSpinIsBooked) {
    startBooking();
    const std::size_t booked = context().get<Ledger>().book().size();
    const Value spin = answerOf([](AnswerCallback done) { context().get<Server>().useDailyBonus("daily", done); });
    ASSERT_TRUE(spin.toObject<DailyBonusResponseContract>());
    EXPECT_EQ(spin.toObject<DailyBonusResponseContract>()->error, "");
    // As the wheel applies the save once it has stopped.
    Main::updateUser(context().get<GameSave>().startGameContract());
    std::vector<Expected> prizes;
    const std::vector<Ledger::Entry> book = context().get<Ledger>().book();
    for (auto prize = book.begin() + static_cast<std::ptrdiff_t>(booked); prize != book.end(); ++prize) {
        prizes.push_back({prize->what, NOT_A_NUMBER, "wheel"});
    }
    EXPECT_FALSE(prizes.empty());
    expectAgreement("the free spin", prizes);
}

/// After two levels won, with a reward for the first win of level 3.
class LevelEconomyTest : public EconomyTest {
protected:
    LevelEconomyTest() : EconomyTest(2) {
        Config::getGameSettingsConfig("platform_settings")["levelsRewards"]["Lobby"].set(
            "3", Json::parse(R"([{"coinsCount": 4}, {"id": 120, "count": 2}])"));
    }

    void press(DialogMobile* dialog, std::string_view button) {
        tap(dialog->view()->getDisplayByName(fmt::format("interactiveLayer.{}", button)));
    }
};

TEST_F(LevelEconomyTest, ALevelTakesALifeAndItsFirstWinGivesItBackWithItsReward) {
    startBooking();
    win(3);
    press(awaitDialog<LevelCompleteMobile>(), "buttonMain");
    press(awaitDialog<DailyBonusMobile>(), "upPanel.buttonClose");
    awaitDialog<LevelStartMobile>();
    context().get<Dialogs>().hideAllDialogs(true);
    expectAgreement("a level won", {{"lives", -1, "playLevel"},
                                    {"lives", 1, "levelWon"},
                                    {"coins", 4, "levelReward"},
                                    {item(120), 2, "levelReward"}});
}

/// Switches of the shipped data's variants, set before the game launches.
struct Variants {
    Variants(bool mapExtras, bool bonusLevel) {
        MapExtrasVariant::setVariantOn(mapExtras);
        BonusLevelConfigWrapper::setVariantOn(bonusLevel);
    }
};

/// The paths that run through a level, driven from the map and back to it as a player goes, after the levels won.
class PlayEconomyTest : private Variants, public EconomyTest {
protected:
    explicit PlayEconomyTest(int wonLevels = 5, int episode = 1, bool mapExtras = false, bool bonusLevel = false)
        : Variants(mapExtras, bonusLevel), EconomyTest(wonLevels, episode) {}

    /// As the level's start dialog starts it, with the boosters and the easing chosen there.
    void start(int levelId, const std::vector<int>& boosters = {}, double easing = 0) {
        const Value params = easing > 0 ? Value::map({{"feedType", easing}}) : Value();
        MapState::startGame(LevelHelper::getLevelData(levelId), boosters, params);
        awaitTurn();
    }

    void awaitTurn() {
        await("a turn", [] {
            return context().level().initialized && TurnState::ofLevel().state() == GameStates::READY_FOR_TURN;
        });
    }

    /// Ends the level without a move left and gives up, as a player who refuses to go on.
    void lose() {
        Main::userModel()->setMoves(0);
        TurnState::ofLevel().setState(GameStates::IDLE);
        context().level().field->moveEnd();
        tapClose(awaitDialog<LevelFailedIngameMobile>());
        tapClose(awaitDialog<LevelFailedMobile>());
    }

    static void winNow() {
        ScoresManager::setCurrent(1000000);
        GameTasksMobile::debugEndGame();
    }

    /// Goes on through whatever follows the level's end, as a player who wants the map: a start dialog is closed,
    /// any other is left by its first way on. The dialogs that the map then opens on its own are closed unseen.
    void returnToMap() {
        const auto isOnMap = [] { return MobileRoot::currentStateID() == MobileRoot::LOBBY_STATE; };
        for (int tries = 0; tries < 60 && !isOnMap(); ++tries) {
            wait(1);
            DialogMobile* dialog = Bot::readyDialog();
            const bool isStart = is<LevelStartMobile>(dialog);
            for (const char* button : {"buttonMain", "buttonOK", "buttonNext", "buttonClose"}) {
                if (isStart && std::string_view(button) != "buttonClose") {
                    continue;
                }
                const Ref<DisplayObject> found = dialog ? Search(dialog->view().get()).named(button) : nullptr;
                if (const auto point = found ? Search::touchPoint(*found) : std::nullopt) {
                    tap(*point);
                    break;
                }
            }
        }
        ASSERT_TRUE(isOnMap());
        wait(3);
        context().get<Dialogs>().hideAllDialogs(true);
        wait(1);
    }

private:
    void tapClose(DialogMobile* dialog) { tap(dialog->view()->getDisplayByName("interactiveLayer.buttonClose")); }
};

TEST_F(PlayEconomyTest, ABoosterOrAnEasingTakenAtTheStartALostLevelAndAWonOneAreBooked) {
    startBooking();
    const int lollipop = ShopMobile::ITEM_LOLIPOP;
    player().chargeBooster(lollipop, 2, "test");
    expectAgreement("boosters in stock", {{item(lollipop), 2, "test"}});
    struct Case {
        const char* path;
        std::vector<int> boosters;
        double easing;
        std::vector<Expected> lines;
    };
    const Case lost[] = {
        {"a booster taken at the start of a level lost",
         {lollipop},
         0,
         {{item(lollipop), -1, "levelStart"}, {"lives", -1, "playLevel"}}},
        {"the easy variant bought at the start of a level lost",
         {},
         30,
         {{"coins", -30, "easing"}, {"lives", -1, "playLevel"}}},
        {"a level lost", {}, 0, {{"lives", -1, "playLevel"}}},
    };
    for (const Case& test : lost) {
        start(6, test.boosters, test.easing);
        lose();
        returnToMap();
        expectAgreement(test.path, test.lines);
    }
    start(6);
    winNow();
    returnToMap();
    expectAgreement("a level won", {{"lives", -1, "playLevel"}, {"lives", 1, "levelWon"}});
}

/// With the ads switched on by their variant, and the game's own network filling every request.
struct AdsOn {
    AdsOn() {
        AdManager::setVariantOn(true);
        LocalAdPartner::script(LocalAdPartner::Answer::Fill);
    }
};

/// A fixture with the ads switched on, whose start leaves no ad or dialog on the screen.
template <typename Fixture>
class WithAdsOn : public AdsOn, public Fixture {
protected:
    void SetUp() override {
        if (HouseAdScreen::onScreen()) {
            HouseAdScreen::onScreen()->skip();
        }
        context().get<Dialogs>().hideAllDialogs(true);
        this->wait(1);
    }
};

/// After the levels won, with the ads switched on by their variant.
class AdPlayEconomyTest : public WithAdsOn<PlayEconomyTest> {};

TEST_F(AdPlayEconomyTest, ABoosterForAVideoInALevelIsBooked) {
    startBooking();
    start(6);
    const Ref<BoosterMobile> booster = BoosterMobile::getBoosterByType(ShopMobile::ITEM_LOLIPOP);
    ASSERT_EQ(booster->count(), 0);
    booster->activate();
    const Ref<BoosterOfferMobile> offer = awaitDialog<BoosterOfferMobile>();
    tap(offer->view()->getDisplayByName(BoosterOfferMobile::BUTTON_FREE_BOOSTER_NAME));
    ASSERT_TRUE(await("the video", [] { return HouseAdScreen::onScreen() != nullptr; }));
    wait(HouseAdScreen::onScreen()->secondsLeft() + 1);
    await("the offer to go", [] { return !context().get<Dialogs>().getDialogByClass<BoosterOfferMobile>(); });
    EXPECT_EQ(booster->count(), 1);
    winNow();
    returnToMap();
    expectAgreement(
        "a booster for a video",
        {{"lives", -1, "playLevel"}, {item(ShopMobile::ITEM_LOLIPOP), 1, "adReward"}, {"lives", 1, "levelWon"}});
}

struct ShippedRealms {
    ShippedRealms() { Realms::setShippedRealmsOn(true); }
};

/// At level 6, with the shipped realms switched on.
class RealmEconomyTest : private ShippedRealms, public EconomyTest {};

/// While the screen holds back coins and soft currency for a presentation to come, soft currency earned or spent and an
/// extra episode's rewards book their own amounts, and the screen goes on holding back what it held.
TEST_F(RealmEconomyTest, SoftCurrencyAndAnEpisodesRewardsBookTheirOwnWhileTheScreenHoldsBackOthers) {
    constexpr double HELD_BACK = 25;
    context().get<Ledger>().settle(Purse::Soft, 100, "test");
    Main::updateUser(context().get<GameSave>().startGameContract());
    startBooking();
    const double coins = context().get<Ledger>().balance(Purse::Coins);
    const auto holdBack = [] {
        player().holdCoins(HELD_BACK);
        player().holdSoftCurrency(HELD_BACK);
    };
    // The presentations are over: the screen shows all that the save holds.
    const auto present = [] {
        player().releaseHeldCoins();
        player().releaseWithheldSoftCurrency();
    };

    SoftCurrencyManager& softCurrency = context().one<SoftCurrencyManager>();
    holdBack();
    softCurrency.earnSoftCurrency(12, "Lobby", "quest");
    wait(2);
    EXPECT_EQ(context().get<Ledger>().balance(Purse::Soft), 112);
    holdBack();
    softCurrency.spendSoftCurrency(30, "Lobby", "test", true);
    wait(2);
    EXPECT_EQ(context().get<Ledger>().balance(Purse::Soft), 82);
    // A charge that the save cannot cover changes nothing.
    softCurrency.spendSoftCurrency(500, "Lobby", "test", true);
    EXPECT_EQ(context().get<Ledger>().balance(Purse::Soft), 82);
    present();
    expectAgreement("soft currency earned and spent while the screen held some back",
                    {{"soft", 12, "quest"}, {"soft", -30, "test"}});

    const auto episode = context().one<EEManager>().getEpisodeByKey("EE1");
    ASSERT_TRUE(episode && episode->settings);
    episode->settings->rewards = Value::list({10, 5, Value::map({{"soft", 3}}), Value::map({{"soft", 4}})});
    holdBack();
    const double shownCoins = player().balance();
    const double shownSoft = player().softCurrency();
    context().one<EEManager>().chargeExtraEpisodeRewards("EE1");
    EXPECT_EQ(context().get<Ledger>().balance(Purse::Coins), coins + 15);
    EXPECT_EQ(context().get<Ledger>().balance(Purse::Soft), 82 + 7);
    EXPECT_EQ(stored()["game"]["currency"].toNumber(), coins + 15);
    EXPECT_EQ(player().balance(), shownCoins) << "the balance shown rises only on collecting";
    EXPECT_EQ(player().softCurrency(), shownSoft);
    wait(2);
    present();
    expectAgreement("an extra episode's rewards while the screen held some back", {{"coins", 10, "extraEpisodePrize"},
                                                                                   {"coins", 5, "extraEpisodePrize"},
                                                                                   {"soft", 3, "extraEpisodePrize"},
                                                                                   {"soft", 4, "extraEpisodePrize"}});
}

class AdEconomyTest : public WithAdsOn<EconomyTest> {
protected:
    /// Watches the video that the game has asked for to its end.
    void watchTheVideo() {
        ASSERT_TRUE(await("the video", [] { return HouseAdScreen::onScreen() != nullptr; }));
        wait(HouseAdScreen::onScreen()->secondsLeft() + 1);
        ASSERT_EQ(HouseAdScreen::onScreen(), nullptr);
    }
};

TEST_F(AdEconomyTest, TheNoAdsSaleForCoinsAndALifeForAVideoAreBooked) {
    context().get<Ledger>().settle(Purse::Coins, 100, "test");
    // A week after the install the map offers to switch the ads off for coins.
    LocalStorage::saveNumber("installDate", TimeUtil::getCurrentTimestampSec() - 8 * 86400,
                             LocalStorage::APPLICATION_LOCAL_STORAGE);
    StateView* map = find<StateView>().get();
    map->panels()->update();
    wait(1);
    startBooking();
    tap(map->panels()->getPanelView("DisableAdsButton"));
    tap(awaitDialog<NoAdsMobile>()->view()->getDisplayByName(NoAdsMobile::BUTTON_MAIN));
    await("the offer to go", [] { return !context().get<Dialogs>().getDialogByClass<NoAdsMobile>(); });
    expectAgreement("the ads switched off for coins",
                    {{"coins", -context().get<Ads>().disableAdPrice(), "disableAds"}});

    player().setLives(0, "test");
    expectAgreement("lives run out", {{"lives", -AppUserModel::MAX_LIVES_AMOUNT, "test"}});
    context().get<Dialogs>().addDialog(make<NoLivesMobile>());
    tap(awaitDialog<NoLivesMobile>()->view()->getDisplayByName(NoLivesMobile::FREE_BUTTON));
    ASSERT_NO_FATAL_FAILURE(watchTheVideo());
    await("the life", [] { return player().lives() == 1; });
    context().get<Dialogs>().hideAllDialogs(true);
    expectAgreement("a life for a video", {{"lives", 1, "adReward"}});
}

/// After the first series of optional levels has opened.
class OptionalEconomyTest : public PlayEconomyTest {
protected:
    OptionalEconomyTest() : PlayEconomyTest(16, 2) {}
};

TEST_F(OptionalEconomyTest, AnOptionalLevelTakesALifeAndItsWinGivesItBack) {
    startBooking();
    context().one<OptionalLevelsManager>().playOptionalLevel(501);
    tap(awaitDialog<LevelStartJigsaw>()->view()->getDisplayByName(LevelStartMobile::PLAY_BUTTON_NAME));
    // The series' first level is a jigsaw, which takes no turns.
    await("the jigsaw", [] { return MobileRoot::currentStateID() == MobileRoot::JIGSAW_STATE; });
    wait(2);
    winNow();
    returnToMap();
    // The shipped optional levels pay no soft currency.
    expectAgreement("an optional level won", {{"lives", -1, "playOptionalLevel"}, {"lives", 1, "optionalLevelWon"}});
}

/// With the bonus level switched on by its variant.
class BonusEconomyTest : public PlayEconomyTest {
protected:
    BonusEconomyTest() : PlayEconomyTest(7, 2, false, true) {}
};

TEST_F(BonusEconomyTest, TheBonusLevelsBetIsChargedAndItsPrizePaid) {
    startBooking();
    BonusLevelManager::onPlayBonusLevel("10");
    await("the goals", [] { return is<BonusGameTasksDialog>(Bot::readyDialog()); });
    context().get<Dialogs>().getDialogByType<BonusGameTasksDialog>()->closeDialog();
    awaitTurn();
    WinFlow::debugEndGame(true);
    returnToMap();
    expectAgreement("a bonus level won at the third star",
                    {{"coins", -10, "playBonusLevel"}, {"coins", 80, "bonusLevelPrize"}});
}

/// With the map's chest and boxes switched on by their variant, before the level of the first box.
class BoxEconomyTest : public PlayEconomyTest {
protected:
    BoxEconomyTest() : PlayEconomyTest(MapExtras::FIRST_BOX_LEVEL - 1, 1, true) {}
};

TEST_F(BoxEconomyTest, TheRewardBoxAndTheRelocationsGiftPayTheirCoins) {
    startBooking();
    win(MapExtras::FIRST_BOX_LEVEL);
    tap(awaitDialog<LevelCompleteMobile>()->view()->getDisplayByName("interactiveLayer.buttonMain"));
    // The box bursts on the map, and its dialog pays the coins that the win has booked.
    tap(awaitDialog<RewardBoxMobile>()->view()->getDisplayByName("interactiveLayer.buttonMain"));
    await("the box's dialog to go", [] { return !context().get<Dialogs>().getDialogByClass<RewardBoxMobile>(); });
    returnToMap();
    expectAgreement("a reward box", {{"lives", -1, "playLevel"}, {"lives", 1, "levelWon"}, {"coins", 40, "rewardBox"}});

    context().get<Dialogs>().showDialogWith(DialogRegistry::create("RelocationRewardDialog"),
                                            Value::list({Value(callback([] {}))}));
    const Ref<RelocationRewardDialog> gift = awaitDialog<RelocationRewardDialog>();
    tap(gift->view()->getDisplayByName("interactiveLayer.buttonMain"));
    await("the gift to go", [] { return !context().get<Dialogs>().getDialogByClass<RelocationRewardDialog>(); });
    expectAgreement("the relocation's gift",
                    {{"coins", static_cast<double>(gift->prizeCoinsAmount()), "relocationReward"}});
}

/// The map's chest, which is free at first and then opens for its price while its countdown runs.
TEST_F(BoxEconomyTest, TheChestsFreeAndPaidGiftsAreBooked) {
    const Value chest = Config::instance().family(Config::GAME_SETTINS_CONFIG).getData()[TimeBonusManager::CONFIG_NAME];
    const Value gift = Value::map({{"type", "coins"}, {"count", 5}, {"chance", "1,100"}});
    chest.set("chancesFree", Value::list({gift}));
    chest.set("chancesPaid", Value::list({gift}));
    chest.set("prices", Value::list({30, 60, 90}));
    context().get<Ledger>().settle(Purse::Coins, 100, "test");
    startBooking();
    const auto claim = [this](std::string_view button) {
        TimeBonusMobile& dialog = MapExtras::openChest(*this);
        tap(dialog.view()->getDisplayByName(button).get());
        await("the gift to fly", [&dialog] { return !dialog.holdsGift(); });
        dialog.closeDialog();
        await("the chest to close", [] { return !context().get<Dialogs>().getDialogByClass<TimeBonusMobile>(); });
    };
    claim(TimeBonusMobile::GET_BUTTON);
    expectAgreement("the chest's free gift", {{"coins", 5, "timeBonusFree"}});
    claim(TimeBonusMobile::UNLOCK_BUTTON);
    expectAgreement("the chest opened for its price", {{"coins", -30, "buyTimeBonus"}, {"coins", 5, "buyTimeBonus"}});
}

/// While the screen still holds back coins for a presentation to come, the box and the gift pay what they say and take
/// nothing of the save: the save is not worked out from the balance shown.
TEST_F(BoxEconomyTest, TheRewardBoxAndTheGiftBookTheirOwnCoinsWhileTheScreenHoldsBackOthers) {
    constexpr double HELD_BACK = 25;
    const auto holdBack = [] { player().holdCoins(HELD_BACK); };
    const auto present = [] { player().presentCoins(HELD_BACK); };
    startBooking();
    win(MapExtras::FIRST_BOX_LEVEL);
    tap(awaitDialog<LevelCompleteMobile>()->view()->getDisplayByName("interactiveLayer.buttonMain"));
    const Ref<RewardBoxMobile> box = awaitDialog<RewardBoxMobile>();
    const double saved = context().get<Ledger>().balance(Purse::Coins);
    holdBack();
    tap(box->view()->getDisplayByName("interactiveLayer.buttonMain"));
    await("the box's dialog to go", [] { return !context().get<Dialogs>().getDialogByClass<RewardBoxMobile>(); });
    returnToMap();
    EXPECT_EQ(context().get<Ledger>().balance(Purse::Coins), saved);
    EXPECT_EQ(player().balance(), saved - HELD_BACK);
    present();
    expectAgreement("a reward box", {{"lives", -1, "playLevel"}, {"lives", 1, "levelWon"}, {"coins", 40, "rewardBox"}});

    context().get<Dialogs>().showDialogWith(DialogRegistry::create("RelocationRewardDialog"),
                                            Value::list({Value(callback([] {}))}));
    const Ref<RelocationRewardDialog> gift = awaitDialog<RelocationRewardDialog>();
    holdBack();
    tap(gift->view()->getDisplayByName("interactiveLayer.buttonMain"));
    await("the gift to go", [] { return !context().get<Dialogs>().getDialogByClass<RelocationRewardDialog>(); });
    EXPECT_EQ(context().get<Ledger>().balance(Purse::Coins), saved + gift->prizeCoinsAmount());
    present();
    expectAgreement("the relocation's gift",
                    {{"coins", static_cast<double>(gift->prizeCoinsAmount()), "relocationReward"}});
}

/// While the screen holds back other coins, the bonus level's prize takes nothing of the save: the answer has paid it,
/// and the save is not worked out from the balance shown.
TEST_F(BonusEconomyTest, ThePrizeTakesNothingOfTheSaveWhileTheScreenHoldsBackOtherCoins) {
    constexpr double HELD_BACK = 25;
    startBooking();
    const double saved = context().get<Ledger>().balance(Purse::Coins);
    BonusLevelManager::onPlayBonusLevel("10");
    await("the goals", [] { return is<BonusGameTasksDialog>(Bot::readyDialog()); });
    context().get<Dialogs>().getDialogByType<BonusGameTasksDialog>()->closeDialog();
    awaitTurn();
    player().holdCoins(HELD_BACK);
    WinFlow::debugEndGame(true);
    returnToMap();
    EXPECT_EQ(context().get<Ledger>().balance(Purse::Coins), saved - 10 + 80);
    player().releaseHeldCoins();
    expectAgreement("a bonus level won while the screen held back coins",
                    {{"coins", -10, "playBonusLevel"}, {"coins", 80, "bonusLevelPrize"}});
}

/// The player has won the level of a gate, which the shipped game never closes: this one costs 90 coins.
class GateEconomyTest : public PlayEconomyTest {
protected:
    static constexpr int GATE_LEVEL = 15;

    GateEconomyTest() : PlayEconomyTest(GATE_LEVEL) {}

    static void closeTheGate() { closeGateAfter(GATE_LEVEL, 90); }
};

TEST_F(GateEconomyTest, OpeningAGateForCoinsIsBooked) {
    closeTheGate();
    startBooking();
    ASSERT_EQ(UnlockLevelsController::nextLockedLevelId(), GATE_LEVEL);
    // As the gate's button buys it.
    EpisodeUnlock::buyUnlockLevels();
    returnToMap();
    const std::string purchase = "BuyItems " + std::to_string(ShopMobile::ITEM_OPEN_EPISODE);
    expectAgreement("a gate opened for coins",
                    {{"coins", -90, purchase}, {item(ShopMobile::ITEM_OPEN_EPISODE), 1, purchase}});
}

TEST_F(EconomyTest, ASaveMergedWithTheServersOrAdoptedFromElsewhereIsBookedAsItDiffers) {
    startBooking();
    const double coins = context().get<Ledger>().balance(Purse::Coins);
    // A server's save with more coins and soft currency, merged keeping the larger balances, as a login brings it.
    const Value server = SerializableObject::copyObject(context().get<GameSave>().startGameContract());
    server["game"].set("currency", coins + 30);
    server["game"].set("soft", context().get<Ledger>().balance(Purse::Soft) + 4);
    Main::updateUser(MergeManager::mergeData(server, false, true));
    expectAgreement("a merge with the server's save", {{"coins", 30, "merge"}, {"soft", 4, "merge"}});

    const auto other =
        make<StartGameContract>(SerializableObject::copyObject(context().get<GameSave>().startGameContract()));
    other->game->currency -= 12;
    context().get<GameSave>().updateStartGameContract(other);
    Main::updateUser(context().get<GameSave>().startGameContract());
    expectAgreement("a save adopted from elsewhere", {{"coins", -12, "adopted"}});
}

/// A trade whose goods fail leaves the balances, the items and the book as they were.
TEST_F(EconomyTest, ATradeWhoseGoodsFailChangesNothing) {
    context().get<Ledger>().settle(Purse::Coins, 100, "test");
    startBooking();
    const double coins = context().get<Ledger>().balance(Purse::Coins);
    const int lollipops = context().get<Ledger>().itemCount(ShopMobile::ITEM_LOLIPOP);
    const std::size_t booked = context().get<Ledger>().book().size();
    Ledger::Trade trade("broken");
    trade.charge(Purse::Coins, 10)
        .grantItem(*ItemContract::of(ShopMobile::ITEM_LOLIPOP, 0), 3)
        .deliver([](StartGameContract&) { throw Error("no goods"); });
    EXPECT_THROW(trade.commit(), Error);
    EXPECT_EQ(context().get<Ledger>().balance(Purse::Coins), coins);
    EXPECT_EQ(context().get<Ledger>().itemCount(ShopMobile::ITEM_LOLIPOP), lollipops);
    EXPECT_EQ(context().get<Ledger>().book().size(), booked);

    EXPECT_FALSE(Ledger::Trade("too dear").charge(Purse::Coins, coins + 1).grant(Purse::Soft, 5).commit());
    EXPECT_FALSE(context().get<Ledger>().charge(Purse::Soft, NOT_A_NUMBER, "no price"));
    EXPECT_EQ(context().get<Ledger>().book().size(), booked);
}

/// A balance changed past the ledger still reaches the book, as unbooked, at the save's next write.
TEST_F(EconomyTest, AChangePastTheLedgerIsBookedAsUnbooked) {
    startBooking();
    const double coins = context().get<Ledger>().balance(Purse::Coins);
    context().get<GameSave>().startGameContract()->game->currency += 7;
    context().get<GameSave>().updateStartGameContract();
    const Ledger::Entry last = context().get<Ledger>().book().back();
    EXPECT_EQ(last.what, "coins");
    EXPECT_EQ(last.amount, 7);
    EXPECT_EQ(last.why, "unbooked");
    EXPECT_EQ(last.balance, coins + 7);
}

/// The step of a purchase's trade at which the game is killed; "committed" is after the turn has reached the disk.
std::string killAt;

/// Kills the game at the commit's step named `killAt`.
class KilledAtStep final : public SaveSteps {
    void ledgerStep(std::string_view at) override {
        if (at == killAt) {
            std::raise(SIGKILL);
        }
    }
};

/// What a new start finds of the purchase: the coins, the lollipops and the book's lines about it.
Value afterRelaunch(const DriverOptions& options) {
    return Harness::runApart(options, [](Harness& game) {
        game.launchAtLevel(6);
        Value lines = Value::list();
        for (const Ledger::Entry& entry : context().get<Ledger>().book()) {
            if (entry.why == "BuyItems 1") {
                lines.push(entry.what);
            }
        }
        return Value::map({{"coins", context().get<Ledger>().balance(Purse::Coins)},
                           {"lollipops", context().get<Ledger>().itemCount(ShopMobile::ITEM_LOLIPOP)},
                           {"lines", lines}});
    });
}

TEST(LedgerKillTest, APurchaseKilledInsideItsTradeLeavesThePriceTheGoodsAndTheBookTogetherOrNone) {
    for (const char* step : {"charged", "granted", "written", "committed"}) {
        SCOPED_TRACE(step);
        const TemporaryFolder folder;
        const DriverOptions options{.boot = Boot::Nothing, .host = {.saveFolder = folder.path()}};
        const Value start = Harness::runApart(options, [](Harness& game) {
            game.launchAtLevel(6);
            context().get<Ledger>().settle(Purse::Coins, 1000, "test");
            game.wait(1);
            return Value::map({{"price", shop().getItemPrice(ShopMobile::ITEM_LOLIPOP)},
                               {"units", shop().getItemById(ShopMobile::ITEM_LOLIPOP)->count},
                               {"lollipops", context().get<Ledger>().itemCount(ShopMobile::ITEM_LOLIPOP)}});
        });
        killAt = step;
        ChildProcess([&] {
            Driver game(options);
            game.launchAtLevel(6);
            game.wait(1);
            context().provide<SaveSteps, KilledAtStep>();
            context().get<Server>().buyItems(callback([] {}), ShopMobile::ITEM_LOLIPOP);
            game.wait(1);
            return std::raise(SIGKILL);
        }).wait();

        const Value found = afterRelaunch(options);
        const bool isBought = killAt == "committed";
        const int price = start["price"].toInt();
        const int units = start["units"].toInt();
        EXPECT_EQ(found["coins"].toInt(), isBought ? 1000 - price : 1000);
        EXPECT_EQ(found["lollipops"].toInt(), start["lollipops"].toInt() + (isBought ? units : 0));
        EXPECT_EQ(Json::write(found["lines"]), isBought ? R"(["coins","item 1"])" : "[]");
    }
}

/// A player's way to level 15, spending where a player may: the book holds every change of the balances, none past
/// the ledger, and what the tracking counted as got and spent is what the book says.
TEST(LedgerJourneyTest, ASpendersWayIsAllInTheBookAndTheTrackingCountsWhatItSays) {
    std::map<std::string, double> tracked;
    const TemporaryFolder folder;
    DriverOptions options;
    options.boot = Boot::Game;
    options.host.saveFolder = folder.path();
    // A way on which the spender gathers coins enough early to buy a booster.
    options.seed = 7;
    Harness game(options);
    game.await("the first screen", [] { return MobileRoot::isReady(); });
    context().one<TrackGame>().ts1().setCallBack(callback([&tracked](const Value& action) {
        const std::string name = action["content"].toString();
        const ValueList& rest = action["rest"].items();
        if (name == TrackEventType::COINS_GET || name == TrackEventType::COINS_SPEND) {
            tracked[name] += rest.at(1).toNumber();
        } else if (name == TrackEventType::SOFT_CURRENCY_GET) {
            tracked[name] += rest.at(2).toNumber();
        } else if (name == TrackEventType::SOFT_CURRENCY_SPEND) {
            tracked[name] += rest.at(1).toNumber();
        }
    }));
    ASSERT_TRUE(Traveller(game, {.seed = 7, .spends = true}, [](int, Bot::Outcome) {}).travelTo(15));
    game.wait(5);

    std::map<std::string, double> booked;
    for (const Ledger::Entry& entry : context().get<Ledger>().book()) {
        EXPECT_NE(entry.why, "unbooked") << entry.what << " " << entry.amount;
        booked[entry.what + (entry.amount > 0 ? " got" : " spent")] += std::abs(entry.amount);
    }
    EXPECT_LT(context().get<Ledger>().book().size(), Ledger::BOOK_LENGTH);
    EXPECT_GT(tracked[TrackEventType::COINS_SPEND], 0);
    EXPECT_EQ(booked["coins got"], tracked[TrackEventType::COINS_GET]);
    EXPECT_EQ(booked["coins spent"], tracked[TrackEventType::COINS_SPEND]);
    EXPECT_EQ(booked["soft got"], tracked[TrackEventType::SOFT_CURRENCY_GET]);
    EXPECT_EQ(booked["soft spent"], tracked[TrackEventType::SOFT_CURRENCY_SPEND]);
}

} // namespace
} // namespace skyrowan
