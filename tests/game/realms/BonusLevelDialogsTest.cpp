/*
 * Opens the bonus level's start dialog with chosen rates and reads back what it displays: the
 * selected rate, its prizes, the free or paid controls, and the jackpot board. Rates arrive as a
 * map from a rate key to its prizes, along with the list of keys on offer and an optional
 * preselection. The fixture records each rate the dialog plays with, which lets a test tell
 * playing from closing. The countdown's format is checked without launching a game.
 */
#include "engine/display/text/TextField.h"
#include "game/realms/BonusLevelFixture.h"
#include "game/realms/dialogs/BonusLevelStart.h"
#include "game/session/Context.h"
#include "game/ui/dialogs/Dialogs.h"
#include "game/ui/views/DialogView.h"

namespace skyrowan {
namespace {

class BonusLevelDialogsTest : public BonusLevelFixture {
protected:
    BonusLevelStart& showStart(const Value& rates, const Value& keys, const Value& preselected = {}) {
        context().get<Dialogs>().showDialog(make<BonusLevelStart>(), rates, keys,
                                            callback([this](const std::string& rate) { played.push_back(rate); }),
                                            preselected);
        // The wait must come before the dereference below, because there is no start dialog to
        // return until it is up.
        await("the start dialog", [] { return is<BonusLevelStart>(Bot::readyDialog()); });
        return *shown<BonusLevelStart>();
    }

    static std::string textOf(const BonusLevelStart& dialog, std::string_view path) {
        const auto field = dialog.view()->getTextFieldByName(path);
        // A missing field reads as empty text, so a wrong path shows up as a mismatch against the
        // expected value and not as a crash.
        return field ? field->text() : "";
    }

    static bool isShown(const BonusLevelStart& dialog, std::string_view path) {
        const auto element = dialog.view()->getDisplayByName(path);
        // A missing element counts as hidden, so an expectation of false also holds when the path
        // does not exist.
        return element && element->visible();
    }

