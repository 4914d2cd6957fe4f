/*
 * Drives the settings, the quit dialog, the lives counter and the balance panel by taps and bus
 * events, then reads back the switches and the visible texts. The HudTest fixture enters a level
 * and waits before each test body, so a body can tap the settings button at once. The last test
 * does without the fixture: it runs the game twice over one save folder and passes its findings
 * out as Value lists, which are compared as JSON text.
 */
#include "engine/core/Json.h"
#include "engine/display/Button.h"
#include "engine/display/text/TextField.h"
#include "game/bank/dialogs/QuitGamePopup.h"
#include "game/map/hud/LivesInfoPanel.h"
#include "game/player/AppUserModel.h"
#include "game/player/Ledger.h"
#include "game/session/Context.h"
#include "game/session/GameEvents.h"
#include "game/shell/Main.h"
#include "game/shell/SettingsConfig.h"
#include "game/shell/states/StateView.h"
#include "game/shell/storage/ApplicationDataManager.h"
#include "game/shop/panels/BalanceInfoLayerSwitcher.h"
#include "game/shop/panels/BalanceInfoPanel.h"
#include "game/ui/dialogs/Dialogs.h"
#include "game/ui/panels/StatePanels.h"
#include "game/ui/views/DialogView.h"
#include "support/Harness.h"

namespace skyrowan {
namespace {

class HudTest : public HarnessTest {
protected:
    // Level 3 introduces a helper, whose popup would stand in the way.
    HudTest() : HarnessTest({.boot = Boot::Nothing}) {
        // A level without a tutorial step or a helper's introduction, which would hide the settings button.
        launchIntoLevel(6);
        wait(4);
    }
};

TEST_F(HudTest, ASwitchFlipsOnceAtATapOrASwipeTowardsItsOtherSide) {
    tap("settingBtn");
    wait(1);
    tap("btnSoundOn");
    EXPECT_FALSE(SettingsConfig::Sound());
    // The button changes its name with its state, so the way back is a tap on the other name.
    tap("btnSoundOff");
    EXPECT_TRUE(SettingsConfig::Sound());

    // The bounds are taken once, so both drags start from the same point. The first goes four knob
    // widths to the left and leaves the music on; the second goes one width to the right and
    // switches it off.
    const Rectangle knob = find("btnMusicOn")->getBounds(nullptr);
    drag(knob.center(), knob.center() + Point{-4 * knob.width, 0});
    EXPECT_TRUE(SettingsConfig::Music());
    drag(knob.center(), knob.center() + Point{knob.width, 0});
    EXPECT_FALSE(SettingsConfig::Music());
    EXPECT_TRUE(find("btnMusicOff"));
}

TEST_F(HudTest, InALevelTheSettingsOfferTheWayOut) {
    int exits = 0;
    // With the earlier listeners gone, the tap is only counted here and none of them acts on the
    // exit.
    context().bus().removeEventListeners(GameEvents::EXIT_GAME);
    context().bus().addEventListener(GameEvents::EXIT_GAME, callback([&] { ++exits; }));
    tap("settingBtn");
    wait(1);
    EXPECT_FALSE(find("notifButtonContainer"));
    tap("btnLobbyExitGame");
    EXPECT_EQ(exits, 1);
}

TEST_F(HudTest, OnlyYesQuitsTheGame) {
    // The order matters: "buttonNo" comes first, and the check at the top of the second round
    // shows that it did not quit.
    for (const std::string answer : {"buttonNo", "buttonYes"}) {
        EXPECT_FALSE(host().isExiting());
        context().get<Dialogs>().showDialog(make<QuitGamePopup>());
        wait(1);
        tap(answer);
        wait(1);
    }
    EXPECT_TRUE(host().isExiting());
}

TEST_F(HudTest, TheLivesShowTheirCountdownUntilTheyAreFull) {
    const auto lives = make<LivesInfoPanel>();
    lives->setViewName("LivesInfoPanel");
    lives->initView();
    lives->activate();
    // Joins the visible texts, each followed by a space, and adds "+" while the button is visible.
    // Four lives with the timer at 12:34 give "4 12:34 +"; at five the timer text and the button
    // are gone, which leaves "5 Full " with its trailing space.
    const auto shown = [&] {
        std::string texts;
        for (const char* path : {"icon.countTF", "info", "infoAlter"}) {
            const auto field = lives->view()->getTextFieldByName(path);
            texts += field->visible() ? field->text() + " " : "";
        }
        return texts + (lives->view()->getDisplayByName("buttonMain")->visible() ? "+" : "");
    };
    EventDispatcher& bus = context().bus();
    bus.dispatch(GameEvents::LIVES_COUNT_CHANGED, 4);
    bus.dispatch(GameEvents::LIVES_TIMER_UPDATE, "12:34");
    EXPECT_EQ(shown(), "4 12:34 +");
    bus.dispatch(GameEvents::LIVES_COUNT_CHANGED, 5);
    EXPECT_EQ(shown(), "5 Full ");
}

TEST_F(HudTest, ALiftedBalanceFollowsTheCoinsWithoutItsButton) {
    const auto switcher = BalanceInfoLayerSwitcher::of<BalanceInfoPanel>();
    switcher->prepareBalancePanel();
    // Prepared a second time on purpose: the single removal below must still take the view off the
    // stage.
    switcher->prepareBalancePanel();
    context().get<Ledger>().settle(Ledger::COINS, 1250, "test");
    // Holding the view lets the last check ask for its stage after the panel is removed.
    const auto view = find<DialogView>();
    EXPECT_EQ(view->getTextFieldByName("info")->text(), "1250");
    EXPECT_FALSE(view->getDisplayByName("buttonMain")->visible());
    switcher->removeBalancePanel();
    EXPECT_FALSE(view->stage());
}

TEST(SettingsRelaunchTest, SoundAndMusicSwitchedOffOnTheMapStayOffAfterARelaunchAndNotificationsStayAsStored) {
    const TemporaryFolder folder;
    // Both runs use these options and so the same save folder, which is how the second sees what
    // the first stored. The folder has to outlive both.
    const DriverOptions options{.boot = Boot::Nothing, .host = {.saveFolder = folder.path()}};
    const Value notifications = Harness::runApart(options, [](Harness& game) {
        game.launchAtLevel(7);
        game.wait(2);
        context().get<Dialogs>().hideAllDialogs(true);
        game.wait(1);
        game.tap(Search(game.find<StateView>()->panels()->getPanelView("SettingsPanel")).topmost<Button>());
        game.wait(1);
        game.tap("btnSoundOn");
        game.tap("btnMusicOn");
        // The notifications switch shows the stored push setting, which no touch changes.
        const auto shown = [&game] {
            return Value::list({bool(game.find("notifButtonContainer.btnNotifOn")),
                                bool(game.find("notifButtonContainer.btnNotifOff"))});
        };
        // Each list holds whether the On button and the Off button are found. Taken before and
        // after the tap, both must read [true,false].
        const Value before = shown();
        game.tap("btnNotifOn");
        return Value::list({before, shown(), ApplicationDataManager::pushEnabledSetting()});
    });
    // Nothing is tapped in this run, so sound and music being off must come from what the first
    // run left behind.
    const Value switches = Harness::runApart(options, [](Harness& game) {
        game.launchAtLevel(7);
        return Value::list(
            {SettingsConfig::Sound(), SettingsConfig::Music(), ApplicationDataManager::pushEnabledSetting()});
    });
    EXPECT_EQ(Json::write(notifications), "[[true,false],[true,false],true]");
    EXPECT_EQ(Json::write(switches), "[false,false,true]");
}

} // namespace
} // namespace skyrowan
