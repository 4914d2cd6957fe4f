/*
 * Checks the farm's rules without entering the farm itself: the timed tutorial events, animation
 * names, level conditions, the window of built zones, the spending flights and the delayed start
 * dialog. Tutorial steps go out on the context's bus, where listeners turn them into strings that
 * the tests compare in order. The other tests put small JSON entries into the shared config
 * families or build the objects directly. Many rules are about time, so the waits are chosen to
 * fall just before and just after a step is due.
 */
#include "engine/core/Json.h"
#include "foundation/config/Config.h"
#include "game/farm/map/FarmGraphicsManager.h"
#include "game/farm/zones/FarmHelperController.h"
#include "game/farm/zones/FarmZoneView.h"
#include "game/farm/zones/FarmZoneViewContainer.h"
#include "game/map/EpisodeViewConfig.h"
#include "game/map/QuadtreeSprite3D.h"
#include "game/player/helpers/GameHelperData.h"
#include "game/rules/farm/FarmAnimationsConfig.h"
#include "game/rules/farm/FarmEvents.h"
#include "game/rules/farm/FarmHooks.h"
#include "game/rules/farm/FarmManager.h"
#include "game/rules/farm/FarmPanelSettings.h"
#include "game/session/Context.h"
#include "game/session/GameEvents.h"
#include "game/shell/DisplayManager.h"
#include "game/ui/views/DialogView.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

namespace skyrowan {
namespace {

/// The farm's tutorial and its records, on a bare stage with the global bus recorded.
class FarmRulesTest : public HarnessTest {
protected:
    FarmRulesTest() : HarnessTest({.boot = Boot::Stage}) {}

    /// Each of the farm's tutorial events, as "name#helper id", from now on.
    void recordFarmEvents() {
        // The two mode events have one name for all helpers, while the steps below carry the
        // helper's id at the end of their name.
        std::vector<std::string> names = {std::string(FarmEvents::HELPER_UNLOCK_TUTORIAL_MODE_ON.text()),
                                          std::string(FarmEvents::HELPER_UPGRADE_TUTORIAL_MODE_ON.text())};
        for (const char* step :
             {FarmEvents::UNLOCK_HELPER_LOBBY_TUTORIAL_START, FarmEvents::UNLOCK_HELPER_ZONE_TUTORIAL_START,
              FarmEvents::UNLOCK_HELPER_ZONE_UNLOCK_BUTTON_TRIGGERED, FarmEvents::UNLOCK_HELPER_ZONE_TOUCHED_BUT_HELPER,
              FarmEvents::UPGRADE_HELPER_LOBBY_TUTORIAL_START, FarmEvents::UPGRADE_HELPER_ZONE_TUTORIAL_START,
              FarmEvents::UPGRADE_HELPER_ZONE_UPGRADE_POPUP_SHOW_FIRST_TIME,
              FarmEvents::UPGRADE_HELPER_ZONE_UPGRADE_POPUP_SHOW_SECOND_TIME,
              FarmEvents::UPGRADE_HELPER_ZONE_HIDE_TUTORIALS, FarmEvents::UPGRADE_HELPER_ZONE_COMPLETE_TUTORIALS}) {
            // An event is heard only if its exact name was registered, so a test that uses a
            // helper id above 6 has to widen this range.
            for (int id = 0; id <= 6; ++id) {
                names.push_back(step + std::to_string(id));
            }
        }
        for (const std::string& name : names) {
            context().bus().addEventListener(EventName::of(name), callback([this](Event& event) {
                                                 // An event without a helper record is noted with
                                                 // "-", which keeps a lost record visible in the
                                                 // comparison.
                                                 const auto* record = event.data().toObject<GameHelperData>();
                                                 heard.push_back(std::string(event.name().text()) + "#" +
                                                                 (record ? std::to_string(record->id) : "-"));
                                             }));
        }
    }

    // Only the id is filled in, since the event names and the notes use nothing else of the
    // record.
    static Ref<GameHelperData> helper(int id) {
        const auto record = make<GameHelperData>();
        record->id = id;
        return record;
    }

    static FarmTutorial& tutorial() { return context().one<FarmManager>().tutorial(); }

