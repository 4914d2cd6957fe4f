/*
 * Shows which device notifications the game schedules when a player leaves it, and whether it
 * cancels them on return. It launches at a level, sets the lives and their timer, minimises, reads
 * the schedule entries from the host's journal, skips the time away and restores. Positions in the
 * journal, taken just before leaving and just before returning, tell the entries of the two steps
 * apart, so the order of these calls matters.
 */
#include "playtest/verbs/NotificationsVerb.h"

#include "engine/host/Host.h"
#include "engine/host/headless/HeadlessHost.h"
#include "engine/services/Journal.h"
#include "engine/time/SystemTime.h"
#include "foundation/time/Date.h"
#include "game/player/AppUserModel.h"
#include "game/player/UserLivesController.h"
#include "game/shell/Main.h"
#include "game/shell/UserModel.h"
#include "playtest/Arguments.h"
#include "playtest/Report.h"
#include "playtest/driver/Driver.h"

#include <climits>

namespace skyrowan {
namespace {

constexpr int MAX_LIVES = 5;

double nowSeconds() {
    // The division comes before the cast, so whole milliseconds lose their fraction: 1999 gives 1.
    return static_cast<double>(SystemTime::now() / 1000);
}

/// The device's entries of the journal from that one on.
ValueList deviceEntriesFrom(const Driver& game, std::size_t first) {
    // Relies on the journal only growing, so that a size taken earlier is the index of the first
    // newer entry. With nothing new the list is empty.
    ValueList entries;
    const ValueList all = game.host().journal().read();
    for (std::size_t i = first; i < all.size(); ++i) {
        if (all[i]["service"] == "device") {
            entries.push_back(all[i]);
        }
    }
    return entries;
}

std::string localTime(double seconds) {
    const CalendarFields at = Date::fromSeconds(seconds).local();
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", at.year, at.month, at.day, at.hours, at.minutes,
                       at.seconds);
}

} // namespace

void NotificationsVerb::describe(Arguments& arguments) {
    arguments.add("--level", _level, "The level that the player has reached");
    arguments.addRange("--lives", _lives, 0, MAX_LIVES, "Lives when leaving");
    arguments.addRange("--next-life", _nextLife, 0, 1800, "Seconds until the next life comes back; 0: a whole period");
    arguments.addRange("--away", _away, 0, INT_MAX, "Seconds away before coming back");
}

void NotificationsVerb::run(const DriverOptions& options, Report& report) {
    DriverOptions own = options;
    own.boot = Boot::Nothing;
    Driver game(own);
    game.launchAtLevel(_level);
    game.wait(1);
    Main::userModel()->setLives(_lives, "playtest");
    // With full lives no life is on its way back, so there is no timer to bring forward; with 0
    // seconds asked for, the timer stays as it is.
    if (_lives < MAX_LIVES && _nextLife > 0) {
        // Up to the second: the life's timer counts whole seconds, and the loop's turns move the time on too.
        game.host().skipTime(static_cast<Milliseconds>(UserLivesController::oneLifeRestoreTime() - _nextLife - 2) *
                             1000);
        while (UserLivesController::timeToRestoreLeft() > _nextLife) {
            game.host().skipTime(250);
            // The skip only moves the clock; the step gives the game a turn to notice it.
            game.step();
        }
    }

    // Both are taken before minimising: the size marks where the entries of leaving begin, and the
    // time is what inSeconds counts from.
    const std::size_t before = game.host().journal().read().size();
    const double left = nowSeconds();
    game.minimise();
    int scheduled = 0;
    for (const Value& entry : deviceEntriesFrom(game, before)) {
        if (entry["event"] != "schedule") {
            continue;
        }
        const Value& data = entry["data"];
        const double fireTime = data["fireTime"].toNumber();
        // One result for each notification, with the summary following as the last. The cast cuts
        // off fractions: 3600.9 seconds ahead is told as 3600.
        report.result(Value::map({{"id", data["id"]},
                                  {"inSeconds", static_cast<std::int64_t>(fireTime - left)},
                                  {"fireTime", localTime(fireTime)},
                                  {"title", data["title"]},
                                  {"message", data["message"]},
                                  {"repeatSeconds", data["repeatSeconds"]}}));
        ++scheduled;
    }

    // Taken after leaving, so a cancelAll written on the way out does not pass for one made on
    // return.
    const std::size_t away = game.host().journal().read().size();
    // Cast before multiplying, as the largest value allowed would overflow an int once turned into
    // milliseconds.
    game.host().skipTime(static_cast<Milliseconds>(_away) * 1000);
    game.restore();
    // Gives the restored game some turns to write its entries before the journal is read.
    game.wait(0.5);
    bool cancelled = false;
    for (const Value& entry : deviceEntriesFrom(game, away)) {
        cancelled = cancelled || entry["event"] == "cancelAll";
    }
    report.result(Value::map({{"scheduled", scheduled}, {"returnedAfter", _away}, {"cancelledAll", cancelled}}));
}

} // namespace skyrowan
