/*
 * Sends a traveller through realms one after another, each in a child process, and reports what
 * comes back. The child runs `travel`, gathers the lines of its levels in a list and hands them
 * over inside its result, since what it keeps in its own memory is lost to the parent. The parent
 * takes that list out again and reports it before the realm's closing line and its faults.
 */
#include "playtest/verbs/RealmsVerb.h"

#include "engine/core/ObjectIds.h"
#include "game/player/AppUserModel.h"
#include "game/session/Context.h"
#include "game/shell/Main.h"
#include "playtest/Arguments.h"
#include "playtest/Report.h"
#include "playtest/bots/RealmVisit.h"
#include "playtest/bots/Traveller.h"
#include "playtest/driver/ChildProcess.h"
#include "playtest/driver/Driver.h"

#include <filesystem>

namespace skyrowan {

void RealmsVerb::describe(Arguments& arguments) {
    arguments.add("--realm", _realms, "A realm to go through, by its key (default: the first of each kind)");
    arguments.add("--shots", _shotsFolder, "A folder for pictures of the screens and dialogs on the way, by realm");
    arguments.addScreen();
}

void RealmsVerb::run(const DriverOptions& options, Report& report) {
    std::vector<std::string> realms = _realms;
    if (realms.empty()) {
        realms = RealmVisit::firstOfEachKind(options.host).members().keys();
    }
    // Must be settled before the first child starts, because `travel` reads it there.
    _savesApart = realms.size() > 1;
    for (const std::string& realm : realms) {
        // A process holds one game, and each realm goes from a launch of its own.
        ChildProcess::Outcome travelled = ChildProcess([&] {
                                              const Value lines = Value::list();
                                              Value result =
                                                  travel(options, realm, [&](const Value& line) { lines.push(line); });
                                              result.set("levels", lines);
                                              return result;
                                          }).wait();
        for (const Value& line : travelled.result["levels"].items()) {
            report.result(line);
        }
        // The levels have been reported line by line, and the closing line should not carry them a
        // second time.
        travelled.result.erase("levels");
        // A journey that broke off has no closing line to trust, but its levels above and its
        // faults below are reported all the same.
        if (travelled.isComplete) {
            report.result(travelled.result);
        }
        report.faults(travelled.faults, options.seed);
        report.progress(fmt::format("{} done", realm));
    }
}

Value RealmsVerb::travel(const DriverOptions& options, const std::string& realm,
                         const std::function<void(const Value&)>& tell) {
    DriverOptions own = RealmVisit::optionsFor(options, realm);
    own.render = !_shotsFolder.empty();
    // Each realm goes from a save of its own: the one that another realm left stands at another level. A single realm
    // keeps the folder given, whose save a caller may launch again.
    if (_savesApart && !own.host.saveFolder.empty()) {
        // With a save folder `saves`, the realm `a` plays in `saves/a`; only this copy of the
        // options changes.
        own.host.saveFolder /= realm;
        std::filesystem::create_directories(own.host.saveFolder);
    }
    const Value settings = RealmVisit::settingsOf(options.host, realm);
    const int levelId = RealmVisit::launchLevel(options.host, realm);
    Driver game(own);
    RealmVisit::launch(game, options.host, realm);
    // Read after the launch and before the journey, so that its difference from the closing line's
    // coins is what the journey brought or cost.
    const double coinsBefore = Main::userModel()->balance();
    // Lives, coins and live objects are read when the line is made, so each line shows the state
    // at its own moment.
    const auto line = [&](int level, std::string_view outcome, const std::string& playedIn) {
        return Value::map({{"realm", realm},
                           {"playedIn", playedIn},
                           {"level", level},
                           {"outcome", outcome},
                           {"lives", Main::userModel()->lives()},
                           {"coins", Main::userModel()->balance()},
                           {"liveObjects", ObjectIds::liveKeyed()}});
    };
    const std::filesystem::path shots = _shotsFolder.empty() ? "" : std::filesystem::path(_shotsFolder) / realm;
    // The callback needs the traveller whose constructor it is passed to, so it goes through this
    // pointer, which has to be set before `travelThrough` begins to report levels.
    const Traveller* told = nullptr;
    Traveller traveller(
        game, {.seed = options.seed, .shotsFolder = shots, .skipsTutorial = true},
        [&](int level, Bot::Outcome outcome) { tell(line(level, Bot::nameOf(outcome), told->levelRealm())); });
    told = &traveller;
    const bool arrived = traveller.travelThrough(realm);
    // The closing line bears the number just below the launch level, and it is made after the
    // journey, with what the player holds by then.
    Value result = line(levelId - 1, arrived ? "arrived" : "stuck", context().flags().realm);
    result.set("coinsBefore", coinsBefore);
    result.set("rewards", settings["rewards"]);
    return result;
}

} // namespace skyrowan