    // Filled by the callback given to each dialog and not cleared between dialogs of one test.
    std::vector<std::string> played;
};

Value shippedRates() {
    return Value::map({{"0", Value::list({3, 6, 20})},
                       {"10", Value::list({5, 25, 80})},
                       {"20", Value::list({10, 70, 160})},
                       {"30", Value::list({15, 105, 240})},
                       {"100", Value::list({50, 300, 700})}});
}

TEST_F(BonusLevelDialogsTest, TheRatesGoUpAndDownInNumericOrderWithoutWrapping) {
    launchAt();
    // The keys are given out of order, and 100 is included because sorting them as text would put
    // it right after 10.
    BonusLevelStart& start = showStart(shippedRates(), Value::list({"100", "30", "10", "20"}));
    EXPECT_EQ(start.currentRateKey(), "10");
    std::vector<std::string> seen;
    for (int press = 0; press < 4; ++press) {
        start.nextRate();
        seen.push_back(start.currentRateKey());
    }
    // The fourth press stays at 100 instead of returning to 10. Going back four times passes 30,
    // 20 and 10 and then stays there in the same way.
    EXPECT_EQ(seen, (std::vector<std::string>{"20", "30", "100", "100"}));
    for (int press = 0; press < 4; ++press) {
        start.previousRate();
    }
    EXPECT_EQ(start.currentRateKey(), "10");
    EXPECT_EQ(textOf(start, BonusLevelStart::PAID_PRICE), "10");
    // Cell 0 holds the largest prize of the rate and cell 2 the smallest, so 5, 25, 80 for rate 10
    // reads 80 first and 5 last.
    EXPECT_EQ(textOf(start, "background.cellOfJackpot0.countCoins"), "80");
    EXPECT_EQ(textOf(start, "background.cellOfJackpot2.countCoins"), "5");
}

TEST_F(BonusLevelDialogsTest, TheFreeRateShowsItsOwnButtonAndAnUnknownPreselectionTakesTheLowest) {
    launchAt();
    // The preselected 55 is not among the keys, so the choice falls to the lowest one, which here
    // is the free rate 0.
    BonusLevelStart& start = showStart(shippedRates(), Value::list({"100", "20", "0"}), "55");
    EXPECT_EQ(start.availableKeys(), (std::vector<std::string>{"0", "20", "100"}));
    EXPECT_EQ(start.currentRateKey(), "0");
    EXPECT_TRUE(isShown(start, BonusLevelStart::FREE_PLAY_BUTTON));
    EXPECT_TRUE(isShown(start, BonusLevelStart::FREE_CONTAINER));
    EXPECT_FALSE(isShown(start, BonusLevelStart::PLAY_BUTTON));
    EXPECT_FALSE(isShown(start, BonusLevelStart::PAID_CONTAINER));
    EXPECT_FALSE(isShown(start, BonusLevelStart::TIMER_CONTAINER)) << "the free rate is there";
}

TEST_F(BonusLevelDialogsTest, ThePrizeCellsShowTheFirstThreePrizesLargestFirst) {
    launchAt();
    // Four prizes are given for three cells. The first three, 1, 9 and 5, are taken before
    // sorting, so 7 is dropped; sorting all four first would show 9, 7, 5.
    const BonusLevelStart& start = showStart(Value::map({{"10", Value::list({1, 9, 5, 7})}}), Value::list({"10"}));
    std::vector<std::string> cells;
    for (int cell = 0; cell < 3; ++cell) {
        cells.push_back(textOf(start, fmt::format(BonusLevelStart::PRIZE_CELL, cell)));
    }
    EXPECT_EQ(cells, (std::vector<std::string>{"9", "5", "1"}));
}

TEST_F(BonusLevelDialogsTest, PlayingCallsBackWithTheRateAndClosingNever) {
    launchAt();
    showStart(shippedRates(), Value::list({"10", "20"}), "20");
    tap(BonusLevelStart::PLAY_BUTTON);
    // The callback is waited for because the tap need not reach it at once, and the assertion ends
    // the test if it never comes.
    ASSERT_TRUE(waitUntil([this] { return !played.empty(); }, 5));
    EXPECT_EQ(played, (std::vector<std::string>{"20"}));
    context().get<Dialogs>().hideAllDialogs(true);
    wait(1);
    showStart(shippedRates(), Value::list({"10", "20"}));
    pressBack();
    wait(2);
    EXPECT_FALSE(shown<BonusLevelStart>());
    // The count is still 1 from the first dialog, which shows that backing out of the second one
    // reported no rate.
    EXPECT_EQ(played.size(), 1u);
}

TEST_F(BonusLevelDialogsTest, TheBoardShowsTheJackpotsOfTheFourHighestRates) {
    launchAt();
    const BonusLevelStart& start = showStart(shippedRates(), Value::list({"0", "10", "20", "30", "100"}));
    const Ref<DialogView>& board = start.panel()->view();
    ASSERT_TRUE(board);
    std::vector<std::string> rows;
    for (int row = 0; row < BonusJackpotBoard::ROWS; ++row) {
        rows.push_back(board->getTextFieldByName(fmt::format("background.leftCell{}", row))->text() + " " +
                       board->getTextFieldByName(fmt::format("background.rightCell{}", row))->text());
    }
    // Each row pairs a rate with its largest prize, from the highest rate down. Five rates are on
    // offer, so the lowest, 0, is left off the board.
    EXPECT_EQ(rows, (std::vector<std::string>{"100 700", "30 240", "20 160", "10 80"}));
}

TEST_F(BonusLevelDialogsTest, TheCountdownShowsWholeHoursBeyondADay) {
    // 259200 seconds are exactly 72 hours, which must not roll over into days.
    EXPECT_EQ(BonusLevelStart::formatTime(259200 + 10), "72:00:10");
    // 3661.7 is one hour, one minute and 1.7 seconds; the fraction is cut off, as rounding would
    // give 02.
    EXPECT_EQ(BonusLevelStart::formatTime(3661.7), "01:01:01");
    EXPECT_EQ(BonusLevelStart::formatTime(0), "00:00:00");
}

} // namespace
} // namespace skyrowan
