/*
 * Runs the first level of the boss file and checks what the player sees of the boss: the personage
 * and its health bar, the splash at marks of progress, the opening banner and the result dialogs.
 * The personage and splash tests send events over the context's bus and often read the result with
 * no wait between, so they rely on handlers that run during the dispatch. Waits are left for
 * animations and loading. Appearance is judged by skeleton names, parents, drawing order and
 * texture identity.
 */
#include "engine/core/Json.h"
#include "engine/display/Image.h"
#include "engine/host/Files.h"
#include "game/animation/bones/SkeletalAnimation.h"
#include "game/field/match/FieldMobile.h"
#include "game/level/dialogs/GameTasksDialog.h"
#include "game/level/dialogs/LevelCharacters.h"
#include "game/level/dialogs/LevelCompleteMobile.h"
#include "game/level/hud/PersonageHealthBar.h"
#include "game/level/personages/BossPersonage.h"
#include "game/level/screen/GameStateView.h"
#include "game/rules/bosses/BossActions.h"
#include "game/rules/bosses/BossSplashAnimation.h"
#include "game/session/Context.h"
#include "game/session/GameEvents.h"
#include "game/session/QueueEvent.h"
#include "game/shell/DisplayManager.h"
#include "game/shell/MobileRoot.h"
#include "game/shell/layout/LayoutBlock.h"
#include "game/shell/states/StateLayout.h"
#include "game/shell/views/records/AnimationUIProperties.h"
#include "game/ui/dialogs/Dialogs.h"
#include "game/ui/views/DialogView.h"
#include "game/ui/views/PersonageUpdater.h"
#include "game/ui/views/UIElement.h"
#include "playtest/driver/Search.h"
#include "support/Harness.h"

namespace skyrowan {
namespace {

/// The real game, in the boss level of its own file.
class BossScreenTest : public HarnessTest {
protected:
    BossScreenTest() : HarnessTest({.boot = Boot::Nothing}) {
        const auto text = host().files().read("levels/android/bosses.json");
        const Value level = Json::parse(text.value())[0];
        launchIntoLevel(level["id"].toInt(), level);
        awaitTurn();
    }

