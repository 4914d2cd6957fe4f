#pragma once

#include "game/session/Context.h"
#include "playtest/driver/Driver.h"

#include <gmock/gmock.h>

#include <memory>

namespace skyrowan {

/// A context assembled as start-up assembles the process's, in use for as long as it lasts: each harness's game has
/// its own, so that nothing that one game made (its preloader, its screens' root, its parts) is met by the next game
/// in the same process.
class OwnContext {
public:
    /// For a test that runs two games side by side, which puts each game's context in use as it drives that game.
    const std::shared_ptr<Context>& ownContext() const { return _context; }

protected:
    OwnContext();

private:
    std::shared_ptr<Context> _context;
    Context::Use _use;
};

/// The `Driver` of a test: every fault that the test has not taken from `faults()` fails it.
///
///     Harness game({.boot = Boot::Game});
///     game.tap("AlertDialog.buttonOk");
///     EXPECT_TRUE(game.waitUntil([&] { return !game.find("AlertDialog"); }));
class Harness : private OwnContext, public Driver {
public:
    /// One launch in a process of its own, for tests that launch twice on one save folder. Call it before the test
    /// has a harness itself. What fails in there fails the test; the result travels as JSON.
    static Value runApart(const DriverOptions& options, const std::function<Value(Harness&)>& play);

    /// The place among the screen's children of the one that holds the object: the higher, the later it is drawn; -1
    /// when the screen does not hold it.
    static int drawnAt(const Sprite& screen, const DisplayObject* object);

    using Driver::Driver;
    ~Harness() override;

    using OwnContext::ownContext;

    /// Waits until the field takes the player's next move.
    bool awaitTurn();
};

/// A fixture that is the harness, by default on a bare stage; a subclass may pass other options.
class HarnessTest : public testing::Test, public Harness {
protected:
    explicit HarnessTest(DriverOptions options = {}) : Harness(std::move(options)) {}
};

} // namespace skyrowan
