/*
 * Follows a booster from arming to its effect through the personage that acts it out and the bone
 * animation that brings the tool to the cell. The fixture starts a level, builds a personage and
 * connects its drop to the screen's flyBooster(); a tap on a cell then sets off the chain.
 * Recorded bus events tell when the booster was applied and when the personage has moved out.
 * play() has to come before installPersonage(), which needs the level's screen. The last test
 * drives the animation factory directly, without a personage.
 */
#include "engine/time/Clock.h"
#include "game/animation/bones/IBoneAnimation.h"
#include "game/board/TurnState.h"
#include "game/field/match/FieldMobile.h"
#include "game/level/PlainLevel.h"
#include "game/level/hud/BoosterSlot.h"
#include "game/level/hud/BoostersPanel.h"
#include "game/level/personages/BoosterPersonage.h"
#include "game/level/screen/GameStateView.h"
#include "game/level/screen/boosterBoneAnimation/BoosterAnimationFactory.h"
#include "game/level/screen/boosterBoneAnimation/BoosterBoneAnimation.h"
#include "game/player/AppUserModel.h"
#include "game/rules/boosters/BoosterDecoration.h"
#include "game/rules/boosters/BoosterMobile.h"
#include "game/session/BoosterEvent.h"
#include "game/session/Context.h"
#include "game/session/GameEvents.h"
#include "game/shell/DisplayManager.h"
#include "game/shell/Main.h"
#include "game/shell/MobileRoot.h"
#include "game/ui/panels/StatePanels.h"
#include "support/Harness.h"

#include <cstdlib>

namespace skyrowan {
namespace {

/// After the level that unlocks the third booster; the other two have no slot.
constexpr int LEVEL = 24;

/// A booster personage acting out each booster, and the bone animation that carries it to its cell.
class BoosterBonesTest : public HarnessTest {
protected:
    BoosterBonesTest() : HarnessTest({.boot = Boot::Nothing, .render = true}) {}

    void play() {
        launchIntoLevel(LEVEL, plainLevel(LEVEL));
        ASSERT_TRUE(await("a turn", [] {
            return context().level().initialized && TurnState::ofLevel().state() == GameStates::READY_FOR_TURN;
        }));
        wait(1);
        for (const EventName name : {BoosterEvent::BOOSTER_APPLIED, PersonageEvent::MOVE_OUT_COMPLETE}) {
            // Listening starts once the level is ready for a turn, so nothing sent during the
            // launch is recorded. The text holds the event's name alone, not which booster it was
            // about.
            scope.listen(context().bus(), name, callback([this, name] { events.emplace_back(name.text()); }));
        }
    }

    GameStateView& screen() { return *find<GameStateView>(); }

    /// What a level screen would do with one: it hands the booster to the screen's flight at the drop.
    void installPersonage() {
        personage = make<BoosterPersonage>();
        // The handler is set before init() and activate(), so it is in place for the first drop.
        personage->setAnimationCompleteHandler(
            callback([this](BoosterMobile* booster) { screen().flyBooster(booster); }));
        personage->init(callback([this](IBoneAnimation* view) {
            // The view is placed only while it has no parent, so a further call leaves a view that
            // is already shown where it is. On a 720 by 1280 stage the place is x 561.6, y 384.
            if (!view->parent()) {
                screen().addChild(view);
                view->moveTo(DisplayManager::stageWidth() * 0.78, DisplayManager::stageHeight() * 0.3);
            }
        }));
        personage->activate();
        ASSERT_TRUE(await("the dragon", [this] { return personage->isViewReady(); }));
    }

    static void stock(int id, int count) {
        Main::userModel()->chargeBooster(id, count, "test");
        BoosterMobile::updateUser();
    }

