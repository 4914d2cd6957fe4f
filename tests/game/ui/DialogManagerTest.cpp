/*
 * Drives the dialog layer through showing, queueing, covering, hiding and the back key, then tests
 * its configuration rules alone. Most cases open small dialogs, let time pass and compare the
 * fixture's log with the expected order of shows and hides. The alert cases add a counter for the
 * callback, because an alert can leave the screen without being closed. The last cases build
 * configuration objects directly and need no stage.
 */
#include "game/app/startup/Session.h"
#include "game/session/Context.h"
#include "game/ui/DialogFixture.h"
#include "game/ui/dialogs/AlertMobile.h"
#include "game/ui/dialogs/DialogManagerConfigHelper.h"
#include "game/ui/dialogs/Dialogs.h"
#include "game/ui/lockers/LoadingLockerCustomConfig.h"

namespace skyrowan {

namespace {

using DialogManagerTest = DialogFixture;

TEST_F(DialogManagerTest, ADialogDropsInOverAMaskThatBlocksTouches) {
    const auto note = make<Note>();
    context().get<Dialogs>().showDialog(note, "hello", 3);
    // Right after the call the view is still wholly above the stage, so the tap that follows lands
    // while the dialog is moving.
    EXPECT_LT(note->view()->bounds().bottom(), 0);
    tap(Point{5, 5});
    wait(SETTLING);
    EXPECT_TRUE(note->isReady());
    // Arguments after the dialog become its params in order: "hello" is 0 and 3 is 1.
    EXPECT_EQ(note->params()[1].toInt(), 3);
    EXPECT_NEAR(note->view()->bounds().center().y, DisplayManager::stageHeight() / 2.0, 1);
    tap(Point{5, 5});
    EXPECT_EQ(tapsOnScreen, 0);

    tapInDialog();
    tap(Point{5, 5});
    // Three taps hit this corner, but only the last, made after the close, gets through.
    EXPECT_EQ(tapsOnScreen, 1);
    EXPECT_EQ(log, "+Note-Note");
    EXPECT_EQ(manager().getState(), "Default");
}

/// A dialog of its own, since a game binds a dialog's view from its entry once.
class Wide : public Note {};

TEST_F(DialogManagerTest, AViewThatIsTooWideIsShrunkAndStillCentred) {
    popups.set("Wide", popups["Note"].deepCopy());
    popups["Wide"].set("width", 1.25);
    Config::instance().family(Config::POPUPS_CONFIG).setData(popups);
    const auto note = make<Wide>();
    context().get<Dialogs>().showDialog(note);
    wait(SETTLING);
    // Widths are fractions of the stage: 1.25 is scaled by 1 / 1.25 = 0.8 to fill it exactly,
    // which puts the left edge at 0.
    EXPECT_NEAR(note->view()->scale(), 0.8, 1e-3);
    EXPECT_NEAR(note->view()->bounds().left(), 0, 1);
}

// The second Gift replaces the params of the first, yet the outcome fits it keeping priority 50.
// Highest first, that gives Gift 50, Offer 9 and Note 7, and the limit of 2 drops Note. The waits
// of the state and of the two kept dialogs add up to 2 + 1.1 + 1 = 4.1, so nothing is up at 4 and
// Gift is up by 5.2.
TEST_F(DialogManagerTest, AHeldQueueWaitsIsTrimmedAndComesByPriority) {
    configure(R"({"s": {"StartGame": {"maxQueueLength": 2, "waitingTime": 2,
        "dialogs": {"Gift": {"p": 5, "w": 1.1}, "Offer": {"p": 9, "w": 1}, "Note": {"p": 7}}}}})");
    context().get<Dialogs>().setState(DialogManager::STATE_START_GAME, true);
    context().get<Dialogs>().addDialog(make<Note>());
    context().get<Dialogs>().addDialog(make<Gift>(), 50, "old");
    context().get<Dialogs>().addDialog(make<Offer>());
    context().get<Dialogs>().addDialog(make<Gift>(), -1, "new");
    context().get<Dialogs>().showDialogsQueue();
    wait(4);
    EXPECT_EQ(log, "");
    wait(SETTLING);
    EXPECT_EQ(manager().getDialogByClass<Gift>()->params()[0].toString(), "new");
    EXPECT_FALSE(manager().getDialogByClass<Note>(false));
    // The lookup by type accepts derived classes, so it finds the Gift, while the lookup by class
    // just above wants Note itself.
    EXPECT_EQ(manager().getDialogByType<Note>(), manager().currentDialog());
    tapInDialog();
    tapInDialog();
    EXPECT_EQ(log, "+Gift-Gift+Offer-Offer");
}

