/*
 * Checks the parts from which a tutorial step is built: its data as read from JSON, the swaps it
 * allows on the field, its mask, its hint and the place of its hand. The first tests bind small
 * pieces of JSON and ask for the derived values. The field tests launch level 6 and call the
 * helpers by hand, where allowed swaps are set before the locks and both are undone together at
 * the end. The last ones launch levels with a helper, a boss or neither, and look at who is
 * visible in the hint.
 */
#include "engine/core/Json.h"
#include "engine/display/Image.h"
#include "engine/display/Stage.h"
#include "engine/host/Files.h"
#include "game/animation/bones/IBoneAnimation.h"
#include "game/field/match/FieldMobile.h"
#include "game/field/model/BallMobile.h"
#include "game/session/Context.h"
#include "game/shell/Realms.h"
#include "game/tutorial/BallsSwitchHelper.h"
#include "game/tutorial/TutorialArrows.h"
#include "game/tutorial/TutorialHint.h"
#include "game/tutorial/TutorialMobile.h"
#include "game/tutorial/TutorialProperties.h"
#include "game/tutorial/TutorialStepData.h"
#include "game/ui/views/DialogView.h"
#include "game/ui/views/UIElement.h"
#include "game/ui/widgets/Spotlight.h"
#include "support/Harness.h"

#include <stdexcept>

namespace skyrowan {
namespace {

using Strings = std::vector<std::string>;

// Goes through the same binding as the game's own steps, so a bad type or place throws here and
// defaults are filled in.
Ref<TutorialStepData> stepOf(std::string_view json) {
    return TutorialStepData::fromConfig(Json::parse(json));
}

TEST(TutorialStepDataTest, BindsAStepAndRefusesAWrongTypeOrPlaceByName) {
    Harness game;
    const auto step = stepOf(R"({"id": 4, "type": "panel", "hint": {"y": 0.2, "y_p": -0.4, "personageType": "cook"},
                                 "mask": {"a": {"x": 3, "y": 5}}, "arrow": {"x": 1}})");
    // A step without a realm belongs to the regular one, and an unknown speaker reads as empty. A
    // mask given as an object with named holes is taken as a list of them. A missing y stays
    // without a value, since 0 would name a real row.
    EXPECT_EQ(step->realm, Realms::REGULAR);
    EXPECT_EQ(step->hint->personageType(), "");
    ASSERT_EQ(step->mask->size(), 1U);
    EXPECT_FALSE(step->arrow->y.has_value());

    // Types are compared with their case, so Field is refused where field is accepted. The message
    // names the step's id, which is what leads to the faulty entry.
    for (const auto& [json, message] :
         {std::pair(R"({"id": 7, "type": "Field"})", "Invalid 'type' value in step with id=7. Type=Field"),
          std::pair(R"({"id": 8, "type": "map", "place": "shop"})",
                    "Invalid 'place' value in step with id=8. Place=shop")}) {
        try {
            stepOf(json);
            // Reached only when nothing was thrown.
            ADD_FAILURE() << json;
        } catch (const std::invalid_argument& error) {
            EXPECT_STREQ(error.what(), message);
        }
    }
}

TEST(TutorialStepDataTest, GivesEachHoleItsKindByItsGeometry) {
    Harness game;
    // A radius makes a hole round, and a width and a height that are both above 0 make it a
    // rectangle. Everything else is a cell, including a width with a height of 0 and a layout name
    // alone.
    for (const auto& [json, kind] : {std::pair(R"({"x": 3, "y": 5})", "cell"),
                                     {R"({"x": 0.5, "y": 0.3, "radius": 0.1})", "round"},
                                     {R"({"x": 0.1, "width": 0.2, "height": 0.1})", "rect"},
                                     {R"({"width": 0.2, "height": 0})", "cell"},
                                     {R"({"layoutName": "a.b"})", "cell"}}) {
        EXPECT_EQ(make<TutorialStepMaskData>(Json::parse(json))->inferredType(), kind) << json;
    }
}

TEST(TutorialStepDataTest, ATriggerCompletesInOrderAndFiresAgainAtEachLaterMatch) {
    Harness game;
    // Two stages: first A, then either B or C, which the comma joins as alternatives.
    const auto trigger = make<EventTrigger>(Json::parse(R"({"events": ["A", "B,C"], "stepId": 2})"));
    int calls = 0;
    // Adds 1 only if the trigger hands over its own step id, so the count checks the argument too.
    trigger->charge(callback([&](EventTrigger*, int stepId) { calls += stepId == 2; }));
    EventDispatcher& bus = context().bus();
    for (const char* name : {"B", "A", "C", "B", "A"}) {
        bus.dispatch(EventName::of(name), name);
    }
    EXPECT_TRUE(trigger->isTriggered());
    EXPECT_EQ(calls, 2) << "C completes it, and B fires it again; B before A and the last A do nothing";
    EXPECT_EQ(trigger->data(), Value("A"));
}

TEST(TutorialStepDataTest, DividesTheHandsTimeByTheBandsOfItsDistance) {
    Harness game;
    // A band whose limits are not numbers is ignored and does not spoil the others.
    const auto properties = make<TutorialProperties>(Json::parse(R"({"arrowDistanceSpeedMultipliers":
        {"0-100": 1, "100-200": 0.7, "200-300": 0.6, "300-500": 0.5, "500-10000": 0.35, "x-y": 0.1}})"));
    for (const auto& [distance, divisor] :
         {std::pair(50.0, 1.0), {150.0, 0.7}, {250.0, 0.6}, {499.0, 0.5}, {600.0, 0.35}, {20000.0, 1.0}}) {
        EXPECT_DOUBLE_EQ(properties->speedDivisorFor(distance), divisor) << distance;
    }
}

/// A running level without a step of its own, whose field the tests restrict by hand.
class FieldStepTest : public HarnessTest {
protected:
    FieldStepTest() : HarnessTest({.boot = Boot::Nothing}) {
        launchIntoLevel(6);
        awaitTurn();
    }

