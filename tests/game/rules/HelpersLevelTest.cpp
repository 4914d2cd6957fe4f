/*
 * Plays real levels to check the helper dragons: how they are introduced, charged, fired, sold,
 * upgraded and saved. Most tests enter a level through the fixture, take a slot from the panel,
 * change its goal by hand and announce the change on the bus, then read the shown charge or wait
 * for the action to finish. An action has a life of its own: a request makes it ready, and it
 * finishes only once the field is quiet. The last tests run the game apart, some of them twice
 * over one save folder, so that the second run sees only what the first one saved.
 */
#include "engine/core/Json.h"
#include "engine/display/DisplayObject.h"
#include "foundation/config/Config.h"
#include "game/animation/bones/SkeletalAnimation.h"
#include "game/board/GameStates.h"
#include "game/board/TurnState.h"
#include "game/field/blockers/GlassMobile.h"
#include "game/field/match/FieldMobile.h"
#include "game/level/dialogs/GameTasksDialog.h"
#include "game/level/hud/GameHelpersPanel.h"
#include "game/level/hud/helpers/GameHelpersSlot.h"
#include "game/player/AppUserModel.h"
#include "game/player/Ledger.h"
#include "game/player/SaveFixture.h"
#include "game/player/helpers/GameHelperUpgradesConfig.h"
#include "game/player/helpers/GameHelpersManager.h"
#include "game/player/helpers/GameHelpersUpgradeConfigWrapper.h"
#include "game/records/levels/TaskConditionModel.h"
#include "game/rules/farm/HelperUnlockPopup.h"
#include "game/rules/farm/HelperUnlockPreviewController.h"
#include "game/rules/helpers/GameHelperActions.h"
#include "game/rules/helpers/GameHelperActionsConfig.h"
#include "game/rules/helpers/GameHelperUpgradeManager.h"
#include "game/session/Context.h"
#include "game/session/GameEvents.h"
#include "game/shell/Main.h"
#include "game/shell/states/StateView.h"
#include "game/shell/views/TooltipProperties.h"
#include "game/shop/Shop.h"
#include "game/ui/dialogs/Dialogs.h"
#include "game/ui/panels/StatePanels.h"
#include "game/ui/tooltips/TooltipManager.h"
#include "game/ui/views/DialogView.h"
#include "game/ui/views/UIElement.h"
#include "playtest/bots/Bot.h"
#include "playtest/driver/TemporaryFolder.h"
#include "support/Harness.h"

#include <cstdlib>

namespace skyrowan {
namespace {

// Renders on a screen of fixed size, since some tests compare the bounds of views and others can
// save pictures. Nothing is booted in advance: each test chooses its own level to launch.
class HelpersLevelTest : public HarnessTest {
protected:
    HelpersLevelTest() : HarnessTest({.boot = Boot::Nothing, .render = true, .host = {.width = 720, .height = 1280}}) {}

