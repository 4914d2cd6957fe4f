/*
 * Plays the farm screen of the running game with taps, drags and bus events, then checks what its
 * zones, dialogs, balances and item levels show. Tests that need the usual start call openFarm(),
 * which goes from the launch over the map to a zone; the others take these steps themselves,
 * because they run games of their own or have to act before the farm is entered. Results arrive
 * over time, so checks follow a fixed wait or an await on a condition, and a check on a running
 * animation has to come shortly after the tap that starts it. The static helpers look their object
 * up at each call, so a test that follows one object across a change holds a Ref to it.
 */
#include "engine/display/Button.h"
#include "engine/display/Image.h"
#include "game/animation/bones/IBoneAnimation.h"
#include "game/bank/dialogs/InfoSoftCurrencyDialogMobile.h"
#include "game/farm/dialogs/HelperTooltipViews.h"
#include "game/farm/dialogs/HelperUpgradeDialogMobile.h"
#include "game/farm/dialogs/ProgressBarController.h"
#include "game/farm/map/FarmGraphicsManager.h"
#include "game/farm/map/FarmScrollView.h"
#include "game/farm/map/FarmStateView.h"
#include "game/farm/zones/FarmHelperController.h"
#include "game/farm/zones/FarmZoneView.h"
#include "game/farm/zones/FarmZoneViewContainer.h"
#include "game/player/Ledger.h"
#include "game/player/helpers/GameHelperData.h"
#include "game/player/helpers/GameHelpersManager.h"
#include "game/rules/farm/FarmEvents.h"
#include "game/rules/farm/FarmManager.h"
#include "game/server/Server.h"
#include "game/server/SoftCurrencyManager.h"
#include "game/session/Context.h"
#include "game/session/GameEvents.h"
#include "game/shell/DisplayManager.h"
#include "game/shell/Main.h"
#include "game/shell/MobileRoot.h"
#include "game/tutorial/TutorialMobile.h"
#include "game/ui/dialogs/DialogManager.h"
#include "game/ui/dialogs/Dialogs.h"
#include "game/ui/views/DialogView.h"
#include "game/ui/widgets/ImageTemplate.h"
#include "playtest/bots/Bot.h"
#include "playtest/bots/FarmVisit.h"
#include "playtest/driver/TemporaryFolder.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

namespace skyrowan {
namespace {

/// The helper that the farm opens on after the launch: the last of the three that level 70 has unlocked.
constexpr int OPENED_HELPER = 2;
/// The first step of every helper costs less than this.
constexpr double FIRST_PRICE = 120;

/// The real game with the farm's variant, launched onto the map past the first three helpers.
class FarmScreenTest : public HarnessTest {
protected:
    // With nothing booted by the fixture, a test launches the game itself through
    // FarmVisit::launch. That leaves room to start a tutorial or add listeners between the launch
    // and the entry to the farm.
    FarmScreenTest() : HarnessTest({.boot = Boot::Nothing}) {}

    // Casts whatever state view is current at the moment of the call, so it gives the farm only
    // between entering and leaving it. scroll() goes straight through the result and therefore
    // needs the farm to be open.
    static FarmStateView* farm() { return as<FarmStateView>(MobileRoot::instance().getCurrentStateView()); }
    static FarmScrollView* scroll() { return farm()->scrollView(); }
    static double soft() { return context().one<SoftCurrencyManager>().userSoftCurrencyCount(); }
    static int itemLevel(int helperId) { return context().one<GameHelpersManager>().getHelperItemLevel(helperId); }

    // Null while no such dialog exists, which tests use both as a condition to await and as proof
    // that nothing opened. Being static, it can also be called from the lambdas of runApart, which
    // capture nothing.
    static HelperUpgradeDialogMobile* upgradeDialog() {
        return context().get<Dialogs>().getDialogByClass<HelperUpgradeDialogMobile>();
    }