    static GameStateView& screen() { return *as<GameStateView>(MobileRoot::instance().getCurrentStateView()); }
    static BossPersonage& boss() { return *screen().getBossPersonage(); }
    static void send(EventName name, const Value& data = {}) { context().bus().dispatch(name, data); }
    /// The skeleton that the view's boss element was dressed in; empty without the element.
    static std::string bossSkeletonIn(const DialogView* view, std::string_view path) {
        // A null view is treated like a missing element, so a caller's comparison fails with an
        // empty name instead of crashing.
        const auto element = view ? view->getElementByName(path) : nullptr;
        return element && element->animation() ? element->animation()->skeletonName() : "";
    }
    // The total is fixed at 100, so the current life reads as a percentage: 20 gives a health bar
    // ratio of 0.2.
    static void tellLife(int current, int color = -1) {
        send(GameEvents::BOSS_LIFE_CHANGE, Value::map({{"current", current}, {"total", 100}, {"color", color}}));
    }
};

TEST_F(BossScreenTest, TheIdleStepsDownOneLifeStateAtATimeToTheDefeat) {
    ASSERT_TRUE(await("the boss's view", [] { return boss().isViewReady(); }));
    EXPECT_EQ(boss().currentIdleAnimationName(), "idle1");
    // A life of 20 is already below 35, yet the first report lowers the state only to 70. The next
    // report, 15, brings it to 35; the same 15 again changes nothing, and 0 ends in the defeat.
    const struct {
        int life;
        int state;
        const char* idle;
    } steps[] = {{20, 70, "idle2"}, {15, 35, "idle3"}, {15, 35, "idle3"}, {0, 0, "defeat"}};
    for (const auto& step : steps) {
        tellLife(step.life);
        EXPECT_EQ(boss().currentLifeState(), step.state) << step.life;
        EXPECT_EQ(boss().animation()->currentAnimationName(), step.idle) << step.life;
        EXPECT_DOUBLE_EQ(boss().healthBar()->ratio(), step.life / 100.0);
    }
    EXPECT_TRUE(boss().isDefeated());

    // A second init() stands for a rebuilt screen: it clears the defeat and returns to the first
    // idle.
    boss().init();
    EXPECT_FALSE(boss().isDefeated());
    EXPECT_EQ(boss().currentIdleAnimationName(), "idle1");
    // This setter takes a ratio from 0 to 1, unlike the life events, which carry a current value
    // and a total.
    boss().setCurrHealthValue(0.5);
    EXPECT_EQ(boss().currentLifeState(), 70) << "a kept value after a rebuild steps down once";
    EXPECT_DOUBLE_EQ(boss().healthBar()->ratio(), 0.5);
    // The state goes from 70 straight to the defeat; the step at 35 is skipped.
    tellLife(0);
    EXPECT_TRUE(boss().isDefeated()) << "a life of 0 is the defeat, even from a higher state";
    EXPECT_EQ(boss().currentIdleAnimationName(), "defeat");
}

TEST_F(BossScreenTest, AHitFlinchesUnlessTheBossAttacksAndTheGoalsAimAtTheBoss) {
    ASSERT_TRUE(await("the boss's view", [] { return boss().isViewReady(); }));
    // Asks for the animation playing at this moment, which can be an attack or a hit while the
    // boss's idle stays the same.
    const auto playing = [] { return as<SkeletalAnimation>(boss().animation())->playingAnimationName(); };
    send(BossActions::BOSS_ACTION_START);
    wait(0.2);
    // The hit lands 0.2 seconds into the attack and must not interrupt it. Lives of 90 and 80 both
    // leave the boss in his first state, hence the "idle1" in all the names here.
    tellLife(90, 3);
    wait(0.05);
    EXPECT_EQ(playing(), "attack_idle1") << "the attack goes on";
    // By now the attack is over, so the next loss of life is free to play the flinch.
    wait(1.2);
    tellLife(80, 3);
    wait(0.05);
    EXPECT_EQ(playing(), "hit_idle1");
    wait(0.6);
    EXPECT_EQ(playing(), "idle1");
    // The target is a point rather than an area, so its width is 0 and its top left corner is the
    // place that has to lie within the boss.
    const Rectangle target = screen().getTaskTargetPosition("b3", -1, {}).value();
    EXPECT_EQ(target.width, 0);
    EXPECT_TRUE(boss().view()->getBounds(nullptr).contains(target.topLeft())) << "a chip flies to the boss";
}

TEST_F(BossScreenTest, TheSplashComesAfterAStepInWhichAMarkWasPassed) {
    const auto splash = make<BossSplashAnimation>();
    splash->init();
    ASSERT_TRUE(splash->isAvailable());
    splash->activate();
    std::vector<std::string> answers;
    Scope listening;
    for (const EventName name : {QueueEvent::ACTION_COMPLETE, QueueEvent::DEFAULT_COMLETE}) {
        listening.listen(context().bus(), name, callback([&answers, name] { answers.emplace_back(name.text()); }));
    }
    // One step of the queue: the splash answers with ACTION_COMPLETE if it had something to show
    // and with DEFAULT_COMLETE if not. The answer is read directly after the event, without a
    // wait.
    const auto step = [&] {
        send(QueueEvent::BOSS_SPLASH_ANIM);
        return answers.back() == QueueEvent::ACTION_COMPLETE.text();
    };
    // The first mark lies above 0.2 and no higher than 0.3. The jump from 0.3 to 0.8 passes at
    // least one more and gives one splash, and nothing is left for 0.9 or 1.
    const std::pair<double, bool> marks[] = {{0.2, false}, {0.3, true}, {0.8, true}, {0.9, false}, {1, false}};
    for (const auto& [ratio, shows] : marks) {
        send(GameEvents::UPDATE_COMPLETE_RATIO, Value::map({{"completeRatio", ratio}}));
        EXPECT_EQ(step(), shows) << ratio;
    }
    send(GameEvents::UPDATE_COMPLETE_RATIO);
    EXPECT_FALSE(step()) << "an event without data is ignored";

    LayoutBlock* block = screen().layout()->getChildBlock(BossSplashAnimation::CONTAINER_BLOCK);
    // Splashes from the steps above get time to leave, so that the number of children taken next
    // is a steady base.
    wait(5);
    const int before = block->numChildren();
    // This is the event of GameEvents, not the one of QueueEvent that step() sends; it brings up
    // the splash although no new mark was passed.
    send(GameEvents::BOSS_SPLASH_ANIM);
    EXPECT_GT(block->numChildren(), before);
    EXPECT_GT(drawnAt(screen(), block), drawnAt(screen(), context().level().field.get()))
        << "the splash is hidden under the field";
    // The last child is the one added latest, which is the splash just asked for.
    const auto* shown = as<DialogView>(block->getChildAt(block->numChildren() - 1));
    EXPECT_EQ(bossSkeletonIn(shown, BossSplashAnimation::BOSS_NAME), "bossFrost");
    wait(2);
    EXPECT_EQ(block->numChildren(), before) << "it leaves by itself";
    splash->deactivate();
}

TEST_F(BossScreenTest, TheBossBannerShowsTheBossInPlaceOfTheHeroine) {
    // The level's own banner, which opens with the level.
    const auto* banner = as<GameTasksDialogBoss>(context().get<Dialogs>().currentDialog());
    ASSERT_TRUE(banner && banner->view());
    EXPECT_EQ(bossSkeletonIn(banner->view().get(), GameTasksDialogBoss::BOSS_NAME), "bossFrost");
    // The heroine may be missing from the view or merely detached from it; either way she is not
    // shown.
    const auto girl = banner->view()->getDisplayByName(GameTasksDialog::GIRL_NAME);
    EXPECT_FALSE(girl && girl->parent()) << "the heroine stays beside the boss";
}

/// The picture that stands in for a bone animation until it has loaded.
const Texture* placeholderOf(const UIElement& element) {
    // The pointer is meant for comparing identity: it does not keep the texture alive, so the
    // caller must not hold on to it. Null means that there is no picture.
    const auto picture = Search(element.animation()->image()).topmost<Image>();
    return picture ? picture->texture().get() : nullptr;
}

TEST_F(BossScreenTest, AResultDialogShowsTheBossAndHisFrozenShapeWhileHisBonesLoad) {
    for (const char* name : {"LevelFailedMobile", "LevelCompleteSoftCurrency", "LevelCompleteMobile"}) {
        // The view is built from its configuration alone and never put on the stage here; choosing
        // the characters already takes the other two out of their parent.
        const auto view = make<DialogView>(DialogView::configOf(name));
        LevelCharacters::choose(*view);
        for (const auto* other : {LevelCharacters::GIRL, LevelCharacters::HELPER}) {
            EXPECT_FALSE(view->getDisplayByName(other)->parent()) << name << " " << other;
        }
        EXPECT_TRUE(view->getDisplayByName(LevelCharacters::BOSS)->parent()) << name;
        EXPECT_EQ(bossSkeletonIn(view.get(), LevelCharacters::BOSS), "bossFrost") << name;
    }
    // Off the stage the boss does not load, as on a phone whose disk is slow.
    const auto view = make<DialogView>(DialogView::configOf("LevelCompleteMobile"));
    LevelCharacters::choose(*view);
    const auto boss = view->getElementByName(LevelCharacters::BOSS);
    ASSERT_TRUE(boss && boss->animation()->image());
    const Ref<Texture> frozen = DisplayManager::getTexture("bossWaiting");
    ASSERT_TRUE(frozen);
    EXPECT_EQ(placeholderOf(*boss), frozen.get()) << "the boss's entry fills the name's {0}";

    // The result dialog's own dressing builds a fresh picture in the same place.
    const Ref<Sprite> before = boss->animation()->image();
    LevelCompleteMobile::updateBossAnimation(boss.get());
    ASSERT_TRUE(boss->animation()->image());
    EXPECT_NE(boss->animation()->image(), before.get());
    EXPECT_EQ(placeholderOf(*boss), frozen.get());
    EXPECT_EQ(boss->animation()->image()->x(), before->x());
    EXPECT_EQ(boss->animation()->image()->y(), before->y());

    // A name without "{0}" stays, and so does its picture.
    ImageUIProperties& pattern = *as<AnimationUIProperties>(boss->properties())->loadingProperties->image;
    // The pattern is a reference into the element's own properties, so the shipped name is saved
    // here and put back once the check is done.
    const std::string shipped = pattern.texture;
    pattern.texture = "bossWaiting";
    const Ref<Sprite> kept = boss->animation()->image();
    // With no "{0}" to fill, the "2" changes nothing in the name, and the same sprite object stays
    // in place.
    PersonageUpdater::updatePlaceholder(*boss, "2");
    EXPECT_EQ(boss->animation()->image(), kept.get());
    pattern.texture = shipped;

    // Joining the stage is what lets the bones load, so this has to come after all checks of the
    // placeholder.
    root().addChild(view);
    EXPECT_TRUE(await("the boss's bones", [&] { return boss->animation()->isReady(); }));
    EXPECT_FALSE(boss->animation()->image()) << "the frozen shape goes as the boss appears";
    view->removeFromParent(true);
}

} // namespace
} // namespace skyrowan