TEST_F(DialogManagerTest, DialogsThatCannotBeShownAreSkipped) {
    configure(R"({"s": {"Default": {"d": {"Gift": {"la": "5-9"}}}}})");
    const auto halted = make<Offer>();
    halted->halted = true;
    // Holds the queue while all four are added, so nothing is shown before the queue is started.
    context().get<Dialogs>().setWaiting();
    for (DialogMobile* dialog :
         std::initializer_list<DialogMobile*>{halted, make<Unconfigured>(), make<Gift>(), make<Note>()}) {
        context().get<Dialogs>().addDialog(dialog);
    }
    context().get<Dialogs>().showDialogsQueue();
    wait(SETTLING);
    tapInDialog();
    EXPECT_EQ(log, "+Note-Note");
    // The skipped dialogs must leave the queue too, not just stay off the screen.
    EXPECT_EQ(manager().dialogsCount(), 0);
}

// In the first case Note hides and comes back after Gift. In the second it stays on screen, so it
// logs nothing, but is not ready while covered. In the third it is closed for good, so no "+Note"
// follows.
TEST_F(DialogManagerTest, ADialogBeneathIsHiddenClosedOrLeftInactive) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"dd": {"ho": true}})", "-Note+Gift-Gift+Note"},
        {R"({"dd": {"ho": false}})", "+Gift-Gift"},
        {R"({"dd": {"co": true}})", "-Note+Gift-Gift"},
    };
    for (const auto& [rule, expected] : cases) {
        configure(rule);
        const auto note = make<Note>();
        context().get<Dialogs>().showDialog(note);
        wait(SETTLING);
        // Drops the "+Note" of the opening show, so the log holds only what Gift causes.
        log.clear();
        context().get<Dialogs>().showDialog(make<Gift>());
        wait(SETTLING);
        EXPECT_FALSE(note->isReady());
        tapInDialog();
        EXPECT_EQ(log, expected);
        EXPECT_EQ(note->isReady(), !note->closeOnHide()) << rule;
        // Empties the layer, so the next rule starts with no dialog left from this one.
        manager().hideAllDialogs(true);
    }
}

// Showing a dialog without a view must neither leave the one beneath inactive nor stay in the
// count.
TEST_F(DialogManagerTest, ADialogReturnsWholeFromUnderOneThatHasNoView) {
    const auto note = make<Note>();
    context().get<Dialogs>().showDialog(note);
    wait(SETTLING);
    context().get<Dialogs>().showDialog(make<Unconfigured>());
    wait(SETTLING);
    EXPECT_TRUE(note->isReady());
    tapInDialog();
    EXPECT_EQ(manager().dialogsCount(), 0);
}

TEST_F(DialogManagerTest, HidingAllInMidMotionBringsUpNoOtherDialog) {
    const auto note = make<Note>();
    context().get<Dialogs>().showDialog(note);
    context().get<Dialogs>().addDialog(make<Gift>());
    // Far shorter than a full show, so the forced hide catches Note on its way in.
    wait(0.2);
    manager().hideAllDialogs(true);
    wait(SETTLING);
    tap(Point{5, 5});
    // Gift was queued and never appears: a forced hide empties the queue as well. The tap checks
    // that the mask has gone too.
    EXPECT_EQ(log, "+Note-Note");
    EXPECT_EQ(tapsOnScreen, 1);
}