    /// The farm, open at the zone of the last unlocked helper.
    Ref<FarmZoneView> openFarm() {
        FarmVisit::launch(*this);
        FarmVisit::enterFromMap(*this);
        // The farm opens at this helper by itself after a plain launch. The wait after it gives
        // the entry time to settle, so that positions and states read by the tests are those of a
        // farm at rest.
        const Ref<FarmZoneView> zone = FarmVisit::awaitZone(*this, OPENED_HELPER);
        wait(2);
        return zone;
    }

    /// Counts the zones' item upgrades, each of which scrolls to its item.
    void countItemUpgrades() {
        // The listener sits on the scroll view and not on the bus, so the farm has to be open
        // before this is called. An upgrade made earlier is not counted.
        scroll()->addEventListener(FarmEvents::SCROLL_TO_ITEM, callback([this] { ++itemUpgrades; }));
    }

    // Starts at zero for every test, since the test framework builds a new fixture object for each
    // one.
    int itemUpgrades = 0;
};

// Compares two neighbours: zone 2, whose helper is owned, and zone 3, whose helper is the next to
// unlock. The same properties are read from both, so the grey state and the upgrade button must
// differ between them.
TEST_F(FarmScreenTest, TheFarmOpensOnTheLastHelpersZoneAndShowsEachZoneByWhatThePlayerOwns) {
    const Ref<FarmZoneView> owned = openFarm();
    EXPECT_TRUE(owned->backGround()->isHQ()) << "a zone on the screen shows its sharp picture";
    EXPECT_FALSE(owned->isBackgroundGrey());
    EXPECT_TRUE(owned->helperController()->upgradeButton()->visible());
    EXPECT_TRUE(owned->helperController()->indicator()->visible()) << "the balance covers the first step";
    EXPECT_TRUE(owned->hasBoss()) << "the next helper is not owned yet";
    EXPECT_FALSE(owned->isBossGrey()) << "the next helper has an upgrade table and this one is owned";

    // Helpers 0 to 2 are unlocked, so id 3 is the first one out of reach.
    const Ref<FarmZoneView> next = FarmVisit::awaitZone(*this, 3);
    EXPECT_TRUE(next->isBackgroundGrey());
    EXPECT_TRUE(next->isHelperGrey());
    EXPECT_FALSE(next->helperController()->upgradeButton()->visible());
    ASSERT_TRUE(next->helperController()->availabilityTooltip()) << "the next helper to unlock names its level";

    // The zones stack from the first at the bottom, a slot apart.
    const auto& containers = scroll()->zoneViewContainers();
    ASSERT_EQ(containers.size(), 6u);
    for (std::size_t i = 0; i < containers.size(); ++i) {
        // The front container lies at 0 and the sixth at 5 * 540 = 2700, so a greater y is further
        // down and the first helper's zone has the greatest.
        EXPECT_EQ(containers[i]->y(), 540.0 * static_cast<double>(i)) << i;
    }
    // The front container has id 6, as the dragging test checks, and this last one has id 0. Six
    // containers cannot cover seven ids, so a container has to be found by its helperId() and not
    // by arithmetic on its index.
    EXPECT_EQ(containers.back()->helperId(), 0) << "the highest zone id comes first";
}

TEST_F(FarmScreenTest, DraggingScrollsUpThroughTheZonesToTheLast) {
    openFarm();
    FarmScrollView* view = scroll();
    FarmZoneViewContainer* top = view->zoneViewContainers().front();
    const double startY = view->specificContainer()->y();
    // A container exists for each zone from the start, but its view does not, so reaching the top
    // means that the view is built and on the stage. The limit of 12 drags keeps a farm that does
    // not scroll from looping for ever; the assertion after the loop then fails.
    for (int i = 0; i < 12 && !(top->view() && top->stage()); ++i) {
        const Point middle = view->getBounds(nullptr).center();
        // The finger moves 400 down, from 200 above the middle to 200 below it. The content
        // follows it, which raises the container's y and brings higher zones into sight.
        drag(middle - Point{0, 200}, middle + Point{0, 200}, 0.2);
        wait(0.5);
    }
    EXPECT_GT(view->specificContainer()->y(), startY);
    ASSERT_TRUE(top->view() && top->stage()) << "the drags reach the top zone";
    EXPECT_EQ(top->helperId(), 6);
}

TEST_F(FarmScreenTest, AnUpgradeGrowsTheItemForSoftCurrencyAndHoldsAcrossARelaunch) {
    // Both runs get the same options and so the same save folder, which is the one thing the
    // second run can learn the purchase from. The folder object has to outlive both.
    const TemporaryFolder folder;
    const DriverOptions options{.boot = Boot::Nothing, .host = {.saveFolder = folder.path()}};
    // The run hands back a single Value, so everything seen inside is packed into a list and
    // judged outside by index. The order of the list and the indices in the expectations belong
    // together.
    const Value bought = Harness::runApart(options, [](Harness& game) {
        FarmVisit::launch(game);
        FarmVisit::enterFromMap(game);
        FarmVisit::openUpgrade(game, OPENED_HELPER);
        const Ref<HelperUpgradeDialogMobile> dialog = upgradeDialog();
        // Read before the tap, so that the difference taken at the end is the price paid: 120 for
        // the first step.
        const double before = context().one<SoftCurrencyManager>().userSoftCurrencyCount();
        game.tap(dialog->view()->getButtonByName(HelperUpgradeDialogMobile::MAIN_BUTTON));
        game.wait(0.1);
        // These two states last only while the dialog is still up after the purchase, so they are
        // sampled 0.1 seconds after the tap and kept until the end.
        const bool isAnimating = !dialog->isCloseEnabled();
        const bool isArrowOnSecond =
            dialog->view()->getDisplayByName("interactiveLayer.bubblesInfo.progressArrow_2")->visible();
        game.await("the dialog to close", [&dialog] { return !dialog->isShown(); });
        game.wait(2);
        // The zone is fetched after the dialog has closed and two more seconds have passed,
        // because the item's new look is shown in the zone and not in the dialog.
        const Ref<FarmZoneView> zone = FarmVisit::awaitZone(game, OPENED_HELPER);
        return Value::list({before - context().one<SoftCurrencyManager>().userSoftCurrencyCount(), isAnimating,
                            isArrowOnSecond, zone->itemAnimation()->skeletonName(), zone->itemAnimation()->visible()});
    });
    EXPECT_EQ(bought[0].toNumber(), FIRST_PRICE);
    EXPECT_TRUE(bought[1].toBool()) << "touch-closing waits for the spend animation";
    EXPECT_TRUE(bought[2].toBool()) << "the bar moves on to the second segment";
    EXPECT_EQ(bought[3].toString(), "farmItem1_2");
    EXPECT_TRUE(bought[4].toBool());

    // This run only launches and buys nothing, so a level of 1 can come only from what the first
    // run saved.
    const Value relaunched = Harness::runApart(options, [](Harness& game) {
        FarmVisit::launch(game);
        return Value(context().one<GameHelpersManager>().getHelperItemLevel(OPENED_HELPER));
    });
    EXPECT_EQ(relaunched.toInt(), 1);
}

TEST_F(FarmScreenTest, TheBackKeyDuringTheSpendAnimationClosesTheDialogOnce) {
    openFarm();
    // Listening starts before the purchase, so that a second showing of the upgrade would raise
    // the count to 2.
    countItemUpgrades();
    int hides = 0;
    context().bus().addEventListener(DialogManager::DIALOG_HIDE, callback([&hides](DialogMobile* dialog) {
                                         // The event comes for every kind of dialog. The cast
                                         // gives null for the others, so only the upgrade dialog
                                         // adds to the count.
                                         hides += as<HelperUpgradeDialogMobile>(dialog) ? 1 : 0;
                                     }));
    FarmVisit::openUpgrade(*this, OPENED_HELPER);
    const Ref<HelperUpgradeDialogMobile> dialog = upgradeDialog();
    tap(dialog->view()->getButtonByName(HelperUpgradeDialogMobile::MAIN_BUTTON));
    wait(0.1);
    // If the animation were already over, the back key would meet an ordinary open dialog and the
    // test would show nothing about the clash.
    ASSERT_FALSE(dialog->isCloseEnabled()) << "the spend animation runs";
    pressBack();
    // Long enough for the animation to reach its own end as well. Closing by the key and closing
    // by the animation must together give one hide event and one item upgrade.
    wait(4);
    EXPECT_FALSE(dialog->isShown());
    EXPECT_EQ(hides, 1);
    EXPECT_EQ(itemUpgrades, 1) << "the zone shows the item's upgrade once";
    EXPECT_EQ(itemLevel(OPENED_HELPER), 1);
    EXPECT_FALSE(context().get<Dialogs>().currentDialog());
}

TEST_F(FarmScreenTest, WithTooLittleSoftCurrencyTheUpgradeOpensTheSoftCurrencyInformation) {
    openFarm();
    // Sets the balance to 119, one less than the first step costs. The ledger is the server's
    // side, so the user data is fetched again and passed to Main::updateUser before the dialog
    // opens; otherwise the game would still count with the old balance.
    context().get<Ledger>().settle(Ledger::SOFT, FIRST_PRICE - 1, "test");
    context().get<Server>().getUserData(callback(&Main::updateUser));
    wait(1);
    FarmVisit::openUpgrade(*this, OPENED_HELPER);
    // Held as a Ref because the dialog is still asked whether it is shown after the other one has
    // taken its place.
    const Ref<HelperUpgradeDialogMobile> dialog = upgradeDialog();
    tap(dialog->view()->getButtonByName(HelperUpgradeDialogMobile::MAIN_BUTTON));
    await("the soft currency's information",
          [] { return context().get<Dialogs>().getDialogByClass<InfoSoftCurrencyDialogMobile>() != nullptr; });
    EXPECT_FALSE(dialog->isShown());
    EXPECT_EQ(itemLevel(OPENED_HELPER), 0);
    // The refused purchase must leave both sides alone: the item stays at level 0 and the 119 are
    // not touched.
    EXPECT_EQ(soft(), FIRST_PRICE - 1);
}

TEST_F(FarmScreenTest, TheFirstHelpersUpgradeTutorialLeadsFromTheMapsButtonToItsUpgradeDialog) {
    FarmVisit::launch(*this);
    const Ref<GameHelperData> first = context().one<GameHelpersManager>().getHelperById(0);
    // The tutorial starts while the map is showing, and its step there has to be reached before
    // the farm is entered. No test code opens the upgrade dialog afterwards: the tutorial does it,
    // which is why the dialog is awaited here.
    context().one<FarmManager>().tutorial().startUpgradeMode(first);
    await("the map's step", [] { return context().one<TutorialMobile>().currentStepId() == 45; });
    FarmVisit::enterFromMap(*this);
    // The dialog can exist before it is ready for a tap, so both are asked, the null check first.
    await("the first helper's upgrade", [] { return upgradeDialog() && upgradeDialog()->isReady(); });
    const Ref<HelperUpgradeDialogMobile> dialog = upgradeDialog();
    EXPECT_EQ(dialog->view()->getButtonByName(HelperUpgradeDialogMobile::MAIN_BUTTON)->text(), "250")
        << "in the tutorial the first helper buys every step up to its next skill level";
    // Zone 0, although a plain entry would open at zone 2: the tutorial's helper decides.
    const Ref<FarmZoneView> zone = FarmVisit::awaitZone(*this, 0);
    EXPECT_TRUE(zone->tutorialUpgrade());
    tap(dialog->view()->getButtonByName(HelperUpgradeDialogMobile::MAIN_BUTTON));
    await("the dialog to close", [&dialog] { return !dialog->isShown(); });
    wait(3);
    // A single tap pays 250 and takes two steps at once, where an ordinary purchase takes one.
    EXPECT_EQ(itemLevel(0), 2) << "the step of the first skill level and the one that opens the second";
}

TEST_F(FarmScreenTest, ALevelUpFillsTheBarAndTheDialogReopensAtTheNextSkillLevel) {
    openFarm();
    FarmVisit::openUpgrade(*this, OPENED_HELPER);
    // The first purchase ends at step 1 of 2, so that the next one is the step that completes the
    // skill level.
    FarmVisit::buyUpgrade(*this);
    FarmVisit::openUpgrade(*this, OPENED_HELPER);
    const Ref<HelperUpgradeDialogMobile> dialog = upgradeDialog();
    EXPECT_EQ(dialog->view()->getTextFieldByName(HelperUpgradeDialogMobile::LEVEL_TEXT)->text(), "Steps done: 1 of 2");
    tap(dialog->view()->getButtonByName(HelperUpgradeDialogMobile::MAIN_BUTTON));
    // Short enough to see the dialog before it closes, when it must show the level just completed
    // and not yet the empty bar of the next.
    wait(0.1);
    // Every skill level has two steps, as the bar has two segments: a level-up shows both reached.
    EXPECT_EQ(dialog->view()->getTextFieldByName(HelperUpgradeDialogMobile::LEVEL_TEXT)->text(), "Steps done: 2 of 2");
    for (int segment = 1; segment <= 2; ++segment) {
        const auto image = dialog->view()->getImageByName(HelperUpgradeDialogMobile::SEGMENT + std::to_string(segment));
        EXPECT_TRUE(image->visible()) << segment;
        // The segment's texture and the one looked up by name may be different objects for the
        // same picture. They count as equal if they lie on the same page and the point (1, 1)
        // falls on the same place there. Segment names count from 1.
        const Ref<Texture> reached = DisplayManager::getTexture("helper_progressBar_pink_" + std::to_string(segment));
        EXPECT_TRUE(image->texture()->page() == reached->page() &&
                    image->texture()->toPage(1, 1) == reached->toPage(1, 1))
            << "a level-up shows the whole bar reached: " << segment;
    }
    await("the dialog to close", [&dialog] { return !dialog->isShown(); });
    wait(2);
    EXPECT_EQ(context().one<GameHelpersManager>().getHelperLevel(OPENED_HELPER), 2);
    // The count starts afresh with each skill level: two steps in all have been bought, helper
    // level 2 has begun, and the reopened dialog shows 0 of 2.
    FarmVisit::openUpgrade(*this, OPENED_HELPER);
    EXPECT_EQ(upgradeDialog()->view()->getTextFieldByName(HelperUpgradeDialogMobile::LEVEL_TEXT)->text(),
              "Steps done: 0 of 2");
}

TEST_F(FarmScreenTest, ATapOnTheItemPlaysItAndHoldsTheUpgradeDialogBackMeanwhile) {
    openFarm();
    FarmVisit::openUpgrade(*this, OPENED_HELPER);
    FarmVisit::buyUpgrade(*this);
    const Ref<FarmZoneView> zone = FarmVisit::awaitZone(*this, OPENED_HELPER);
    // The purchase itself sets the item playing, so the test first waits for that to end. A tap
    // before then could not be told apart from the animation already running.
    await("the item at rest", [&zone] { return !zone->isItemPlaying() && zone->itemAnimation()->visible(); });
    tap(zone->itemAnimation());
    // Has to hold before the popup is asked for, or the missing dialog below would prove nothing.
    ASSERT_TRUE(zone->isItemPlaying());
    zone->showUpgradePopup();
    wait(0.2);
    EXPECT_FALSE(upgradeDialog()) << "no dialog while the item plays";
    await("the item at rest", [&zone] { return !zone->isItemPlaying(); });
    // The same request as before, made once the item is at rest, shows that only the playing item
    // held the dialog back.
    zone->showUpgradePopup();
    await("the upgrade dialog", [] { return upgradeDialog() != nullptr; });
}

TEST_F(FarmScreenTest, TheUnlockTutorialWakesTheHelperAndTheWayBackOpensTheNextLevel) {
    FarmVisit::launch(*this);
    std::vector<std::string> heard;
    // The listeners go on the bus before the farm is entered, because the first events come with
    // the entry. Each callback keeps its own copy of the name, since the loop variable ends with
    // its pass, and all append to one list, which so records the order too.
    for (const std::string name :
         {"FARM::ZoneUnlockTutorialStart_2", "FARM::ZoneUnlockButtonUnlockTriggered_2",
          "FARM::ZoneUnlockTouchedButHelper_2", "FARM::FarmOutPanelHide", "FARM::FarmOutPanelShow"}) {
        context().bus().addEventListener(EventName::of(name), callback([&heard, name] { heard.push_back(name); }));
    }
    // The mode given beside the helper turns the visit into the unlock tutorial. Without it the
    // same helper's zone would open as an ordinary owned one.
    FarmManager::enterFarm(context().one<GameHelpersManager>().getHelperById(OPENED_HELPER),
                           std::string(FarmEvents::HELPER_UNLOCK_TUTORIAL_MODE_ON.text()));
    const Ref<FarmZoneView> zone = FarmVisit::awaitZone(*this, OPENED_HELPER);
    wait(2);
    EXPECT_TRUE(zone->isUnlockMode());
    EXPECT_TRUE(zone->isBackgroundGrey());
    EXPECT_TRUE(zone->isBossGrey()) << "in the unlock tutorial the way on stays closed";
    ASSERT_TRUE(zone->helperController()->unlockButton()->visible());
    EXPECT_TRUE(zone->helperController()->availabilityTooltip());
    // The whole list is compared, so an early unlock event, a repeated one or a swapped order
    // fails as well.
    EXPECT_EQ(heard, (std::vector<std::string>{"FARM::ZoneUnlockTutorialStart_2", "FARM::FarmOutPanelHide"}));

    // Cleared so that the next comparison holds only what the tap on the unlock button causes.
    heard.clear();
    tap(zone->helperController()->unlockButton());
    wait(0.5);
    EXPECT_EQ(heard, (std::vector<std::string>{"FARM::ZoneUnlockButtonUnlockTriggered_2", "FARM::FarmOutPanelShow"}));
    EXPECT_FALSE(zone->isUnlockMode());
    EXPECT_FALSE(zone->isBackgroundGrey());
    EXPECT_TRUE(zone->helperController()->upgradeButton()->visible());
    // With the unlocking done, a tap in the middle of the zone is reported as a touch that missed
    // the button.
    tap(zone->getBounds(nullptr).center());
    EXPECT_EQ(heard.back(), "FARM::ZoneUnlockTouchedButHelper_2");

    FarmVisit::leave(*this);
    await("the next level's start dialog",
          [] { return Bot::readyDialog() && Bot::readyDialog()->name() == "LevelStartMobile"; });
}

TEST_F(FarmScreenTest, AnUpdateOfTheMapBuildsTheFarmAnewInPlace) {
    // Holding the old zone keeps its memory in use, so the new zone cannot get the same address
    // and the comparison of the two below is reliable.
    const Ref<FarmZoneView> before = openFarm();
    const Ref<FarmScrollView> view = scroll();
    // The second update meets a farm that has itself been rebuilt. If the old containers were not
    // removed, two updates would leave 18 of them instead of 6.
    for (int update = 0; update < 2; ++update) {
        context().bus().dispatch(GameEvents::UPDATE_MAP);
        wait(1);
    }
    EXPECT_EQ(scroll(), view.get()) << "the same scroll view serves again";
    EXPECT_EQ(view->zoneViewContainers().size(), 6u);
    const Ref<FarmZoneView> after = FarmVisit::awaitZone(*this, OPENED_HELPER);
    EXPECT_NE(after, before);
    EXPECT_TRUE(after->helperController()->upgradeButton()->visible());
    // Buying a step shows that the new zone works and is not merely drawn.
    FarmVisit::openUpgrade(*this, OPENED_HELPER);
    FarmVisit::buyUpgrade(*this);
    EXPECT_EQ(itemLevel(OPENED_HELPER), 1);
}

TEST_F(FarmScreenTest, ATapOnAnOwnedHelperShowsItsSkillOnceAtATimeAndALockedOneShowsNone) {
    const Ref<FarmZoneView> zone = openFarm();
    FarmHelperController* controller = zone->helperController();
    tap(zone->helperAnimation());
    ASSERT_TRUE(controller->skillTooltip());
    EXPECT_TRUE(controller->isTooltipTweenRunning());
    // The second tap falls into the running show. Had it turned the bubble round to hiding, the
    // alpha read a second later would be low.
    wait(0.1);
    tap(zone->helperAnimation());
    wait(1);
    EXPECT_GT(controller->skillTooltip()->alpha(), 0.5) << "a tap during the show changes nothing";
    await("the bubble to fade", [controller] { return !controller->isTooltipTweenRunning(); });
    // After the fade the tooltip object remains with an alpha near 0, so a pointer that is set
    // does not mean a visible bubble. Null means that none was made, as with the locked helper
    // below.
    EXPECT_LT(controller->skillTooltip()->alpha(), 0.01);
    tap(zone->helperAnimation());
    EXPECT_TRUE(controller->isTooltipTweenRunning()) << "after the hide a tap shows it again";

    const Ref<FarmZoneView> locked = FarmVisit::awaitZone(*this, 3);
    tap(locked->helperAnimation());
    wait(0.5);
    EXPECT_FALSE(locked->helperController()->skillTooltip()) << "a helper out of reach tells no skill";
}

TEST_F(FarmScreenTest, TheFarmFindsAZoneByItsVeryRecordAndOpensAtTheHelperItIsGiven) {
    const Ref<FarmZoneView> zone = openFarm();
    EXPECT_EQ(farm()->getFarmZoneViewByGameHelperData(zone->gameHelperData()), zone.get());
    // Carries the same helper id as the zone's record but is an object of its own. The lookup goes
    // by identity, so callers have to pass the very record that the zone holds.
    const Ref<GameHelperData> twin = context().one<GameHelpersManager>().generateHelperData(OPENED_HELPER);
    EXPECT_EQ(farm()->getFarmZoneViewByGameHelperData(twin), nullptr) << "an equal record of another object is none";
    EXPECT_EQ(farm()->getFarmZoneViewByGameHelperData(nullptr), nullptr);

    FarmVisit::leave(*this);
    // Entered without a mode and with helper 0, so the farm must not fall back to the last
    // unlocked helper, at which it opened before.
    FarmManager::enterFarm(context().one<GameHelpersManager>().getHelperById(0));
    FarmVisit::awaitZone(*this, 0);
    EXPECT_EQ(scroll()->targetHelperId(), 0) << "a helper without a mode is the one to show";
}

TEST_F(FarmScreenTest, AnOrientationChangeAimsTheFarmAgainAtItsHelperWithTheZoneBuilt) {
    openFarm();
    FarmScrollView* view = scroll();
    // The position of the content while the farm is aimed at helper 2, kept to compare with after
    // the orientation change.
    const double aimedY = view->specificContainer()->y();
    for (int i = 0; i < 12 && !view->zoneViewContainers().front()->view(); ++i) {
        const Point middle = view->getBounds(nullptr).center();
        drag(middle - Point{0, 200}, middle + Point{0, 200}, 0.2);
        wait(0.5);
    }
    // The last drag's glide comes to rest first.
    wait(3);
    // The farm must really have moved away, or coming back to the same place would prove nothing.
    ASSERT_NE(view->specificContainer()->y(), aimedY);
    context().bus().dispatch(GameEvents::ORIENTATION_CHANGED);
    wait(1);
    // A few units of difference are allowed, since the aim is worked out anew and not restored
    // from a stored position.
    EXPECT_NEAR(view->specificContainer()->y(), aimedY, 8);
    const auto& containers = view->zoneViewContainers();
    const auto opened =
        std::ranges::find_if(containers, [](const auto& zone) { return zone->helperId() == OPENED_HELPER; });
    ASSERT_NE(opened, containers.end());
    EXPECT_TRUE((*opened)->view() && (*opened)->stage()) << "the helper's zone is built and on the screen";
    // Only the view is gone; the container keeps its place in the list and can be given a view
    // again.
    EXPECT_FALSE(containers.front()->view()) << "the top zone, far from it, is released";
}

TEST_F(FarmScreenTest, LeavingTheFarmGoesBackToTheMap) {
    openFarm();
    FarmVisit::leave(*this);
    EXPECT_EQ(MobileRoot::currentStateID(), MobileRoot::LOBBY_STATE);
    EXPECT_FALSE(context().get<Dialogs>().currentDialog());
}

} // namespace
} // namespace skyrowan
