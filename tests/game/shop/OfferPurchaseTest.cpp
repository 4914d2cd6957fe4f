/*
 * Checks when the game offers its bundles unasked, what a bundle shows, and that buying one grants
 * its goods once, even if the game dies in the middle of the purchase. The tests launch at a
 * chosen level, clear the dialogs that are up and bring the offer by losing the level twice.
 * `Goods` takes the coins, soft currency and spoons from the save before and after, and the
 * difference is compared with the bundle's contents. The kill test runs its games in separate
 * processes on one save folder and carries `Goods` between them as a `Value`.
 */
#include "engine/display/text/TextField.h"
#include "engine/services/Services.h"
#include "engine/services/local/LocalStoreBilling.h"
#include "game/bank/BankDialogMobile.h"
#include "game/field/match/FieldMobile.h"
#include "game/level/dialogs/LevelFailedIngameMobile.h"
#include "game/level/dialogs/LevelFailedMobile.h"
#include "game/player/AppUserModel.h"
#include "game/player/Ledger.h"
#include "game/player/contracts/ItemContract.h"
#include "game/player/contracts/StartGameContract.h"
#include "game/player/save/GameSave.h"
#include "game/player/save/SaveSteps.h"
#include "game/rewards/OfferWithBoosters.h"
#include "game/session/Context.h"
#include "game/shell/Main.h"
#include "game/shell/MobileRoot.h"
#include "game/shop/BankFactory.h"
#include "game/shop/Billing.h"
#include "game/shop/OfferManager.h"
#include "game/shop/billing/CurrencyItem.h"
#include "game/shop/offers/OfferWindowMobile.h"
#include "game/ui/dialogs/Dialogs.h"
#include "game/ui/views/DialogView.h"
#include "playtest/driver/ChildProcess.h"
#include "playtest/driver/TemporaryFolder.h"
#include "support/Harness.h"
#include "support/Losses.h"

#include <csignal>

namespace skyrowan {
namespace {

// The tests below expect 100 coins, 30 soft currency and 2 spoons from this bundle.
constexpr auto VALENTINE = "com.lumenfold.skyrowanfr.valentine1";
constexpr int LEVEL = 12;
constexpr int SPOON = 1;

LocalStoreBilling& store() {
    return static_cast<LocalStoreBilling&>(Services::get<StoreBilling>());
}

/// What the save holds of the bundle's goods.
struct Goods {
    int coins = 0;
    int soft = 0;
    int spoons = 0;

