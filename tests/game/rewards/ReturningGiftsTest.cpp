/*
 * Shows two gift dialogs in a running game and checks what a tap on them does to the balance and
 * the save. The relocation gift credits coins and runs the handler it was given, once even if two
 * buttons are tapped; the returning player's gift only plays its flight and closes. Parsing the
 * coin text is tested without a game.
 */
#include "game/rewards/RunningGame.h"
#include "game/rewards/returning/RelocationRewardDialog.h"
#include "game/rewards/returning/ReturnUserReward.h"
#include "game/session/Context.h"
#include "game/ui/dialogs/DialogRegistry.h"
#include "game/ui/dialogs/Dialogs.h"
#include "game/ui/views/DialogView.h"

#include <gtest/gtest.h>

namespace skyrowan {
namespace {

TEST(RelocationCoinsTest, APacksValueCountsByItsFirstWordAndAWordThatIsNoNumberGivesNothing) {
    // The first word alone decides: "40 coins" gives 40, but "coins 40" gives 0, as the number
    // behind it is not searched for.
    EXPECT_EQ(RelocationRewardDialog::coinsOf("25"), 25);
    EXPECT_EQ(RelocationRewardDialog::coinsOf("40 coins"), 40);
    EXPECT_EQ(RelocationRewardDialog::coinsOf("coins 40"), 0);
    EXPECT_EQ(RelocationRewardDialog::coinsOf(""), 0);
}

class ReturningGiftsTest : public RunningGame {
protected:
    void SetUp() override { launchAfter(4); }

    // The dialog is created by its registered name and awaited by its class, so the name must
    // belong to the class given as Dialog.
    template <class Dialog>
    Ref<Dialog> show(const char* name, const Value& params = {}) {
        context().get<Dialogs>().showDialogWith(DialogRegistry::create(name), params);
        return awaitDialog<Dialog>();
    }

    void press(DialogMobile& dialog, std::string_view element) { tap(dialog.view()->getDisplayByName(element).get()); }
};

TEST_F(ReturningGiftsTest, TheRelocationsCoinsAreCreditedOnceWhicheverButtonIsTappedAndTheHandlerRuns) {
    int handled = 0;
    // The handler travels as the first entry of the parameter list. It refers to the local
    // counter, so the dialog has to be gone before the test ends.
    const auto gift = show<RelocationRewardDialog>("RelocationRewardDialog",
                                                   Value::list({Value(callback([&handled] { ++handled; }))}));
    // The wheel's parts are gone from its view.
    EXPECT_FALSE(gift->view()->getDisplayByName("particleRadianceContainer")->stage());
    EXPECT_EQ(gift->prizeCoinsAmount(), 25);
    // The second tap comes while the first is still being handled. One credit makes 100 + 25 =
    // 125; two would make 150.
    press(*gift, "interactiveLayer.buttonMain");
    press(*gift, "interactiveLayer.buttonClose");
    await("the gift to go", [] { return !context().get<Dialogs>().getDialogByClass<RelocationRewardDialog>(); });
    EXPECT_EQ(player().balance(), 125);
    EXPECT_EQ(saved().currency, 125);
    EXPECT_EQ(handled, 1);
}

TEST_F(ReturningGiftsTest, TheReturningPlayersBoostersFlyOffOnceAndTheDialogGoesWithoutCreditingAnything) {
    const auto gift = show<ReturnUserReward>("ReturnUserReward");
    const Ref<DisplayObject> holder = gift->view()->getDisplayByName("interactiveLayer.boosterHolder0");
    ASSERT_TRUE(holder);
    const Point start{holder->x(), holder->y()};
    press(*gift, "interactiveLayer.buttonMain");
    // Half of the flight delay is a moment when the booster has left its start and the dialog
    // still stands.
    wait(ReturnUserReward::FLY_DELAY / 2);
    EXPECT_NE(holder->x(), start.x);
    EXPECT_TRUE(gift->isShown());
    // Together with the half already waited, this passes both delays with half a FLY_DELAY to
    // spare.
    wait(ReturnUserReward::FLY_DELAY + ReturnUserReward::HIDE_DELAY);
    EXPECT_FALSE(context().get<Dialogs>().getDialogByClass<ReturnUserReward>());
    EXPECT_EQ(player().balance(), 100);
    EXPECT_EQ(owned(1), 0);
}

} // namespace
} // namespace skyrowan
