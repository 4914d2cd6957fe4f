/*
 * Drives hosts without a window and checks what a game sees of them: time, chance, rest, the life
 * cycle, web addresses and the save. In the headless ones time moves when a test steps or waits,
 * so delays can be checked to the step. Several games may live in one process: the one made last
 * is current, and a Host::Use makes another current for its scope, which decides what static calls
 * such as Chance::random() reach. Where a process has to end, or a folder is launched again, a
 * game runs apart and a later one reads what it left.
 */
#include "engine/core/Error.h"
#include "engine/core/Json.h"
#include "engine/display/Display.h"
#include "engine/display/Quad.h"
#include "engine/display/Sprite.h"
#include "engine/display/input/TouchEvent.h"
#include "engine/display/text/BitmapFont.h"
#include "engine/host/Files.h"
#include "engine/host/SaveFile.h"
#include "engine/host/Store.h"
#include "engine/host/headless/HeadlessHost.h"
#include "engine/time/Activity.h"
#include "engine/time/Chance.h"
#include "engine/time/Clock.h"
#include "engine/time/SystemTime.h"
#include "engine/time/Timer.h"
#include "playtest/driver/ChildProcess.h"
#include "support/FileContents.h"
#include "support/Harness.h"

#include <cmath>
#include <csignal>

namespace skyrowan {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class HostTest : public HarnessTest {
protected:
    auto note(std::string what) {
        // Copies the text but holds on to the fixture, so the callback must not run after the test
        // has ended.
        return callback([this, what] { notes.push_back(what); });
    }