    /// Through its slot, or as its slot would for a booster that has none yet.
    void arm(int id) {
        auto* panel = as<BoostersPanel>(screen().panels()->getPanelController("BoostersPanel"));
        if (BoosterSlot* slot = panel->getSlotByBoosterId(id)) {
            tap(slot->view());
        } else {
            // Without a slot the two steps are made by hand: the booster is activated first, so
            // that it is already armed when the listeners hear of the selection.
            BoosterMobile::getBoosterByType(id)->activate();
            context().bus().dispatch(BoosterEvent::BOOSTER_SELECTED, Value(BoosterMobile::getBoosterByType(id)));
        }
        wait(1);
    }

    // The cell must lie on the board, because the optional bounds are dereferenced without a
    // check.
    static Point centreOf(GridPoint cell) { return context().level().field->getCellBounds(cell.x, cell.y)->center(); }

    Ref<IBoneAnimation> shown(std::string_view skeleton) const {
        // Animations that are off the stage are left out, so null covers both a tool that has not
        // come yet and one that has gone.
        const auto found = search().all<IBoneAnimation>(
            [skeleton](const IBoneAnimation& one) { return one.skeletonName() == skeleton && one.stage(); });
        return found.empty() ? nullptr : found.front();
    }

    /// For a look at the screen: SKYROWAN_PICTURES names a folder.
    void picture(const std::string& name) {
        if (const char* folder = std::getenv("SKYROWAN_PICTURES")) {
            savePicture(std::filesystem::path(folder) / fmt::format("{}.png", name));
        }
    }

