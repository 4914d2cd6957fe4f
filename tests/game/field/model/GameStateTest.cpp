/*
 * Checks the order and lifetime of the events around a turn, and that a starting field can be
 * repeated. Setting a new turn state announces the change first and the end of the move after it,
 * and a listener may set another state in between. A level's listeners for its own events go when
 * the field is left. The last test starts whole games apart from each other and compares the
 * colours of their balls.
 */
#include "game/board/TurnState.h"
#include "game/field/PlayedField.h"
#include "game/field/match/GameActionEvent.h"

namespace skyrowan {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class GameState : public FieldStage {};

TEST_F(GameState, AChangeIsHeardBeforeTheMoveThatItCompletesAndANestedOneWins) {
    TurnState::ofLevel().setState(GameStates::BUSY);
    listenTo({GameEvents::STATE_CHANGE, GameActionEvent::MOVE_END});
    // Setting the state that already holds sends nothing, so the list stays empty.
    TurnState::ofLevel().setState(GameStates::BUSY);
    EXPECT_THAT(heard, IsEmpty());

    TurnState::ofLevel().setState(GameStates::READY_FOR_TURN);
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("STATE_CHANGE", "MOVE_END"));

    TurnState::ofLevel().setState(GameStates::IDLE);
    Scope scope;
    // This listener sets BUSY while READY_FOR_TURN is still being announced. The two changes give
    // two STATE_CHANGE events, and no MOVE_END follows because the state has already moved on.
    scope.listen(context().bus(), GameEvents::STATE_CHANGE, callback([] {
                     if (TurnState::ofLevel().state() == GameStates::READY_FOR_TURN) {
                         TurnState::ofLevel().setState(GameStates::BUSY);
                     }
                 }));
    heard.clear();
    TurnState::ofLevel().setState(GameStates::READY_FOR_TURN);
    EXPECT_THAT(heard, ElementsAre("STATE_CHANGE", "STATE_CHANGE"));
    EXPECT_EQ(TurnState::ofLevel().state(), GameStates::BUSY);
}

class FieldEvents : public PlayedField {};

TEST_F(FieldEvents, ALevelsListenersOfItsOwnEventsEndWithItsField) {
    start({"2 3 1 H 5 6 5", "1 1 4 H 6 5 6"});
    auto& bus = context().bus();
    int heardAfterwards = 0;
    // Starts as true so that the test fails if NEW_GAME_ENDED is never heard.
    bool movesEndedAtTheEnd = true;
    Scope scope;
    scope.listen(bus, GameEvents::MOVE_END, callback([&] { ++heardAfterwards; }));
    scope.listen(bus, GameEvents::NEW_TURN_READY, callback([&] { ++heardAfterwards; }));
    scope.listen(bus, GameEvents::NEW_GAME_ENDED,
                 callback([&] { movesEndedAtTheEnd = bus.hasEventListener(GameEvents::MOVE_END); }));
    leave();
    EXPECT_FALSE(movesEndedAtTheEnd) << "the field's own listeners are gone by the time that it says it has ended";
    bus.dispatch(GameEvents::MOVE_END);
    bus.dispatch(GameEvents::NEW_TURN_READY);
    // The two dispatches add one between them: the MOVE_END listener went with the field, while
    // the one for NEW_TURN_READY is still there.
    EXPECT_EQ(heardAfterwards, 1);
}

TEST(GameStateApart, TheSeedAloneDecidesTheStartingField) {
    const auto startingField = [](std::uint32_t seed, bool render) {
        return Harness::runApart({.boot = Boot::Nothing, .seed = seed, .render = render}, [](Harness& game) {
            const Value level = PlayedField::levelOf(PlayedField::Rows(9, "b0 b0 b0 b0 b0 b0 b0 b0 b0"),
                                                     R"({"id": 3, "bC": 5, "c": "111111111"})");
            game.launchIntoLevel(3, level);
            Value colors = Value::list({});
            // Colours are listed in the grid's own order, so deepEquals() compares the fields cell
            // by cell.
            for (const GridPoint point : context().level().field->balls.points()) {
                colors.push(context().level().field->balls[point]->colorId());
            }
            return colors;
        });
    };
    const Value first = startingField(7, false);
    EXPECT_TRUE(first.deepEquals(startingField(7, false)));
    EXPECT_TRUE(first.deepEquals(startingField(7, true)));
    EXPECT_FALSE(first.deepEquals(startingField(8, false)));
}

} // namespace
} // namespace skyrowan