TEST_F(DialogManagerTest, TheBackKeyClosesOnlyAnActiveDialogWithNoLockerUp) {
    context().one<Session>().configsReady = true;
    const auto note = make<Note>();
    context().get<Dialogs>().showDialog(note);
    // Note is still dropping in and not yet active, so this press is ignored.
    pressBack();
    wait(SETTLING);
    context().get<Dialogs>().showLoadingLocker();
    context().get<Dialogs>().showLoadingLocker();
    pressBack();
    EXPECT_TRUE(note->isReady());
    // One hide undoes both shows, so the locker does not count its calls.
    context().get<Dialogs>().hideLoadingLocker();
    pressBack();
    wait(SETTLING);
    EXPECT_EQ(log, "+Note-Note");
}

TEST_F(DialogManagerTest, AThousandDialogsLeaveNothingBehind) {
    popups.set("showParams", Value::map({{"duration", 0.01}}));
    popups.set("hideParams", Value::map({{"duration", 0.01}}));
    const auto openAndClose = [this](int times) {
        for (int i = 0; i < times; ++i) {
            context().get<Dialogs>().showDialog(make<Note>());
            step();
            Ref(manager().currentDialog())->closeDialog();
            step();
        }
    };
    // Two rounds first let anything that is created once and kept come into being, so the baseline
    // does not mistake it for growth.
    openAndClose(2);
    const auto before = Counted::liveCountByClass();
    openAndClose(1000);
    EXPECT_EQ(Counted::liveCountByClass(), before);
}

class AlertTest : public DialogFixture {
protected:
    AlertTest() { configure(R"({"s": {"Default": {"d": {"AlertMobile": {"s": false}}}}})"); }

    void showAlert(bool hideButton = false) {
        // The callback writes to this object, so it must not run once the test is being torn down.
        AlertMobile::showMessage("text", callback([this] { ++closings; }), hideButton);
    }

    int closings = 0;
};

// Being covered logs "-AlertMobile" but leaves the counter at 0; only the button's close raises
// it. Dismissing afterwards finds no open alert and must not call back again.
TEST_F(AlertTest, CallsBackWhenItClosesButNotWhenItIsCovered) {
    showAlert();
    wait(SETTLING);
    context().get<Dialogs>().showDialog(make<Gift>());
    wait(SETTLING);
    tapInDialog();
    EXPECT_EQ(closings, 0);
    tapInDialog(AlertMobile::MAIN_BUTTON_NAME);
    AlertMobile::dismiss();
    EXPECT_EQ(closings, 1);
    EXPECT_EQ(log, "+AlertMobile-AlertMobile+Gift-Gift+AlertMobile-AlertMobile");
}

TEST_F(AlertTest, EachMessageEndsTheOneBeforeAndTheCoveredDialogReturns) {
    const auto note = make<Note>();
    context().get<Dialogs>().showDialog(note);
    wait(SETTLING);
    showAlert(true);
    wait(SETTLING);
    pressBack();
    wait(SETTLING);
    // With its button hidden, the alert does not give way to the back key either.
    EXPECT_EQ(closings, 0);

    showAlert();
    showAlert();
    wait(SETTLING);
    // The first new alert ends the one without a button and the second ends the first, which makes
    // two callbacks. What remains is Note and the last alert.
    EXPECT_EQ(closings, 2);
    EXPECT_EQ(manager().dialogsCount(), 2);
    tapInDialog(AlertMobile::MAIN_BUTTON_NAME);
    EXPECT_TRUE(note->isReady());
}

TEST_F(AlertTest, CanBeAnsweredAboveALockerAndAForcedHideCallsNothing) {
    context().one<Session>().configsReady = true;
    context().get<Dialogs>().showLoadingLocker();
    showAlert();
    wait(SETTLING);
    tapInDialog(AlertMobile::MAIN_BUTTON_NAME);
    showAlert();
    manager().hideAllDialogs(true);
    AlertMobile::dismiss();
    // Only the tapped alert calls back; the second was hidden by force, and dismissing it later
    // adds nothing.
    EXPECT_EQ(closings, 1);
}