    // An empty list sets no limit. "none" locks the chip, except for the directions that stand
    // beside it.
    static Strings switchesAt(int x, int y) { return context().level().field->balls[{x, y}]->allowedSwitches(); }
};

TEST_F(FieldStepTest, AllowsOnlyTheHandsSwapAndGivesTheOldListsBack) {
    const auto step = stepOf(R"({"id": 20, "type": "field", "arrow": {"x": 3, "y": 6, "x2": 3, "y2": 5},
        "arrow2": {"x": 3, "y": 5, "x2": 4, "y2": 5},
        "mask": [{"x": 3, "y": 5}, {"x": 3, "y": 6}, {"x": 4, "y": 5}, {"x": 4, "y": 6}, {"x": 0.5, "y": 0.5, "radius": 0.1}]})");
    // This chip has a list of its own before the step comes, and no part of the hand's path
    // touches it.
    context().level().field->balls[{4, 6}]->setAllowedSwitches({"left"});
    // The two arrows allow (3,6) with (3,5), then (3,5) with (4,5), and both chips of a swap get
    // their direction. Rows count upwards, so going from row 6 to row 5 is "bottom", and (3,5)
    // ends up with both "right" and "top".
    BallsSwitchHelper::setAlowedSwitches(BallsSwitchHelper::getAlowedStepCells(step->arrow, step->arrow2));
    BallsSwitchHelper::setNoneSwitches(BallsSwitchHelper::getNotAlowedStepCells(*step->mask));
    EXPECT_EQ(switchesAt(3, 6), (Strings{"none", "bottom"}));
    EXPECT_EQ(switchesAt(3, 5), (Strings{"none", "right", "top"}));
    EXPECT_EQ(switchesAt(4, 5), (Strings{"none", "left"}));
    EXPECT_EQ(switchesAt(4, 6), (Strings{"left"})) << "a chip with a list of its own keeps it";
    EXPECT_TRUE(switchesAt(1, 1).empty()) << "the round hole locks nothing";

    // Gives back the lists from before the step: empty for the chips of the hand, "left" for the
    // one that had its own. Nothing stays remembered that a later step could restore by mistake.
    BallsSwitchHelper::setCorrectBallsSwitches();
    EXPECT_TRUE(switchesAt(3, 6).empty());
    EXPECT_TRUE(switchesAt(3, 5).empty());
    EXPECT_EQ(switchesAt(4, 6), (Strings{"left"}));
    EXPECT_FALSE(BallsSwitchHelper::hasRememberedSwitches());
}

