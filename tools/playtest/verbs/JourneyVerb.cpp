#include "playtest/verbs/JourneyVerb.h"

#include "game/player/AppUserModel.h"
#include "game/shell/Main.h"
#include "playtest/Arguments.h"
#include "playtest/Report.h"
#include "playtest/bots/Traveller.h"
#include "playtest/driver/Driver.h"

namespace skyrowan {

void JourneyVerb::describe(Arguments& arguments) {
    arguments.add("--to-level", _lastLevel, "The last level to win");
    arguments.require("--to-level");
    arguments.add("--shots", _shotsFolder, "A folder for pictures of the screens and dialogs on the way");
    arguments.addFlag("--skip-tutorial", _skipsTutorial, "Tap the tutorial's skip button wherever it shows");
    arguments.addScreen();
}

void JourneyVerb::run(const DriverOptions& options, Report& report) {
    DriverOptions own = options;
    own.boot = Boot::Game;
    own.render = !_shotsFolder.empty();
    Driver game(own);
    const auto tell = [&](int levelId, Bot::Outcome outcome) {
        report.result(Value::map({{"level", levelId},
                                  {"outcome", Bot::nameOf(outcome)},
                                  {"lives", Main::userModel()->lives()},
                                  {"coins", Main::userModel()->balance()},
                                  {"liveObjects", Counted::liveCount()}}));
        report.progress(fmt::format("level {} of {}", levelId, _lastLevel));
    };
    Traveller(game, {options.seed, _shotsFolder, _skipsTutorial}, tell).travelTo(_lastLevel);
}

} // namespace skyrowan