    static Goods ofSave() {
        const auto& saved = *context().get<GameSave>().startGameContract();
        // A save may have no entry for an item that the player does not own; that counts as 0.
        const auto spoons = ItemContract::find(saved.items, SPOON);
        return {toInt32(saved.game->currency), toInt32(saved.game->soft), spoons ? spoons->value : 0};
    }
    // Together with `of` this carries the goods out of another process, so the keys in the two
    // must stay the same.
    Value toValue() const { return Value::map({{"coins", coins}, {"soft", soft}, {"spoons", spoons}}); }
    static Goods of(const Value& value) {
        return {value["coins"].toInt(), value["soft"].toInt(), value["spoons"].toInt()};
    }
};

// Null also while the bundle is still opening, so waiting for a result means waiting until it can
// be touched. The pointer belongs to the dialogs and is fetched again for each use instead of
// being kept.
OfferWithBoosters* shownBundle() {
    auto* dialog = context().get<Dialogs>().getDialogByClass<OfferWithBoosters>();
    return dialog && dialog->isReady() ? dialog : nullptr;
}

class OfferPurchaseTest : public HarnessTest {
protected:
    OfferPurchaseTest() : HarnessTest({.boot = Boot::Nothing}) {}
};

/// How many offers come up unasked until the dialogs have settled; each is closed, and so is every other dialog.
int offersMet(Harness& game) {
    int offers = 0;
    // Sixteen rounds of half a second. The loop runs its full time even after an offer was met, so
    // one that follows a closed dialog is counted too.
    for (double waited = 0; waited < 8; waited += 0.5) {
        game.wait(0.5);
        DialogMobile* dialog = context().get<Dialogs>().currentDialog();
        // A dialog that is still opening is left for a later round, so it is counted and closed
        // together once it is ready.
        if (!dialog || !dialog->isReady()) {
            continue;
        }
        offers += is<OfferWithBoosters>(dialog) || is<OfferWindowMobile>(dialog) ? 1 : 0;
        dialog->closeDialog();
    }
    return offers;
}

// Where the shipped settings choose when offers come, a player meets at most one unasked at a launch, one at the
// second loss of a run, and none as the bank that he has just left closes.
TEST_F(OfferPurchaseTest, TheShippedOffersComeOnceAtALaunchOnceAtTheSecondLossAndNeverAfterTheBank) {
    constexpr int PAST_THE_LAUNCH_OFFER = 16;
    launchAtLevel(PAST_THE_LAUNCH_OFFER);
    EXPECT_EQ(offersMet(*this), 1) << "at the launch";
    // With the offers loaded, the zeros that follow mean that none was due, not that none could
    // come yet.
    ASSERT_TRUE(context().one<OfferManager>().isReady());

    BankFactory::show("Map");
    ASSERT_TRUE(await("the bank", [] { return is<BankDialogMobile>(context().get<Dialogs>().currentDialog()); }));
    wait(1);
    tap(context().get<Dialogs>().currentDialog()->view()->getDisplayByName("interactiveLayer.buttonClose"));
    EXPECT_EQ(offersMet(*this), 0) << "after the bank";

    std::vector<int> afterLosses;
    for (int loss = 0; loss < 4; ++loss) {
        loseLevelFromTheMap(*this, PAST_THE_LAUNCH_OFFER);
        afterLosses.push_back(offersMet(*this));
    }
    // The whole run of losses is compared: the bundle comes at the second one and not again at the
    // third or fourth.
    EXPECT_EQ(afterLosses, (std::vector<int>{0, 1, 0, 0}));
}

// A bundle names the soft currency that it gives, and none when it gives none.
TEST_F(OfferPurchaseTest, ABundleWithoutSoftCurrencyNamesNone) {
    launchAtLevel(LEVEL);
    wait(3);
    context().get<Dialogs>().hideAllDialogs(true);
    // The list is absent at first and may then be empty, so both are checked before it is
    // searched.
    await("the store's goods",
          [] { return context().get<Billing>().marketGoods() && !context().get<Billing>().marketGoods()->empty(); });
    for (const auto& [key, soft] : {std::pair{VALENTINE, "+30"}, std::pair{"com.lumenfold.skyrowanfr.five", ""}}) {
        SCOPED_TRACE(key);
        // A copy, so that the iterator found in it stays valid while the dialog is up, even if the
        // store's list is replaced meanwhile.
        const auto goods = *context().get<Billing>().marketGoods();
        const auto product = std::ranges::find(goods, std::string(key), &CurrencyItem::iapKey);
        ASSERT_NE(product, goods.end());
        context().get<Dialogs>().showDialog(OfferWithBoosters::create("OfferWithBoostersDiscount"), *product, "test");
        ASSERT_TRUE(await("the bundle", [] { return shownBundle() != nullptr; }));
        const DialogView& view = *shownBundle()->view();
        const Ref<TextField> text = view.getTextFieldByName(OfferWithBoosters::SOFT_TF);
        // A hidden field counts as naming nothing, whatever text it still holds.
        EXPECT_EQ(text->visible() ? text->text() : "", soft);
        // Looks at the first character: "+30" begins with a plus sign and wants the icon, while ""
        // begins with its terminating zero and wants it hidden.
        EXPECT_EQ(view.getDisplayByName(OfferWithBoosters::SOFT_ICON)->visible(), *soft != 0);
        context().get<Dialogs>().hideAllDialogs(true);
        wait(1);
    }
}

TEST_F(OfferPurchaseTest, TheBundleAfterALossGrantsItsCoinsSoftCurrencyAndSpoonsOnce) {
    launchAtLevel(LEVEL);
    wait(3);
    context().get<Dialogs>().hideAllDialogs(true);
    // The losses have to come after the offers are ready, as the bundle is chosen by the count of
    // losses.
    await("the offers", [] { return context().one<OfferManager>().isReady(); });
    loseLevelFromTheMap(*this, LEVEL);
    wait(3);
    EXPECT_FALSE(context().get<Dialogs>().getDialogByClass<OfferWithBoosters>(false)) << "not at the first loss";
    loseLevelFromTheMap(*this, LEVEL);
    ASSERT_TRUE(await("the bundle", [] { return shownBundle() != nullptr; }));
    ASSERT_EQ(shownBundle()->product()->iapKey, VALENTINE);
    EXPECT_EQ(shownBundle()->rewards().size(), 1);
    // Taken after both losses, so that the purchase alone lies between the two readings.
    const Goods before = Goods::ofSave();
    tap(shownBundle()->view()->getDisplayByName(OfferWithBoosters::MAIN_BUTTON));
    EXPECT_TRUE(await("the bundle's close",
                      [] { return !context().get<Dialogs>().getDialogByClass<OfferWithBoosters>(false); }));
    const Goods after = Goods::ofSave();
    EXPECT_EQ(after.coins, before.coins + 100);
    EXPECT_EQ(after.soft, before.soft + 30);
    EXPECT_EQ(after.spoons, before.spoons + 2);
    EXPECT_TRUE(store().owned().empty());
    EXPECT_EQ(context().get<Billing>().getBoughtItemsCount(VALENTINE), 1);

    // A player who has paid is offered the bundle no more.
    loseLevelFromTheMap(*this, LEVEL);
    wait(3);
    EXPECT_FALSE(context().get<Dialogs>().getDialogByClass<OfferWithBoosters>(false));
    // The third loss has not paid the bundle a second time either.
    EXPECT_EQ(Goods::ofSave().coins, after.coins);
}

/// The ledger's step at which the game is killed; 0 kills it while the store still holds its answer.
int killAtStep = 0;
// Increased in the child process alone, whose memory ends with it. Each round therefore counts
// from 0 without a reset here.
int stepsSeen = 0;

/// Kills the game at the commit's step counted `killAtStep`.
class KilledAtStep final : public SaveSteps {
    void ledgerStep(std::string_view /*at*/) override {
        // The first step counts as 1, so 0 never matches. A number above the steps that a purchase
        // takes is not reached either, and the child then dies at its own last line.
        if (++stepsSeen == killAtStep) {
            std::raise(SIGKILL);
        }
    }
};

TEST(OfferKillTest, ABundleKilledAtAnyMomentOfItsPurchaseIsGrantedOnceAtTheNextStart) {
    for (int step = 0; step <= 6; ++step) {
        SCOPED_TRACE(step);
        const TemporaryFolder folder;
        const DriverOptions options{.boot = Boot::Nothing, .host = {.saveFolder = folder.path()}};
        // Set before the child process is made, since the child reads it from the memory it starts
        // with.
        killAtStep = step;
        // Runs in a process of its own and leaves the save in the folder, so the purchase below
        // starts from the goods returned here.
        const Value before = Harness::runApart(options, [](Harness& game) {
            game.launchAtLevel(LEVEL);
            game.wait(3);
            return Goods::ofSave().toValue();
        });
        ChildProcess([&] {
            Driver game(options);
            game.launchAtLevel(LEVEL);
            game.wait(3);
            context().get<Dialogs>().hideAllDialogs(true);
            game.waitUntil([] { return context().one<OfferManager>().isReady(); });
            // The bundle comes at the second loss of a run.
            context().one<OfferManager>().showAfterLoose(LEVEL);
            context().one<OfferManager>().showAfterLoose(LEVEL);
            game.waitUntil([] { return shownBundle() != nullptr; });
            // The store takes the purchase at once and answers a turn later, as a phone's store would.
            store().setAnswerDelay(killAtStep == 0 ? 60'000 : 200);
            // Put in place after the launch and before the touch, so that the steps of the launch
            // are not counted.
            context().provide<SaveSteps, KilledAtStep>();
            game.tap(shownBundle()->view()->getDisplayByName(OfferWithBoosters::MAIN_BUTTON));
            game.wait(2);
            return std::raise(SIGKILL);
        }).wait();

        const Value after = Harness::runApart(options, [](Harness& game) {
            // A plain launch, without a level: the player goes on from the save that the killed
            // game left.
            game.launch();
            game.await("the map", [] { return MobileRoot::isReady(); });
            game.wait(3);
            return Value::map({{"goods", Goods::ofSave().toValue()},
                               {"owned", static_cast<double>(store().owned().size())},
                               {"bought", context().get<Billing>().getBoughtItemsCount(VALENTINE)}});
        });
        const Goods first = Goods::of(before);
        const Goods found = Goods::of(after["goods"]);
        // The same sums hold for each step, whether the kill came before the goods were saved or
        // after: a purchase not yet granted is made good at the start, and one already granted is
        // not paid again.
        EXPECT_EQ(found.coins, first.coins + 100);
        EXPECT_EQ(found.soft, first.soft + 30);
        EXPECT_EQ(found.spoons, first.spoons + 2);
        // The store must hold nothing any more, or the bundle would be handed over again at a
        // later start.
        EXPECT_EQ(after["owned"].toInt(), 0);
        EXPECT_EQ(after["bought"].toInt(), 1);
    }
}

} // namespace
} // namespace skyrowan