    std::vector<std::string> notes;
};

TEST_F(HostTest, AStoppedDisplayFreezesItsClockWhileTimersRunOn) {
    Clock::main().delayCall(note("clock"), 0.5);
    Timer::after(1000, note("timer"));
    display().stop();
    wait(2);
    EXPECT_THAT(notes, ElementsAre("timer"));
    display().start();
    // None of the two stopped seconds counted for the clock: 0.45 s after the start the call still
    // waits, and at 0.55 s it has come.
    wait(0.45);
    EXPECT_THAT(notes, ElementsAre("timer"));
    wait(0.1);
    EXPECT_THAT(notes, ElementsAre("timer", "clock"));
}

TEST_F(HostTest, SendsEachChangeOfTheLifeCycleOnce) {
    for (const EventName name : {Host::ACTIVATE, Host::DEACTIVATE, Host::EXITING}) {
        host().addEventListener(name, note(std::string(name.text())));
    }
    minimise();
    minimise();
    // Asked for in the background, so it waits for restore() and comes after the "activate"
    // listener.
    Activity::whenActive(note("deferred"));
    restore();
    host().shutDown();
    host().shutDown();
    EXPECT_THAT(notes, ElementsAre("deactivate", "activate", "deferred", "exiting"));
}

TEST(HostActivityTest, EachGameIsInTheForegroundOrNotOnItsOwn) {
    int deferred = 0;
    {
        Harness left({.boot = Boot::Stage});
        Harness beside({.boot = Boot::Stage});
        {
            // The game made last, beside, is current; within this scope left is, so the callback
            // waits on left's return.
            const Host::Use use(left.host());
            left.minimise();
            Activity::whenActive(callback([&] { ++deferred; }));
        }
        EXPECT_TRUE(Activity::isActive()) << "the other game's leaving sent this one away";
        const Host::Use use(left.host());
        EXPECT_FALSE(Activity::isActive());
    }
    Harness next({.boot = Boot::Stage});
    EXPECT_TRUE(Activity::isActive()) << "a game began in the background of the one before";
    next.minimise();
    next.restore();
    // The game left ended while still in the background, and its waiting callback went with it,
    // though next came to the foreground.
    EXPECT_EQ(deferred, 0) << "what waited for an ended game ran in the next";
}

// Two games side by side on the same seed: neither's draws move the other's streams, and each shows its own display,
// whichever was made last.
TEST(HostActivityTest, EachGameDrawsItsOwnChanceAndShowsItsOwnDisplay) {
    Harness left({.boot = Boot::Stage, .seed = 5});
    Harness beside({.boot = Boot::Stage, .seed = 5});
    // Drawn from beside, the current game. The same draws from left below must equal these, as
    // both start from seed 5 and have gone the same way so far.
    const double drawn = Chance::random();
    const double shown = ShowChance::random();
    {
        const Host::Use use(left.host());
        EXPECT_EQ(Display::current(), &left.display());
        EXPECT_EQ(Chance::random(), drawn) << "the other game's draw moved this one's rules";
        EXPECT_EQ(ShowChance::random(), shown) << "the other game's draw moved what this one shows";
    }
    EXPECT_EQ(Display::current(), &beside.display());
}

// A font registered by name is its game's: the game beside it and the game after it find none of that name.
TEST(HostActivityTest, EachGameFindsOnlyTheFontsThatItRegistered) {
    {
        const Harness ended({.boot = Boot::Stage});
        BitmapFont::registerFont("ended", make<BitmapFont>("ended", 8, 8));
    }
    Harness left({.boot = Boot::Stage});
    const Harness beside({.boot = Boot::Stage});
    BitmapFont::registerFont("beside", make<BitmapFont>("beside", 8, 8));
    EXPECT_TRUE(BitmapFont::find("beside"));
    const Host::Use use(left.host());
    EXPECT_FALSE(BitmapFont::find("beside"));
    EXPECT_FALSE(BitmapFont::find("ended"));
}

TEST_F(HostTest, AnErrorEndsOnlyItsOwnCallback) {
    Timer::after(0, callback([] { throw Error("in a timer"); }));
    Clock::main().delayCall(callback([] { throw Error("in a delayed call"); }), 0);
    Clock::main().delayCall(note("went on"), 0);
    // One step runs all three: the failed call is reported as a fault, and the next call on the
    // same clock still runs in that step.
    step();
    EXPECT_THAT(faults().take(), ElementsAre(HasSubstr("in a timer"), HasSubstr("in a delayed call")));
    EXPECT_THAT(notes, ElementsAre("went on"));
}

TEST_F(HostTest, RestsOnlyWhileNothingMovesListensForFramesOrIsOnItsWay) {
    step();
    ASSERT_TRUE(host().isAtRest());
    // The loop wakes for a timer when it is due.
    const Ref<Timer> timer = &Timer::after(1000, note("timer"));
    EXPECT_TRUE(host().isAtRest());
    const auto quad = make<Quad>(10, 10);
    root().addChild(quad);
    Clock::main().tween(quad, 0.5).animate("x", 10);
    EXPECT_FALSE(host().isAtRest());
    wait(0.6);
    EXPECT_TRUE(host().isAtRest());
    quad->addEventListener(DisplayObject::ENTER_FRAME, note("frame"));
    EXPECT_FALSE(host().isAtRest());
    // A listener off the stage no longer keeps the host awake, and as no step came between,
    // "frame" was not noted.
    quad->removeFromParent();
    EXPECT_TRUE(host().isAtRest());
    host().files().load("missing.txt",
                        callback([this](const std::optional<std::string>&) { notes.push_back("read"); }));
    EXPECT_FALSE(host().isAtRest());
    step();
    EXPECT_TRUE(host().isAtRest());
    EXPECT_THAT(notes, ElementsAre("read"));
    timer->cancel();
}

/// Listens for frames only to follow what it moves itself.
class FollowingQuad : public Quad {
public:
    // Asked anew when the host works out its rest, so a change of isMoving counts without a step.
    bool needsEveryTurn() const override { return isMoving; }