    std::vector<std::string> heard;
};

TEST_F(FarmRulesTest, TutorialStepsCarryTheHelperAndComeAtTheirTimes) {
    recordFarmEvents();
    tutorial().startUpgradeMode(helper(2));
    EXPECT_EQ(heard, std::vector<std::string>{"FARM::HelperTutorialUpgradeModeOn#2"});
    wait(0.05);
    EXPECT_EQ(heard.size(), 1u) << "the lobby's step waits a tenth of a second";
    wait(0.1);
    EXPECT_EQ(heard.back(), "FARM::LobbyUpgradeTutorialStart_2#2");

    heard.clear();
    tutorial().upgradeTutorialHideStepsInZone(helper(0));
    // Hiding is told at once and its completion a second later, so 0.9 s still shows one event and
    // 1.1 s shows both.
    wait(0.9);
    EXPECT_EQ(heard, std::vector<std::string>{"FARM::ZoneUpgradeHideTutorials_0#0"});
    wait(0.2);
    EXPECT_EQ(heard.back(), "FARM::ZoneUpgradeHideTutorialsComplete_0#0");

    heard.clear();
    tutorial().startUnlockMode(helper(0));
    wait(0.1);
    EXPECT_EQ(heard,
              (std::vector<std::string>{"FARM::HelperTutorialUnlockModeOn#0", "FARM::LobbyUnlockTutorialStart_0#0"}));
    heard.clear();
    // Only helper 0 starts the unlock tutorial in the lobby; for helper 1 not even the mode event
    // goes out.
    tutorial().startUnlockMode(helper(1));
    wait(0.1);
    EXPECT_TRUE(heard.empty()) << "another helper's unlock asks to enter the farm instead";
}

TEST_F(FarmRulesTest, EveryStepOfNoHelperSendsNothing) {
    recordFarmEvents();
    FarmTutorial& steps = tutorial();
    // Goes through the steps by member pointer, so a step added to the tutorial needs adding here
    // to be covered.
    for (void (FarmTutorial::*step)(GameHelperData*) :
         {&FarmTutorial::startUnlockMode, &FarmTutorial::unlockTitorialInZoneStart,
          &FarmTutorial::unlockTutorialZoneUnlockHandler, &FarmTutorial::unlockTutorialZoneButHelperTouched,
          &FarmTutorial::startUpgradeMode, &FarmTutorial::upgradeTutorialInZoneStart,
          &FarmTutorial::upgradeTutorialPopupShowFirstTime, &FarmTutorial::upgradeTutorialPopupShowSecondTime,
          &FarmTutorial::upgradeTutorialHideStepsInZone}) {
        (steps.*step)(nullptr);
    }
    // Longer than the latest delayed event, which comes after one second, so a late one would be
    // caught too.
    wait(1.5);
    EXPECT_TRUE(heard.empty());
}

TEST_F(FarmRulesTest, ZoneStepsAreNamedByTheirHelper) {
    recordFarmEvents();
    const struct {
        void (FarmTutorial::*step)(GameHelperData*);
        const char* name;
    } cases[] = {
        {&FarmTutorial::unlockTitorialInZoneStart, "FARM::ZoneUnlockTutorialStart_4#4"},
        {&FarmTutorial::unlockTutorialZoneUnlockHandler, "FARM::ZoneUnlockButtonUnlockTriggered_4#4"},
        {&FarmTutorial::unlockTutorialZoneButHelperTouched, "FARM::ZoneUnlockTouchedButHelper_4#4"},
        {&FarmTutorial::upgradeTutorialInZoneStart, "FARM::ZoneUpgradeTutorialStart_4#4"},
        {&FarmTutorial::upgradeTutorialPopupShowFirstTime, "FARM::ZoneUpgradePopupShownFirstTime_4#4"},
        {&FarmTutorial::upgradeTutorialPopupShowSecondTime, "FARM::ZoneUpgradePopupShownSecondTime_4#4"},
    };
    for (const auto& [step, name] : cases) {
        heard.clear();
        (tutorial().*step)(helper(4));
        // Read without any wait: these steps are sent immediately, unlike the lobby's. Comparing
        // the whole list also rules out an additional event.
        EXPECT_EQ(heard, std::vector<std::string>{name});
    }
}

TEST_F(FarmRulesTest, AnimationNamesFillTheFirstPlaceholders) {
    const auto config = make<FarmAnimationsConfig>(Json::parse(R"({
        "levelAnimationNameTemplate": "item{level}_{variety}_{level}",
        "transitionAnimationNameTemplate": "grow{level}_{variety}"})"));
    // Only the first {level} is filled and the second stays as text, so a template cannot rely on
    // repeating a placeholder.
    EXPECT_EQ(config->getLevelAnimationName(3, 2), "item3_2_{level}");
    // Without a variety the name uses 0.
    EXPECT_EQ(config->getTransitionAnimationName(3), "grow3_0");
    // A config without templates gives an empty name and does not fail.
    EXPECT_EQ(make<FarmAnimationsConfig>()->getLevelAnimationName(1, 1), "");
}

TEST_F(FarmRulesTest, TheLevelRulesNeedTheFarmsConfiguration) {
    // These come before the configuration is set on purpose: with no farm entry each rule must
    // answer no.
    EXPECT_FALSE(FarmManager::isFarmAvailable());
    EXPECT_FALSE(FarmManager::isFarmStartOnLevel(30, "Lobby"));
    EXPECT_FALSE(FarmManager::canRedirectToFarm());
    Config::instance().family(Config::FARM_CONFIG).setData(Json::parse(R"({"FarmPanelSettings": {
        "availableLevels": {"Lobby": 30}, "redirectLevels": {}}})"));
    // The level has to match exactly, neither one before nor one after, and a realm that is not
    // listed never starts the farm.
    for (const auto& [level, realm, starts] :
         {std::tuple{30, "Lobby", true}, {29, "Lobby", false}, {31, "Lobby", false}, {30, "ee1", false}}) {
        EXPECT_EQ(FarmManager::isFarmStartOnLevel(level, realm), starts) << level << " " << realm;
    }
    EXPECT_TRUE(FarmManager::canRedirectToFarm()) << "a realm without a redirect level always redirects";
}

TEST_F(FarmRulesTest, TheZoneWindowBuildsTheZonesAroundTheOneThatShowsMost) {
    // Ten zones of 100 stacked from the bottom, the viewport over two of them: indices 4 and 5, the first the most.
    DisplayManager::init(nullptr);
    step();
    const auto config = make<EpisodeViewConfig>();
    // Three neighbours on either side of the central zone, so a full window holds seven zones.
    config->numBgNaighborLoad = 3;
    const auto culling = make<QuadtreeSprite3D>(Rectangle{0, 0, 100, 1000});
    const auto containers = std::make_shared<FarmGraphicsManager::Containers>();
    for (std::uint32_t id = 0; id < 10; ++id) {
        const auto zone = make<FarmZoneData>();
        zone->zoneId = id;
        const auto container = make<FarmZoneViewContainer>(
            Json::parse(
                R"({"width": 1, "height": 1, "elements": {"backgroundLow": {"type": "image", "bounds": "0,0,1,1"}}})"),
            "zone");
        container->setUp(nullptr, {}, {}, nullptr, 1, zone);
        container->setSize(100);
        // Index 0 lies lowest, at 900. The ranges expected below count the viewport's y along with
        // the index, so that zone n covers n x 100 to n x 100 + 100.
        container->setY((9 - id) * 100);
        culling->addChildAt(container, 0);
        containers->push_back(container);
    }
    // Covers 400 to 570: all of zone 4 and 70 of zone 5. Zone 4 is the centre, and 4 - 3 to 4 + 3
    // gives 1 to 7.
    culling->setVisibleViewport({0, 400, 100, 170});
    const auto manager = make<FarmGraphicsManager>(culling, containers, config, std::vector<double>());
    manager->updateQualityBg();
    EXPECT_EQ(manager->loadedRange(), (std::pair{1, 7}));
    for (int index = 0; index < 10; ++index) {
        // A view exists exactly for the zones in the range, so the others cost no picture.
        EXPECT_EQ(static_cast<bool>((*containers)[index]->view()), index >= 1 && index <= 7) << index;
    }
    // Covers 250 to 420, which makes zone 3 the centre. Its own window would be 0 to 6, but
    // neither edge, 1 or 7, is in view, so nothing is rebuilt.
    culling->setVisibleViewport({0, 250, 100, 170});
    manager->updateQualityBg();
    EXPECT_EQ(manager->loadedRange(), (std::pair{1, 7})) << "inside the window nothing changes";
    // Covers 100 to 270 and so shows zone 1, the window's edge. The new window around it is cut
    // off at the start of the list: 0 to 4.
    culling->setVisibleViewport({0, 100, 100, 170});
    manager->updateQualityBg();
    EXPECT_EQ(manager->loadedRange(), (std::pair{0, 4})) << "the window's edge came into view";
    EXPECT_FALSE((*containers)[7]->view());
    // Straight to the bottom: the last zone is the list's edge, which alone would ask for no rebuild.
    culling->setVisibleViewport({0, 830, 100, 170});
    manager->updateQualityBg();
    // Zone 9 shows in full, and 9 - 3 to 9 + 3 is cut off at the end of the list: 6 to 9.
    EXPECT_EQ(manager->loadedRange(), (std::pair{6, 9})) << "a jump past the window builds the zones it shows";
    EXPECT_TRUE((*containers)[8]->view());
    EXPECT_FALSE((*containers)[4]->view());
}

TEST_F(FarmRulesTest, TheSpendAnimationCountsItsFlightsByTheAmount) {
    DisplayManager::init(nullptr);
    step();
    const auto view = make<DialogView>();
    root().addChild(view);
    // Resets the family before each case, so that no setting from the case before it takes part.
    const auto spendWith = [&](const char* config, int amount) {
        Config::instance().family(Config::ANIMATION_CONFIG).reset();
        Config::instance().family(Config::ANIMATION_CONFIG).setData(Json::parse(config));
        return FarmHelperController::runSpendSoftCurrencyAnimation(amount, view);
    };
    const char* defaults = R"({"spendSoftCurrencyAnimation": {}})";
    // The result is the total time: 2 s for one flight plus 0.1 s for each further one. By default
    // one unit is one flight, so 150 gives 2 + 149 x 0.1 = 16.9.
    EXPECT_NEAR(spendWith(defaults, 150), 16.9, 1e-9);
    EXPECT_NEAR(spendWith(defaults, 3), 2.2, 1e-9);
    EXPECT_EQ(spendWith(defaults, 1), 2);
    EXPECT_EQ(spendWith(defaults, 0), 0);
    EXPECT_EQ(spendWith(defaults, 5), 2.4) << "each of five flights starts a tenth later";
    // Below the least amount nothing flies, and the returned time is 0, so a caller that waits for
    // it goes on at once.
    EXPECT_EQ(spendWith(R"({"spendSoftCurrencyAnimation": {"minCurrencyCount": 10}})", 9), 0);
    // A divider of zero counts as no flights.
    EXPECT_EQ(spendWith(R"({"spendSoftCurrencyAnimation": {"currencyDevider": 0}})", 9), 0);
    EXPECT_EQ(spendWith(R"({})", 9), 0) << "without the entry nothing flies";
    // The least count asks for 5 flights and the greatest allows 2, which gives 2 + 0.1 = 2.1 s.
    EXPECT_NEAR(spendWith(R"({"spendSoftCurrencyAnimation": {"minAnimationsCount": 5, "maxAnimationsCount": 2}})", 1),
                2.1, 1e-9)
        << "the greatest count wins over the least";

    int flights = 0;
    context().bus().addEventListener(EventName::of("iceCream"), callback([&flights] { ++flights; }));
    spendWith(R"({"spendSoftCurrencyAnimation": {"eventName": "iceCream", "currencyDevider": 50}})", 160);
    wait(0.05);
    // Each flight sends the event as it starts, at 0, 0.1 and 0.2 s, so only the first has been
    // heard so far.
    EXPECT_EQ(flights, 1);
    wait(0.3);
    EXPECT_EQ(flights, 3) << "160 is three flights of 50";
}

/// Counts the start dialogs that the farm's manager asks for.
class CountedLevelStarts final : public FarmHooks {
public:
    void showLastLevelStart() override { ++shown; }