    Ref<BoosterPersonage> personage;
    std::vector<std::string> events;
    Scope scope;
};

TEST_F(BoosterBonesTest, EachBoosterIsCarriedToItsCellAndAppliedOnceByItsAnimation) {
    struct Use {
        int id;
        const char* skeleton;
        const char* skin;
    };
    const Use uses[] = {{1, "boosterSpoon", "booster_1"},
                        {120, "boosterYoyo", "booster_120"},
                        {121, "boosterRollingPin", "booster_121"},
                        {122, "boosterColorBomb", "booster_122"},
                        {123, "boosterMitt", "booster_123"}};
    play();
    installPersonage();
    for (const Use& use : uses) {
        SCOPED_TRACE(use.skeleton);
        // Each round starts with an empty list, which lets the counts below ask for exactly one
        // event per booster.
        events.clear();
        stock(use.id, 1);
        // Remembered before the use, because a booster must not cost the player a move.
        const int moves = Main::userModel()->moves();
        arm(use.id);
        EXPECT_TRUE(personage->isActive());
        EXPECT_EQ(personage->skin(), use.skin);
        // While a booster is armed, the personage's view hangs in the decoration layer instead of
        // directly on the screen.
        EXPECT_EQ(personage->view()->parent(), BoosterMobile::decoration().view());
        picture(fmt::format("{}_armed", use.skeleton));

        tap(centreOf({4, 5}));
        // Being on the stage is not enough: the tool must also be visible before the test goes on
        // to check that nothing has been applied.
        ASSERT_TRUE(await("the tool", [&] { return shown(use.skeleton) && shown(use.skeleton)->visible(); }));
        // The booster waits for its tool.
        EXPECT_TRUE(events.empty());
        for (int frame = 1; frame <= 4; ++frame) {
            wait(0.25);
            picture(fmt::format("{}_{}", use.skeleton, frame));
        }
        // The tool must have left before the turn is awaited; the personage's own exit gets one
        // more second after that.
        ASSERT_TRUE(await("the tool to go", [&] { return !shown(use.skeleton); }));
        ASSERT_TRUE(awaitTurn());
        wait(1);
        // The personage, the flight and the booster all take part in the use, so a count of one
        // shows that the effect was not applied twice.
        EXPECT_EQ(std::ranges::count(events, "boosterApplied"), 1);
        EXPECT_EQ(std::ranges::count(events, PersonageEvent::MOVE_OUT_COMPLETE.text()), 1);
        EXPECT_FALSE(personage->isActive());
        EXPECT_FALSE(personage->view()->parent());
        // One was charged for this round and one was used, which leaves 0.
        EXPECT_EQ(BoosterMobile::getBoosterByType(use.id)->count(), 0);
        EXPECT_EQ(Main::userModel()->moves(), moves);
    }
}

TEST_F(BoosterBonesTest, ACancelPutsTheDragonBackAndAnotherBoostersUseChangesNothing) {
    play();
    installPersonage();
    stock(1, 1);
    stock(120, 1);
    arm(1);
    ASSERT_TRUE(personage->isActive());
    // The event names booster 120 while the personage acts out booster 1, so it must not end the
    // personage's part.
    context().bus().dispatch(BoosterEvent::BOOSTER_APPLIED, Value(BoosterMobile::getBoosterByType(120)));
    EXPECT_TRUE(personage->isActive());
    EXPECT_TRUE(personage->view()->parent());

    // The booster is armed already, so this second tap on its slot is the cancel.
    arm(1);
    EXPECT_FALSE(personage->isActive());
    EXPECT_EQ(personage->skin(), BoosterPersonage::RESTING_SKIN);
    EXPECT_FALSE(personage->view()->parent());
    // A cancelled booster is not consumed: the 1 that was charged remains.
    EXPECT_EQ(BoosterMobile::getBoosterByType(1)->count(), 1);

    // Without a receiver for its drop, the booster that it took over applies itself at the drop.
    personage->setAnimationCompleteHandler(nullptr);
    arm(1);
    tap(centreOf({4, 5}));
    ASSERT_TRUE(await("the spoon's effect", [this] { return !events.empty(); }));
    EXPECT_EQ(events.front(), "boosterApplied");
    ASSERT_TRUE(awaitTurn());
    wait(1);
    // Cleared so that the next await can be answered only by an event that is sent from here on.
    events.clear();
    // The use above consumed the spoon, so another is needed for the run without the personage.
    stock(1, 1);

    // Released, it gives the boosters their own apply step back.
    personage->release();
    arm(1);
    tap(centreOf({4, 5}));
    ASSERT_TRUE(await("the spoon's effect", [this] { return !events.empty(); }));
    EXPECT_FALSE(shown("boosterSpoon"));
}

TEST_F(BoosterBonesTest, TheFactoryMakesOneAnimationAtATimeAndAnyOtherBoosterFallsAsABomb) {
    play();
    const auto factory = make<BoosterAnimationFactory>(&screen());
    // A flying object is wanted as long as the factory has no animation under way; the first
    // init() turns the answer to false.
    EXPECT_TRUE(factory->needFlyingObject());
    factory->init(BoosterMobile::getBoosterByType(1), centreOf({4, 5}));
    // The reference keeps the first animation alive, so its state can be read and its identity
    // compared whatever the factory does next.
    const Ref<BoosterBoneAnimation> first = factory->animation();
    EXPECT_EQ(first->animConfigKey(), "HandBooster");
    EXPECT_FALSE(factory->needFlyingObject());
    factory->init(BoosterMobile::getBoosterByType(122), centreOf({4, 5}));
    // The request for booster 122 is ignored while booster 1 is in the air: the factory still
    // holds the same object.
    EXPECT_EQ(factory->animation(), first);

    // Applied, the hand still goes up again, and meanwhile no other booster is animated.
    ASSERT_TRUE(await("the scoop", [&] { return first->isBoosterUsed(); }));
    EXPECT_FALSE(first->isAnimationRemoved());
    factory->init(BoosterMobile::getBoosterByType(122), centreOf({4, 5}));
    EXPECT_EQ(factory->animation(), first);

    ASSERT_TRUE(await("the hand to go", [&] { return first->isAnimationRemoved(); }));
    // Booster 5 is not one of the five with a tool of their own, so it gets the "BigBlow"
    // configuration.
    factory->init(BoosterMobile::getBoosterByType(5), centreOf({2, 2}));
    EXPECT_EQ(factory->animation()->animConfigKey(), "BigBlow");
    factory->destroy();
    EXPECT_FALSE(factory->animation());
}

} // namespace
} // namespace skyrowan