TEST(DialogConfigTest, StatesFallBackByTheirShortestPrefixAndTakeTheServersChanges) {
    Config::instance().family(Config::POPUPS_CONFIG).setData(Json::parse(R"({"dialogManager": {"states": {
        "StartGameEES": {}, "StartGame": {"dialogs": {"Prize": {"priority": 31, "p": 2, "singleton": false}}}}}})"));
    DialogManagerConfigHelper helper;
    EXPECT_EQ(helper.getStateConfig("StartGameEES").name, "StartGameEES");
    // StartGameEES is the longer match, but the shortest prefix wins.
    EXPECT_EQ(helper.getStateConfig("StartGameEESA").name, "StartGame");
    EXPECT_EQ(helper.getStateConfig("game").name, "Default");
    // The long key wins over the short one when both are given, so 31 is read and not 2.
    EXPECT_EQ(helper.getDialogConfig("Prize", "StartGame").priority, 31);
    // A state with an entry of its own does not borrow dialogs from StartGame, so Prize has the
    // default 0.
    EXPECT_EQ(helper.getDialogConfig("Prize", "StartGameEES").priority, 0);

    helper.updateConfig(
        Json::parse(R"({"s": {"StartGame": {"l": 3, "w": "soon", "d": {"Prize": {"p": 50}}}, "New": {"l": 1}}})"));
    EXPECT_EQ(helper.getStateConfig("StartGame").maxQueueLength, 3);
    // A waiting time that is not a number reads as 0.
    EXPECT_EQ(helper.getStateConfig("StartGame").waitingTime, 0);
    EXPECT_EQ(helper.getDialogConfig("Prize", "StartGame").priority, 50);
    // The update changes only the values it names, so the loaded singleton setting survives.
    EXPECT_FALSE(helper.getDialogConfig("Prize", "StartGame").singleton);
    // The limit of 1 is not taken for New, which the loaded data did not hold.
    EXPECT_EQ(helper.getStateConfig("New").maxQueueLength, -1);
}

// An empty allowed list admits level 7, and a range includes its ends, as 0-21 does 0 and 0-9 does
// 9. Yet "5-5" does not admit 5, nor a lone "0" level 0. With both lists given, an allowed level
// overrides the forbidden range around it, as 4 does in 0-9, and a level in neither list, such as
// 10, passes.
TEST(DialogConfigTest, LevelRules) {
    const struct {
        const char* allowed;
        const char* forbidden;
        int level;
        bool expected;
    } cases[] = {
        {"", "", 7, true},     {"0-21", "", 0, true},  {"0-21", "", 22, false}, {"12, 20-25", "", 12, true},
        {"5-5", "", 5, false}, {"-5", "", 3, true},    {"0", "", 0, false},     {"", "0-9", 9, false},
        {"4", "0-9", 4, true}, {"4", "0-9", 10, true},
    };
    for (const auto& [allowed, forbidden, level, expected] : cases) {
        const auto config = make<DialogConfig>(Value::map({{"la", allowed}, {"levelsForbidden", forbidden}}));
        EXPECT_EQ(DialogManagerConfigHelper::isDialogAllowedOnLevel(config, level), expected)
            << allowed << " " << level;
    }
}

TEST(LoadingLockerTest, ViewsShareWhatTheGivenChancesLeaveAndTheLastTakesTheRest) {
    const auto config = make<LoadingLockerCustomConfig>(Json::parse(R"({"defaultList": [
        {"viewName": "a"}, {"viewName": "never", "probabilityOfShow": 0}, {"viewName": "never", "probabilityOfShow": 0},
        {"viewName": "b"}, {"viewName": "c", "probabilityOfShow": 17}]})"));
    std::map<std::string, int> draws;
    for (int draw = 0; draw < 100; ++draw) {
        ++draws[LoadingLockerCustomConfig::viewForDraw(config->defaultList, draw)];
    }
    // The chance of 17 leaves 83 for a and b, which is 41 each after rounding down. Draws 0 to 40
    // give a, 41 to 81 give b, and 82 to 98 give c, which as the last view also takes draw 99 and
    // so reaches 18. A view with chance 0 is never drawn, so it has no key in the map.
    EXPECT_EQ(draws, (std::map<std::string, int>{{"a", 41}, {"b", 41}, {"c", 18}}));
    EXPECT_EQ(config->getHintView(), "");
}

} // namespace

} // namespace skyrowan