TEST_F(FieldStepTest, LocksEveryChipButTheHandsWhenNoCellIsNamed) {
    const auto step = stepOf(
        R"({"type": "field", "arrow": {"x": 2, "y": 2}, "mask": [{"x": 0.1, "y": 0.1, "width": 0.3, "height": 0.2}]})");
    // The mask has a rectangle but names no cell, so the lock covers the whole field, even (7,7),
    // far from the hand. In the test above cells were named, and (1,1) stayed free.
    BallsSwitchHelper::setAlowedSwitches(BallsSwitchHelper::getAlowedStepCells(step->arrow));
    BallsSwitchHelper::setNoneSwitches(BallsSwitchHelper::getNotAlowedStepCells(*step->mask));
    EXPECT_EQ(switchesAt(2, 2), (Strings{"none"})) << "a hand without an end cannot be followed";
    EXPECT_EQ(switchesAt(7, 7), (Strings{"none"}));
    BallsSwitchHelper::setCorrectBallsSwitches();
    EXPECT_TRUE(switchesAt(7, 7).empty());
}

TEST_F(FieldStepTest, JoinsNeighbouringCellHolesIntoOneWithCurvedOuterCorners) {
    const auto step =
        stepOf(R"({"id": 21, "type": "field", "mask": [{"x": 3, "y": 5}, {"x": 3, "y": 6}, {"x": 4, "y": 5},
        {"x": 4, "y": 6}, {"x": 5, "y": 5}, {"x": 5, "y": 6, "scale": 1.3}, {"x": 12, "y": 0}]})");
    const Ref<Spotlight> overlay = context().one<TutorialMobile>().getStepMask(step);
    // Hit tests go through the stage, so the overlay has to be on it.
    stage().addChild(overlay);
    const Rectangle low = *context().level().field->getCellBounds(3, 5);
    const Rectangle high = *context().level().field->getCellBounds(5, 6);
    const auto isHole = [&](Point point) { return !overlay->contains(stage().hitTest(point)); };
    // At a scale of 1.12 a hole reaches 6% beyond its cell on each side, so a point 5% outside is
    // still within it. Between columns 3 and 4 it is open; at the outer corner the curve cuts it
    // off.
    EXPECT_TRUE(isHole({low.right(), low.bottom() + low.height * 0.05})) << "the corners at a seam are square";
    EXPECT_FALSE(isHole({low.x - low.width * 0.05, low.bottom() + low.height * 0.05})) << "an outer corner is round";
    EXPECT_FALSE(isHole(context().level().field->getCellBounds(1, 1)->center()));
    EXPECT_EQ(step->mask->at(0)->scale(), 1.12) << "a plain cell takes the configured scale";
    EXPECT_EQ(step->mask->at(5)->scale(), 1.3);
    // 10% outside the cell is open only because this hole has a scale of 1.3, which reaches 15%.
    // At 1.12 it would be dark.
    EXPECT_TRUE(isHole({high.right() + high.width * 0.1, high.y + high.height * 0.05}));
    overlay->removeFromParent(true);
}

TEST_F(FieldStepTest, NamesTheHintsTextByTheRealmAndTheHandsQuarterByItsPlace) {
    context().flags().realm = "ee1";
    // The realm enters the key only if the step is bound to it: "any" leaves it out even while ee1
    // is played. A textLocaleId takes the place of the step's id.
    EXPECT_EQ(TutorialHint::textKeyOf(*stepOf(R"({"id": 12, "type": "field", "realm": "any"})")), "popup_tutorial_12");
    EXPECT_EQ(TutorialHint::textKeyOf(
                  *stepOf(R"({"id": 12, "type": "field", "realm": "ee1", "hint": {"textLocaleId": "x"}})")),
              "popup_tutorial_ee1_x");
    context().flags().realm = Realms::REGULAR;
    EXPECT_EQ(TutorialHint::textKeyOf(*stepOf(R"({"id": 3, "type": "map"})")), "popup_tutorial_3");

    EXPECT_EQ(stepOf(R"({"type": "field", "hint": {"y": 0.2, "y_p": -0.4}})")->hint->y(), -0.4)
        << "the portrait form, on a portrait screen";
    EXPECT_EQ(stepOf(R"({"type": "field", "hint": {"y": 0.2}})")->hint->y(), 0.2);
    const auto hint = stepOf(R"({"type": "field", "hint": {"y": 0.2, "y_p": -0.4}})")->hint;
    EXPECT_EQ(make<TutorialStepHintData>(SerializableObject::copyObject(Value(hint)))->y(), -0.4)
        << "a copy keeps both forms";
    hint->y = 0.1;
    EXPECT_EQ(hint->y(), -0.4) << "writing sets the plain form";

    // The right half adds 1 and the lower half adds 2, so a point that is right and low gives 3.
    EXPECT_EQ(TutorialArrows::quarterOf({200, 300}), 0);
    EXPECT_EQ(TutorialArrows::quarterOf({500, 300}), 1);
    EXPECT_EQ(TutorialArrows::quarterOf({200, 700}), 2);
    EXPECT_EQ(TutorialArrows::quarterOf({500, 700}), 3);
}