    // The panel is looked up anew on each call, so it belongs to the state on screen at that
    // moment. Call it only after a level has been entered.
    Ref<GameHelpersPanel> helpers() {
        return as<GameHelpersPanel>(find<StateView>()->panels()->getPanelController("GameHelpersPanel"));
    }
    // Gives null when no slot has the id, so callers assert the result before they use it.
    Ref<GameHelpersSlot> slotOf(int id) {
        for (const auto& slot : helpers()->slots()) {
            if (slot->id() == id) {
                return slot;
            }
        }
        return nullptr;
    }
    /// The tooltip of a dragon's slot, which tells why she rests frozen.
    std::string restingHintOf(int id) {
        const auto slot = helpers()->view()->getDisplayByName(GameHelpersPanel::SLOT_PATH + std::to_string(id) +
                                                              ".touchableContainer");
        const TooltipProperties* hint = context().one<TooltipManager>().getTooltipPropertiesByTarget(slot.get());
        // A slot without a tooltip gives an empty string, which is what a dragon that is not
        // resting should answer.
        return hint ? hint->msg : std::string();
    }
    // Pictures are written only when the variable HELPERS_SHOTS names a folder. In an ordinary run
    // this does nothing, so no test may rely on it.
    void shoot(const char* name) {
        if (const char* folder = std::getenv("HELPERS_SHOTS")) {
            savePicture(std::string(folder) + "/" + name + ".png");
        }
    }
    // Starts level 3, greets the orange dragon and reads the tutorial's word on the glass, and then on her.
    void enterLevelThree() {
        launchIntoLevel(3);
        wait(4);
        tap("interactiveLayer.buttonMain");
        wait(2);
        // Level 3 has two messages to read, the glass first and the dragon second. The pause after
        // each tap gives the next one time to appear.
        for (int step = 0; step < 2; ++step) {
            tap("interactiveLayer.buttonNext");
            wait(1);
        }
    }
    // Starts the level, greets a new dragon if one is introduced, and reads the tutorial's words to their end.
    void enterPastTheWelcome(int level) {
        launchIntoLevel(level);
        wait(4);
        // Only some levels introduce a dragon. The popup is checked first so that the tap does not
        // go to a button of something else.
        if (as<HelperUnlockPopup>(context().get<Dialogs>().currentDialog())) {
            tap("interactiveLayer.buttonMain");
        }
        wait(2);
        // The number of messages differs between levels, so the loop goes on until the button is
        // gone. The wait comes before the next look, or a message still on its way would end the
        // loop early.
        while (find("interactiveLayer.buttonNext")) {
            tap("interactiveLayer.buttonNext");
            wait(1);
        }
    }
};

TEST_F(HelpersLevelTest, LevelThreeIntroducesAndChargesTheOrangeDragon) {
    launchIntoLevel(3);
    wait(4);
    shoot("popup");
    ASSERT_TRUE(as<HelperUnlockPopup>(context().get<Dialogs>().currentDialog()));
    tap("interactiveLayer.buttonMain");
    wait(2);
    shoot("level");
    const auto orange = slotOf(0);
    ASSERT_TRUE(orange);
    ASSERT_TRUE(orange->taskCondition());
    // The total is the full goal, not what is left of it: with 2 of 8 already given, the ring
    // shows 2 / 8 = 0.25.
    EXPECT_EQ(orange->totalCount(), 8);
    // The level's start charge of 2 shows at once.
    EXPECT_NEAR(orange->shownCharge(), 0.25, 0.01);
    EXPECT_EQ(restingHintOf(0), "") << "she charges here, and does not rest";
    // A dragon that is not unlocked yet still has a slot object, which only reports itself as not
    // available.
    EXPECT_TRUE(slotOf(4)->notAvailable());
}

TEST_F(HelpersLevelTest, TheNewFriendFollowsTheGoalsBannerWithoutAFrameOfNeither) {
    launchIntoLevel(3);
    const auto current = [] { return context().get<Dialogs>().currentDialog(); };
    // Counting starts once the goals banner is fully there, so frames before the first dialog are
    // not taken for a gap.
    ASSERT_TRUE(waitUntil([&] { return as<GameTasksDialog>(current()) && current()->isReady(); }, 10));
    const Rectangle screen{0, 0, 1.0 * stage().stageWidth(), 1.0 * stage().stageHeight()};
    std::vector<int> emptyFrames;
    // Advances one frame at a time, since a longer wait could step over a single empty frame. The
    // limit of 600 turns a popup that never comes into a failure instead of an endless loop.
    for (int frame = 0; !(as<HelperUnlockPopup>(current()) && current()->isReady()); ++frame) {
        ASSERT_LT(frame, 600) << "the new friend never came";
        step();
        const DialogMobile* shown = current();
        const DisplayObject* view = shown ? shown->view() : nullptr;
        // Being the current dialog is not enough: its view must be on the stage and must touch the
        // screen. A banner that has already slid out while the popup has not yet entered counts as
        // an empty frame.
        if (!view || !view->stage() || !view->getBounds(nullptr).intersects(screen)) {
            emptyFrames.push_back(frame);
        }
    }
    EXPECT_THAT(emptyFrames, testing::IsEmpty());
}

TEST_F(HelpersLevelTest, AnOwnedDragonThatTheLevelDoesNotChargeSaysWhySheRests) {
    enterPastTheWelcome(5);
    EXPECT_EQ(restingHintOf(0), "helper_resting_hint");
}

TEST_F(HelpersLevelTest, OnlyUnlockedDragonsAreShownTheChargingOneInTheLargePlace) {
    launchIntoLevel(3);
    wait(4);
    tap("interactiveLayer.buttonMain");
    wait(2);
    const DialogView& view = *helpers()->view();
    // Both bounds are measured in the panel view's own coordinates, so they can be compared
    // directly with the x and y of the slot elements.
    const Rectangle place = view.getDisplayByName("places.slot0")->getBounds(&view);
    // The unit is the width that stands for scale 1. A slot's scale is the width of its place
    // divided by this.
    const double unit = view.getDisplayByName("places.unit")->getBounds(&view).width;
    for (const int id : {0, 4, 5, 2, 3, 6}) {
        const std::string suffix = std::to_string(id);
        // A slot is drawn in three layers: the slot itself and the decorations below and above it.
        // They are separate elements, so each must be hidden, moved and scaled alike or the
        // picture falls apart.
        for (const std::string root :
             {GameHelpersPanel::SLOT_PATH, GameHelpersPanel::BOTTOM_SLOT_PATH, GameHelpersPanel::TOP_SLOT_PATH}) {
            const Ref<DisplayObject> element = view.getDisplayByName(root + suffix);
            ASSERT_TRUE(element) << root << suffix;
            EXPECT_EQ(element->visible(), id == 0) << root << suffix;
            if (id == 0) {
                EXPECT_EQ(element->x(), place.x);
                EXPECT_EQ(element->y(), place.y);
                EXPECT_NEAR(element->scaleX(), place.width / unit, 1e-9);
                EXPECT_GT(element->scaleX(), 1.2) << "the level's helper stands out";
            }
        }
    }
}

TEST_F(HelpersLevelTest, AChargedDragonBreaksTwoGlassTilesOnATap) {
    enterLevelThree();
    // Counts the cells that still hold glass, so a tile counts once however it is built.
    const auto countGlass = [] {
        int count = 0;
        for (const GridPoint cell : context().level().field->glasses.points()) {
            count += context().level().field->glasses[cell] ? 1 : 0;
        }
        return count;
    };
    const int glassBefore = countGlass();
    int finished = 0;
    Scope scope;
    // Only the finish of helper 0 is counted, so another dragon's action could not make the test
    // pass.
    scope.listen(context().bus(), GameEvents::HELPER_ACTION_FINISH,
                 callback([&finished](const Value& helper) { finished += helper["id"].toInt() == 0; }));
    const auto orange = slotOf(0);
    // The goal is met by hand instead of by matching chips. The change is then sent over the bus,
    // as the condition's new count has to reach the slot before the charge is read.
    orange->taskCondition()->fulfil();
    context().bus().dispatch(GameEvents::TASK_CONDITION_CHANGED, Value::map({{"condition", orange->taskCondition()}}));
    EXPECT_GT(orange->shownCharge(), 0.99);
    tap("helpers.helperSlot_0.touchableContainer");
    // The tap only makes the action ready. It stays so during the flight and the beams, and is
    // cleared by the time the field is ready for a turn again.
    EXPECT_TRUE(GameHelperActions::ready());
    wait(1.5);
    shoot("cast");

    wait(0.6);
    shoot("beams");
    wait(1);
    // The glass is counted only after the field has come to rest, because tiles may still be
    // breaking before that.
    EXPECT_TRUE(waitUntil([] { return TurnState::ofLevel().state() == GameStates::READY_FOR_TURN; }));
    shoot("after");
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(GameHelperActions::ready());
    // The count may fall by more than two, since chips that drop afterwards can break further
    // glass.
    EXPECT_LE(countGlass(), glassBefore - 2);
    // It charges again from its default goal.
    EXPECT_EQ(orange->taskCondition()->count(), 8);
}

TEST_F(HelpersLevelTest, EachRechargeIsMeasuredFromTheGoalItStartsFrom) {
    // Level 61 charges the violet dragon first with 6 of her chips; after each action she wants her own 14.
    enterPastTheWelcome(61);
    const auto violet = slotOf(2);
    ASSERT_TRUE(violet && violet->taskCondition());
    EXPECT_EQ(violet->totalCount(), 6);
    // The count is what is still to be collected, so a smaller number means a fuller ring, and 0
    // means charged.
    const auto report = [&violet](int count) {
        violet->taskCondition()->setCount(count);
        context().bus().dispatch(GameEvents::TASK_CONDITION_CHANGED,
                                 Value::map({{"condition", violet->taskCondition()}}));
    };
    // Three of 6 left gives (6 - 3) / 6 = 0.5.
    report(3);
    EXPECT_NEAR(violet->shownCharge(), 0.5, 0.01);
    report(0);
    tap("helpers.helperSlot_2.touchableContainer");
    ASSERT_TRUE(violet->activated());
    // The new goal and the quiet field are awaited together, since either may come first and the
    // checks below need both.
    ASSERT_TRUE(waitUntil([&violet] {
        return violet->taskCondition()->count() == 14 && TurnState::ofLevel().state() == GameStates::READY_FOR_TURN;
    }));
    EXPECT_EQ(violet->totalCount(), 14);
    EXPECT_EQ(violet->shownCharge(), 0);
    // Now 7 of 14 are left, which gives (14 - 7) / 14 = 0.5. Measured against the first goal of 6,
    // the same 7 would show no charge at all.
    report(7);
    wait(1);
    shoot("recharge");
    EXPECT_NEAR(violet->shownCharge(), 0.5, 0.01) << "half her chips fill half the ring";
    report(0);
    EXPECT_GT(violet->shownCharge(), 0.99);
}

TEST_F(HelpersLevelTest, ADragonBoughtForTheLevelIsPaidOnceAndChargedAtOnce) {
    // Level 61 charges the violet dragon; the orange one is offered.
    enterPastTheWelcome(61);
    // Gives enough money for the purchase. The balance check below counts from exactly 1000, so
    // the player must own no soft currency before this.
    context().get<Ledger>().settle(Ledger::SOFT, 1000, "test");
    const int price = context().get<Shop>().getSoftItemPrice(0);
    // With a price of 0 the payment check would pass even if nothing were ever paid.
    ASSERT_GT(price, 0);
    ASSERT_TRUE(helpers()->view()->getDisplayByName("helpers.helperSlot_0.priceContainer")->visible());
    int unlocked = 0;
    Scope scope;
    // Counts unlocks of helper 0, so that a purchase announced twice would show as 2.
    scope.listen(context().bus(), GameEvents::GAME_HELPER_UNLOKED,
                 callback([&unlocked](const Value& helper) { unlocked += helper["id"].toInt() == 0; }));
    shoot("offered");
    tap("helpers.helperSlot_0.touchableContainer");
    wait(1);
    shoot("bought");
    EXPECT_EQ(unlocked, 1);
    EXPECT_EQ(Main::userModel()->softCurrency(), 1000 - price);
    const auto orange = slotOf(0);
    ASSERT_TRUE(orange && orange->taskCondition());
    // No chip was collected for this dragon: the full ring comes with the purchase.
    EXPECT_GT(orange->shownCharge(), 0.99);
    EXPECT_FALSE(helpers()->view()->getDisplayByName("helpers.helperSlot_0.priceContainer")->visible());
}

TEST_F(HelpersLevelTest, ARequestOnAMovingFieldStartsWhenTheFieldIsNextQuiet) {
    launchIntoLevel(3);
    wait(4);
    tap("interactiveLayer.buttonMain");
    wait(2);
    int finished = 0;
    Scope scope;
    scope.listen(context().bus(), GameEvents::HELPER_ACTION_FINISH, callback([&finished] { ++finished; }));
    // The field is put in motion before the request, so the action cannot start at once and has to
    // wait.
    TurnState::ofLevel().setState(GameStates::FALLING);
    context().bus().dispatch(GameEvents::HELPER_ACTION, Value::map({{"id", 0}}));
    EXPECT_TRUE(GameHelperActions::ready());
    // Time alone must not start the action: it stays pending for as long as the field is falling.
    wait(3);
    EXPECT_EQ(finished, 0);
    TurnState::ofLevel().setState(GameStates::READY_FOR_TURN);
    wait(4);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(GameHelperActions::ready());
}

TEST_F(HelpersLevelTest, AFiredDragonThatWaitsForAQuietFieldIsSadOnlyOnceItHasActed) {
    enterLevelThree();
    int finished = 0;
    Scope scope;
    scope.listen(context().bus(), GameEvents::HELPER_ACTION_FINISH, callback([&finished] { ++finished; }));
    const auto orange = slotOf(0);
    orange->taskCondition()->fulfil();
    context().bus().dispatch(GameEvents::TASK_CONDITION_CHANGED, Value::map({{"condition", orange->taskCondition()}}));
    const auto& dragon =
        *as<SkeletalAnimation>(helpers()->view()->getElementByName("helpers.helperSlot_0.animContainer")->animation());
    // Leaves the ready state and enters it again, so that the end of a turn is announced anew.
    // Setting the ready state while it already holds might announce nothing.
    const auto turnOver = [] {
        TurnState::ofLevel().setState(GameStates::FALLING);
        TurnState::ofLevel().setState(GameStates::READY_FOR_TURN);
    };

    // A chip still on its way: the turn is ready, the field is not quiet.
    TurnState::ofLevel().setActiveBallsCount(1);
    tap("helpers.helperSlot_0.touchableContainer");
    turnOver();
    // The turn has ended but a chip is still active, so the action must not have run, and the
    // dragon must not look spent yet.
    wait(3);
    EXPECT_EQ(finished, 0);
    EXPECT_EQ(dragon.playingAnimationName(), "idle") << "its action still to come, the dragon is at work";

    // Clearing the count is followed by another end of turn, which gives the waiting action its
    // next chance to start.
    TurnState::ofLevel().setActiveBallsCount(0);
    turnOver();
    EXPECT_TRUE(
        waitUntil([&finished] { return finished == 1 && TurnState::ofLevel().state() == GameStates::READY_FOR_TURN; }));
    // The action's end and the change of animation do not fall in the same frame, so the dragon
    // gets time to settle.
    wait(2);
    EXPECT_EQ(dragon.playingAnimationName(), "sad") << "spent, it waits for its next charge";
}

TEST_F(HelpersLevelTest, ASlotWithoutAFullChargeIsChargedOnlyWhenNothingIsLeft) {
    launchIntoLevel(3);
    wait(4);
    tap("interactiveLayer.buttonMain");
    wait(2);
    // A view and slot made for this test alone, apart from the panel's own, so the level cannot
    // change their goal meanwhile.
    const auto view = make<DialogView>(DialogView::configOf("HelpersPanelIngame"));
    const auto slot = make<GameHelpersSlot>(view.get(), "helpers.helperSlot_2", "decorationsBottom.helperSlot_2",
                                            "decorationsTop.helperSlot_2", 2);
    slot->setStartState();
    // The goal starts with nothing left to collect, so the slot's total becomes 0 and there is no
    // share to work out. What is left then decides: 0 left shows full, and 5 left, set further
    // down, shows empty.
    const auto condition = make<TaskConditionModel>(1, "b6", 0, 2);
    slot->setTaskCondition(condition);
    EXPECT_EQ(slot->totalCount(), 0);
    EXPECT_GT(slot->shownCharge(), 0.99);
    condition->setCount(5);
    slot->setTaskCondition(condition);
    EXPECT_EQ(slot->shownCharge(), 0);
    // No panel owns this slot, so the test has to dispose of it itself.
    slot->dispose();
}

TEST_F(HelpersLevelTest, APreviewWithoutAViewLetsThePanelsStartAtOnce) {
    // Stops before the level is entered, because the display settings must be replaced before the
    // level asks for its preview.
    launchAtLevel(3);
    // The unlock preview of level 3 names a helper that has no popup.
    Config::instance()
        .getConfigById(Config::DISPLAY_CONFIG)
        .set("HelperUnlockPopup", Json::parse(R"({"showData": [{"levelId": 3, "helperId": 1}]})"));
    enterLevel(3);
    // Makes sure that the replaced settings are in force. Otherwise the missing popup below would
    // prove nothing.
    ASSERT_EQ(HelperUnlockPreviewController::helperIdForShowUnlockPreview(), 1);
    wait(6);
    EXPECT_FALSE(as<HelperUnlockPopup>(context().get<Dialogs>().currentDialog()));
    const auto orange = slotOf(0);
    ASSERT_TRUE(orange);
    EXPECT_TRUE(orange->taskCondition()) << "the helpers panel waits for a popup that never comes";
}

TEST_F(HelpersLevelTest, BothUnlockTablesNameTheSameLevelForEachHelper) {
    launchAtLevel(3);
    const auto& actions = GameHelperActions::actionsConfig();
    const auto& tables = context().one<GameHelpersUpgradeConfigWrapper>();
    ASSERT_TRUE(actions);
    // An empty list would let the loop below pass without comparing anything.
    ASSERT_FALSE(actions->actionsByHelper.empty());
    for (const auto& helper : actions->actionsByHelper) {
        const auto table = tables.getHelperUpgradesConfig(helper->id);
        ASSERT_TRUE(table) << "helper " << helper->id;
        EXPECT_EQ(table->unlockLul, GameHelperActions::getHelperUnloclLvlById(helper->id)) << "helper " << helper->id;
    }
    // The tables are compared in the other direction too, which finds a helper that has upgrades
    // but no entry among the actions.
    for (const auto& table : tables.helpersUpgrades()) {
        const int id = GameHelpersUpgradeConfigWrapper::convertExtendedIdToId(table->helperExtendedId);
        EXPECT_EQ(GameHelperActions::getHelperUnloclLvlById(id), table->unlockLul) << table->helperExtendedId;
    }
}

TEST(HelpersOnSale, OnlyALevelThatChargesAHelperSellsOne) {
    // Level 20 has no helper goal, so a dragon bought there would never be charged; level 61 charges the violet one.
    for (const auto& [level, sells] : {std::pair{20, false}, std::pair{61, true}}) {
        // Each level gets a game of its own, so a dragon unlocked in one cannot change what the
        // other offers. Only the returned value comes back from it.
        const Value priced = Harness::runApart({.boot = Boot::Nothing}, [level = level](Harness& game) {
            game.launchIntoLevel(level);
            game.wait(4);
            if (as<HelperUnlockPopup>(context().get<Dialogs>().currentDialog())) {
                game.tap("interactiveLayer.buttonMain");
            }
            game.wait(2);
            const auto panel =
                as<GameHelpersPanel>(game.find<StateView>()->panels()->getPanelController("GameHelpersPanel"));
            const Ref<DisplayObject> price = panel->view()->getDisplayByName("helpers.helperSlot_0.priceContainer");
            // A price container that is absent counts as not for sale, just like a hidden one.
            return Value(price && price->visible());
        });
        EXPECT_EQ(priced.toBool(), sells) << "level " << level;
    }
}

TEST(HelpersRelaunch, WinningLevelThreeOwnsTheOrangeDragonAlsoAfterARelaunch) {
    const TemporaryFolder folder;
    // Both runs use these options and so the same save folder. That folder is the only link
    // between them.
    const DriverOptions options{.boot = Boot::Nothing, .host = {.saveFolder = folder.path()}};
    const Value first = Harness::runApart(options, [](Harness& game) {
        game.launchIntoLevel(3);
        game.wait(4);
        int actions = 0;
        Scope scope;
        scope.listen(context().bus(), GameEvents::HELPER_ACTION, callback([&actions] { ++actions; }));
        // Read before the level is played, to show that the dragon comes from the win and not from
        // entering the level.
        const bool ownedBefore = context().one<GameHelpersManager>().getHelperById(0) != nullptr;
        Bot bot(game, Bot::Style::Goal, 3);
        const Bot::Outcome outcome = bot.playLevel();
        game.wait(2);
        return Value::map({{"ownedBefore", ownedBefore},
                           {"won", outcome == Bot::Outcome::Won},
                           {"firedHelper", actions > 0},
                           {"owned", context().one<GameHelpersManager>().getHelperById(0) != nullptr}});
    });
    EXPECT_THAT(first, IsJson(R"({"ownedBefore": false, "won": true, "firedHelper": true, "owned": true})"));
    const Value second = Harness::runApart(options, [](Harness& game) {
        game.launchAtLevel(4);
        const auto helper = context().one<GameHelpersManager>().getHelperById(0);
        // A missing helper gives skill 0, which cannot be mistaken for the expected 1.
        return Value::map({{"owned", helper != nullptr}, {"skill", helper ? helper->helperSkillLevel : 0}});
    });
    EXPECT_THAT(second, IsJson(R"({"owned": true, "skill": 1})"));
}

TEST(HelpersRelaunch, AnUpgradeIsPaidOnceAndKeptAcrossARelaunch) {
    const TemporaryFolder folder;
    const DriverOptions options{.boot = Boot::Nothing, .host = {.saveFolder = folder.path()}};
    // Both runs describe the dragon with the same function, so their results can be compared field
    // by field. The value -1 marks a dragon that is not owned.
    const auto ownOrange = [] {
        const auto helper = context().one<GameHelpersManager>().getHelperById(0);
        return Value::map({{"id", helper ? helper->id : -1},
                           {"extendedId", helper ? helper->extendedId : ""},
                           {"itemLevel", helper ? helper->itemLevel : -1},
                           {"skill", helper ? helper->helperSkillLevel : -1},
                           {"soft", Main::userModel()->softCurrency()}});
    };
    const Value first = Harness::runApart(options, [&ownOrange](Harness& game) {
        game.launchAtLevel(5);
        context().one<GameHelperUpgradeManager>().unlockHelper(0);
        context().get<Ledger>().settle(Ledger::SOFT, 1000, "test");
        // Step 1 (100) belongs to skill 1; step 2 (150) is the first of skill 2.
        bool bought = false;
        // The answer may come later through the callback, which writes to a local variable. The
        // wait below must therefore stay before the end of this function.
        context().one<GameHelperUpgradeManager>().upgradeHelperItemToLvlUp(
            0, callback([&bought](bool done) { bought = done; }));
        game.wait(1);
        Value owned = ownOrange();
        owned.set("bought", bought);
        return owned;
    });
    // Both steps are paid in one purchase: 1000 - 100 - 150 = 750. A second payment, or a lost
    // first one, would change the rest.
    EXPECT_THAT(first, IsJson(R"({"id": 0, "extendedId": "p0", "itemLevel": 2, "skill": 2, "soft": 750,
                                  "bought": true})"));
    const Value second = Harness::runApart(options, [&ownOrange](Harness& game) {
        game.launchAtLevel(5);
        return ownOrange();
    });
    EXPECT_THAT(second, IsJson(R"({"id": 0, "extendedId": "p0", "itemLevel": 2, "skill": 2, "soft": 750})"));
}

} // namespace
} // namespace skyrowan