    int shown = 0;
};

TEST_F(FarmRulesTest, TheStartDialogOnTheWayBackComesOnceAfterTheLockerHides) {
    // Puts the counting hooks in place of the context's own, so that the request is counted and no
    // dialog is opened.
    context().provide<FarmHooks, CountedLevelStarts>();
    // The cast holds only while the counting hooks are provided, so this must not be called after
    // the last line of the test.
    const auto levelStartsShown = [] { return static_cast<CountedLevelStarts&>(context().get<FarmHooks>()).shown; };
    FarmManager::showStartGamePopupOnReturnFromFarm();
    // Asking twice before the locker hides must still bring one dialog, not one for each request.
    FarmManager::showStartGamePopupOnReturnFromFarm();
    wait(1);
    EXPECT_EQ(levelStartsShown(), 0) << "it waits for the locker";
    context().bus().dispatch(GameEvents::LOADING_LOCKER_DISABLE);
    // The dialog follows the locker by a short pause: not yet there at 0.4 s, there at 0.6 s.
    wait(0.4);
    EXPECT_EQ(levelStartsShown(), 0);
    wait(0.2);
    EXPECT_EQ(levelStartsShown(), 1);
    // The request was used up by the first locker, so an ordinary loading later on must not open
    // the dialog again.
    context().bus().dispatch(GameEvents::LOADING_LOCKER_DISABLE);
    wait(1);
    EXPECT_EQ(levelStartsShown(), 1) << "a later locker brings nothing";
    // Gives the context plain hooks again, so the counter does not outlive this test's use of it.
    context().provide<FarmHooks>();
}

} // namespace
} // namespace skyrowan