/// Who speaks a hint in a level: the heroine, the level's helper, or its boss.
class HintSpeakerTest : public HarnessTest {
protected:
    // Launches nothing yet, since who speaks depends on the level that a test picks.
    HintSpeakerTest() : HarnessTest({.boot = Boot::Nothing}) {}

    void launch(int levelId, const Value& level = {}) {
        launchIntoLevel(levelId, level);
        awaitTurn();
    }

    /// The speaker's element, and whether the other two are hidden.
    static std::pair<std::string, bool> speakerOf(const std::string& hintJson) {
        const auto hint = make<TutorialHint>();
        const auto step = stepOf(fmt::format(R"({{"id": 5, "type": "field", "hint": {}}})", hintJson));
        hint->getView(step);
        std::string speaker;
        int shown = 0;
        for (const char* name :
             {TutorialHint::GAME_PERSONAGE, TutorialHint::BOSS_PERSONAGE, TutorialHint::HELPER_PERSONAGE}) {
            const Ref<DisplayObject> element = hint->view()->getDisplayByName(name);
            if (element && element->visible()) {
                // Counts a visible element as the speaker only if the hint names the same one. If
                // they disagree the name stays empty, and if two are visible the second value is
                // false.
                speaker = element == hint->personage() ? name : "";
                ++shown;
            }
        }
        // The view is given up before the next call builds its own.
        hint->disposeView();
        return {speaker, shown == 1};
    }
};

TEST_F(HintSpeakerTest, TheHelpersDragonSpeaksInItsLevel) {
    launch(3);
    EXPECT_EQ(speakerOf("{}"), std::pair(std::string(TutorialHint::HELPER_PERSONAGE), true));
    // Asking for the main speaker changes nothing here.
    EXPECT_EQ(speakerOf(R"({"personageType": "main"})").first, TutorialHint::HELPER_PERSONAGE)
        << "a level with a helper has it speak";
    const auto hint = make<TutorialHint>();
    hint->getView(stepOf(R"({"id": 5, "type": "field", "hint": {}})"));
    const auto* dragon = hint->view()->getElementByName(TutorialHint::HELPER_PERSONAGE)->animation();
    EXPECT_EQ(dragon->skeletonName(), "helperDragon");
    EXPECT_EQ(dragon->atlasName(), "helperDragons");
    // With no speaker wanted, none of the three is visible and the name stays empty.
    EXPECT_EQ(speakerOf(R"({"withoutPersonage": true})").first, "");
}

TEST_F(HintSpeakerTest, TheBossSpeaksOnItsLevelAndTheHeroineElsewhere) {
    const auto text = host().files().read("levels/android/bosses.json");
    ASSERT_TRUE(text);
    // The first boss level in the shipped list, launched from its own data and under its own id.
    const Value level = Json::parse(*text)[0];
    launch(level["id"].toInt(), level);
    // The boss goes before the requested helper, just as the helper goes before the main speaker
    // in level 3.
    EXPECT_EQ(speakerOf(R"({"personageType": "helper"})"), std::pair(std::string(TutorialHint::BOSS_PERSONAGE), true));
}

TEST_F(HintSpeakerTest, TheHeroineSpeaksOnALevelWithoutABossOrAHelper) {
    launch(5);
    EXPECT_EQ(speakerOf("{}"), std::pair(std::string(TutorialHint::GAME_PERSONAGE), true));
    EXPECT_EQ(speakerOf(R"({"personageType": "boss"})"), std::pair(std::string(TutorialHint::BOSS_PERSONAGE), true))
        << "asked for by name";
}

} // namespace
} // namespace skyrowan