    bool isMoving = false;
};

TEST_F(HostTest, AFrameListenerThatFollowsOnlyWhatItMovesLetsTheHostRestAndHearsEveryTurnTaken) {
    step();
    const auto quad = make<FollowingQuad>(10, 10);
    root().addChild(quad);
    quad->addEventListener(DisplayObject::ENTER_FRAME, note("frame"));
    EXPECT_TRUE(host().isAtRest());
    // Rest only lets turns be left out; one that is taken still reaches the listener.
    step();
    EXPECT_THAT(notes, ElementsAre("frame"));
    quad->isMoving = true;
    EXPECT_FALSE(host().isAtRest());
    quad->isMoving = false;
    EXPECT_TRUE(host().isAtRest());
}

TEST_F(HostTest, AnEndlessTweenRestsWhileItsObjectIsOffTheStageOrUnderAHiddenOne) {
    step();
    const auto holder = make<Sprite>();
    const auto quad = make<Quad>(10, 10);
    holder->addChild(quad);
    // A repeat count of 0 means without end, so the tween has to be removed by its id at the end
    // of the test.
    const ClockId loop = Clock::main().tween(quad, 1).animate("x", 10).setRepeatCount(0).id();
    EXPECT_TRUE(host().isAtRest());
    root().addChild(holder);
    EXPECT_FALSE(host().isAtRest());
    holder->setVisible(false);
    EXPECT_TRUE(host().isAtRest());
    // Time passed at rest leaves it where it stood; the next step goes on from there.
    host().passTurnsAtRest(Host::STEPS_PER_SECOND / 2);
    EXPECT_EQ(quad->x(), 0);
    step();
    // One step of a tween that covers 10 in one second; the half second passed at rest adds
    // nothing. The step moves the quad although its holder is hidden.
    EXPECT_NEAR(quad->x(), 10.0 / Host::STEPS_PER_SECOND, 1e-9);
    holder->setVisible(true);
    EXPECT_FALSE(host().isAtRest());
    holder->removeFromParent();
    EXPECT_TRUE(host().isAtRest());
    Clock::main().removeById(loop);
}

TEST_F(HostTest, StandsStillUntilTheNextCallOnTheMainClockAndNotWhileSomethingLoads) {
    step();
    ASSERT_TRUE(std::isinf(host().stillFor()));
    const Ref<DelayedCall> call = &Clock::main().delayCall(note("call"), 0.5);
    // A call on the main clock ends the rest, unlike a Timer, but tells how long nothing will
    // change.
    EXPECT_FALSE(host().isAtRest());
    EXPECT_NEAR(host().stillFor(), 0.5, 1e-6);
    host().files().load("missing.txt", callback([](const std::optional<std::string>&) {}));
    EXPECT_EQ(host().stillFor(), 0);
    step();
    EXPECT_NEAR(host().stillFor(), 0.5 - 1.0 / Host::STEPS_PER_SECOND, 1e-6);
    // Half a second takes STEPS_PER_SECOND / 2 steps: one was taken, two fewer than the half are
    // passed here, and the step below is the last, on which the call is due.
    host().passTurnsAtRest(Host::STEPS_PER_SECOND / 2 - 2);
    EXPECT_TRUE(notes.empty());
    step();
    EXPECT_THAT(notes, ElementsAre("call"));
    EXPECT_TRUE(std::isinf(host().stillFor()));
}

TEST_F(HostTest, TurnsPassedAtRestCountAsTakenForTheClockAndTheTouches) {
    step();
    std::vector<int> taps;
    const auto quad = make<Quad>(100, 100);
    root().addChild(quad);
    quad->addEventListener(TouchEvent::TOUCH, callback([&](const TouchEvent& event) {
                               const Touch* touch = event.getTouch(quad, TouchPhase::Ended);
                               if (touch) {
                                   taps.push_back(touch->tapCount());
                               }
                           }));
    const auto tap = [this] {
        display().touch(TouchPhase::Began, 10, 10);
        display().touch(TouchPhase::Ended, 10, 10);
    };
    tap();
    host().passTurnsAtRest(Host::STEPS_PER_SECOND * 2);
    tap();
    step();
    tap();
    // Two seconds passed at rest part the first two taps, so the second counts as a new 1; one
    // step parts the last two, which make a double tap.
    EXPECT_THAT(taps, ElementsAre(1, 1, 2));
}

TEST_F(HostTest, RefusesAStageQualityOrAFrameRateThatItCannotHave) {
    host().setStageQuality("medium");
    EXPECT_THROW(host().setStageQuality("ultra"), Error);
    EXPECT_EQ(host().stageQuality(), "medium");
    // Not-a-number needs a refusal of its own, since it compares false with 0 either way. A
    // refused value leaves the one before in place.
    for (const double rate : {0.0, -30.0, NOT_A_NUMBER}) {
        EXPECT_THROW(host().setFrameRate(rate), Error) << rate;
    }
    EXPECT_EQ(host().frameRate(), Host::STEPS_PER_SECOND);
}

TEST_F(HostTest, OpensWebAddressesAndThePackagesOwnPagesOnly) {
    const std::string path = "game-form/skyrowan/index.html";
    const std::optional<std::string> page = host().packageFileUrl(path);
    ASSERT_TRUE(page);
    ASSERT_TRUE(page->ends_with(path));
    EXPECT_FALSE(host().packageFileUrl("../../../etc/passwd"));
    EXPECT_FALSE(host().packageFileUrl("game-form"));
    // What remains is the address of the package folder itself, used to build paths that climb out
    // of it.
    const std::string package = page->substr(0, page->size() - path.size());
    // Refused addresses are dropped without an error. The web address and the package's own page
    // pass with their query unchanged; ".." is refused also when written as %2e%2e.
    for (const std::string& url : {std::string("file:///bin/sh"), std::string("--help"), std::string("javascript:go()"),
                                   std::string("https://example.com/?a=$(b)"), package + "../../../../../etc/passwd",
                                   package + "game-form/%2e%2e/x", *page + "?a=1"}) {
        host().openUrl(url);
    }
    EXPECT_THAT(host().openedUrls(), ElementsAre("https://example.com/?a=$(b)", *page + "?a=1"));
}

TEST(HostLaunchTest, KeepsWholeTurnsAndWhatIsWrittenWhileExiting) {
    const TemporaryFolder folder;
    const DriverOptions options{.host = {.saveFolder = folder.path()}};
    Harness::runApart(options, [](Harness& game) {
        game.host().addEventListener(Host::EXITING, callback([] { Host::instance().store("app").set("exit", 1); }));
        return Value();
    });
    ChildProcess([&] {
        Driver game(options);
        game.host().store("app").set("whole turn", 1);
        game.step();
        game.host().store("app").set("broken turn", 1);
        // Ends the process at once, without destructors or an exiting event, so just what the
        // finished step had written remains.
        return std::raise(SIGKILL);
    }).wait();

    const Harness game(options);
    EXPECT_THAT(game.host().store("app").entries().keys(), ElementsAre("exit", "whole turn"));
}

TEST(HostLaunchTest, TheSeedAloneDecidesChanceAndTime) {
    const auto sample = [](std::uint32_t seed, bool render) {
        return Harness::runApart({.seed = seed, .render = render}, [](Harness& game) {
            game.wait(1);
            return Value::list({Chance::random(), SystemTime::runningTime(), SystemTime::now()});
        });
    };
    const Value first = sample(7, false);
    const Value other = sample(8, false);
    // Drawing must not touch chance or time, so the run that renders gives the same three values.
    EXPECT_TRUE(first.deepEquals(sample(7, true)));
    EXPECT_NE(first[0].toNumber(), other[0].toNumber());
    EXPECT_NE(first[1].toNumber(), other[1].toNumber());
}

TEST(HostLaunchTest, ALaterHostInTheSameProcessStartsItsOwnTime) {
    const auto launch = [] {
        Harness game({.seed = 7});
        const Milliseconds start = SystemTime::runningTime();
        game.wait(1);
        return std::pair(start, SystemTime::runningTime());
    };
    const auto first = launch();
    EXPECT_EQ(first.second - first.first, 1000);
    // Had the first game's time carried on, the second would start a second later.
    EXPECT_EQ(launch(), first);
}

// A game that goes on from another's moment keeps time and draws as that one does from there, however far apart they
// stood, and the timers that it had keep what was left of their waits.
TEST(HostLaunchTest, AGameThatGoesOnFromAnothersMomentKeepsTimeAndDrawsAsThatOneDoes) {
    Harness ahead({.boot = Boot::Stage, .seed = 5});
    ahead.wait(100.5);
    ahead.host().skipTime(3'600'000);
    // Moves the chance stream on, so that the moment must carry its place as well as the time.
    Chance::random();
    const HeadlessMoment moment = ahead.host().moment();
    Harness behind({.boot = Boot::Stage, .seed = 5});
    // A step apart from the other's in the thirds of a millisecond that a step's time drops.
    behind.step(61);
    bool rang = false;
    Timer::after(500, callback([&rang] { rang = true; }));
    // Jumps more than an hour ahead, yet the timer keeps its 500 ms: it is silent after 7 steps
    // and rings within 0.4 s more.
    behind.goOnFrom(moment);
    EXPECT_EQ(behind.steps(), moment.steps);
    const auto next = [](Harness& game) {
        game.step(7);
        return Value::list({SystemTime::runningTime(), SystemTime::now(), Chance::random(), ShowChance::random()});
    };
    const Value behindNext = next(behind);
    EXPECT_FALSE(rang);
    behind.wait(0.4);
    EXPECT_TRUE(rang);
    // The later game, behind, is current; without this, the time and the draws would be read from
    // it again.
    const Host::Use use(ahead.host());
    EXPECT_TRUE(next(ahead).deepEquals(behindNext)) << Json::write(behindNext);
}

/// Reads its files and its save on file threads, as a window's host does.
class ThreadedHost : public Host {
public:
    void construct(HostOptions options) {
        Host::construct(std::move(options), Pace::Real);
        readSaveAside();
    }

private:
    bool launchBrowser(const std::string&) override { return false; }
    void onFailedToStart() override {}
};

TEST(ThreadedHostTest, ReadsTheSaveAsideAndTellsWhatItFoundOnTheGamesThreadOnce) {
    const TemporaryFolder folder;
    {
        SaveFile save(folder.path(), [](const PlayerNotice&) {});
        save.store("local").set("coins", 120);
        save.sync();
    }
    // Writes over the save with bytes that are no database, which leaves the backup as the one
    // source of the 120.
    putContents(folder / "save.db", std::string(9000, 'x'));
    const auto host = make<ThreadedHost>(HostOptions{.saveFolder = folder.path(), .packageFolder = folder.path()});
    // A second host on a folder in use is still made, and tells the failure through saveFailure().
    const auto second = make<ThreadedHost>(HostOptions{.saveFolder = folder.path(), .packageFolder = folder.path()});
    EXPECT_THAT(second->saveFailure(), HasSubstr("already running"));

    // Held until the game has understood the save, though it is still being read.
    host->holdSaveUntilAccepted();
    EXPECT_TRUE(host->notices().empty());
    // Asking for a store waits for the reading aside to end, and the notice of what it found is
    // given here, on this thread.
    EXPECT_EQ(host->store("local").get("coins").toInt(), 120);
    ASSERT_EQ(host->notices().size(), 1);
    EXPECT_THAT(host->notices()[0].english, HasSubstr("last backup"));
    host->store("local").set("coins", 90);
    host->saveFile().commit();
    // While the save is held, a commit writes nothing, so the file keeps the 120 until the game
    // has accepted it.
    EXPECT_EQ(host->saveFile().savedValue("local", "coins").toInt(), 120);
    // Accepted, its log is begun aside, and a commit meanwhile leaves its changes to the next.
    host->saveFile().accept();
    host->saveFile().sync();
    EXPECT_EQ(host->saveFile().savedValue("local", "coins").toInt(), 90);

    while (host->files().isBusy()) {
        host->files().deliver();
    }
    EXPECT_EQ(host->notices().size(), 1);
    // Their file threads end with them here: freed later, in a copy of this process that another test forks, they
    // would join threads that the copy does not have.
    host->shutDown();
    second->shutDown();
}

/// Leaves what its turns change to the end of its frames, as a window's host does.
class FramedHost : public HeadlessHost {
public:
    void construct(HostOptions options) {
        HeadlessHost::construct(std::move(options));
        // Without this a step would write its own changes, and the check for null in the test
        // below would fail.
        commitAfterFrames();
    }
    void endFrame() { commitChanges(); }
};

TEST(FramedHostTest, WritesWhatItsTurnsChangedOnceTheirFrameEnds) {
    const TemporaryFolder folder;
    const auto host = make<FramedHost>(HostOptions{.saveFolder = folder.path(), .packageFolder = folder.path()});
    host->store("local").set("coins", 90);
    host->step();
    host->store("local").set("coins", 80);
    host->step();
    EXPECT_TRUE(host->saveFile().savedValue("local", "coins").isNull());
    host->endFrame();
    EXPECT_EQ(host->saveFile().savedValue("local", "coins").toInt(), 80);
    host->store("local").set("coins", 70);
    // Writes the open changes without an endFrame(), and must come before the folder is opened
    // again below.
    host->shutDown();
    EXPECT_EQ(SaveFile(folder.path(), [](const PlayerNotice&) {}).store("local").get("coins").toInt(), 70);
}

TEST(HostOptionsTest, TakesOnlyASensibleSize) {
    HostOptions options;
    options.setSize("720x1280");
    EXPECT_EQ(std::pair(options.width, options.height), std::pair(720, 1280));
    // Refused are missing parts, sizes not above zero, text left over after the height, and a
    // number too large for 32 bits.
    for (const char* size : {"", "720", "720x", "0x0", "-720x1280", "720x1280x3", "720x99999999999"}) {
        EXPECT_THROW(options.setSize(size), Error) << size;
    }
}

} // namespace
} // namespace skyrowan
