#include "support/Harness.h"

#include "engine/display/Stage.h"
#include "engine/time/Clock.h"
#include "engine/time/Timer.h"
#include "game/app/startup/Assembly.h"
#include "game/board/GameStates.h"
#include "game/board/TurnState.h"
#include "game/session/Context.h"
#include "playtest/driver/ChildProcess.h"

namespace skyrowan {

OwnContext::OwnContext() : _context(std::make_shared<Context>()), _use(_context) {
    installAssembly();
}

Value Harness::runApart(const DriverOptions& options, const std::function<Value(Harness&)>& play) {
    const auto launch = [&] {
        Harness harness(options);
        return play(harness);
    };
    const auto outcome = ChildProcess([&] {
                             const Value result = launch();
                             return Value::map({{"result", result}, {"hasFailed", testing::Test::HasFailure()}});
                         }).wait();
    EXPECT_TRUE(outcome.isComplete) << testing::PrintToString(outcome.faults);
    EXPECT_FALSE(outcome.result["hasFailed"].toBool()) << "The launch in its own process failed; see above.";
    return outcome.result["result"];
}

int Harness::drawnAt(const Sprite& screen, const DisplayObject* object) {
    while (object && object->parent() != &screen) {
        object = object->parent();
    }
    return object ? screen.getChildIndex(object) : -1;
}

bool Harness::awaitTurn() {
    return await("the next turn", [] { return TurnState::ofLevel().state() == GameStates::READY_FOR_TURN; });
}

Harness::~Harness() {
    // Its own game, whichever is in use beside it.
    const Context::Use use(ownContext());
    // Exiting runs game code too, so it comes before the verdict.
    guarded([this] { host().shutDown(); });
    // The main clock and the timers outlive the game in a process that runs tests one after another: what the game
    // left on them (a field that was never left, its falls and blasts, a dialog's wait) would otherwise run on into
    // the next test's game.
    Clock::main().purge();
    Timer::cancelAll();
    // Its screens' views hold one another (a view and the tweens that move it, a panel and its listeners), so that
    // the tree would outlive the game, and with it the textures of its pages: a lost context in a later test would
    // read their pictures again, from a package that may have gone with its test.
    guarded([this] {
        display().stage()->dispose();
        display().overlay()->dispose();
    });
    for (const std::string& fault : faults().take()) {
        ADD_FAILURE() << fault;
    }
}

} // namespace skyrowan
