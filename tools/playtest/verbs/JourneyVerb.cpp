#include "playtest/verbs/JourneyVerb.h"

#include "game/player/AppUserModel.h"
#include "game/server/connector/Balances.h"
#include "game/shell/Main.h"
#include "game/shell/MobileRoot.h"
#include "game/tracking/TrackEventType.h"
#include "game/tracking/TrackGame.h"
#include "game/tracking/TrackService_1.h"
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
    // What the game tracks as gained and spent, to hold the balances against.
    struct Ledger {
        double coinsGot = 0, coinsSpent = 0, softGot = 0, softSpent = 0;
        // The tutorial's steps, by how they ended.
        Value stepsDone = Value::list(), stepsSkipped = Value::list();
    } ledger;
    // Set once the start-up has set its own.
    game.await("the first screen", [] { return MobileRoot::isReady(); });
    TrackGame::instance().ts1().setCallBack(callback([&ledger](const Value& action) {
        const std::string name = action["content"].toString();
        const ValueList& rest = action["rest"].items();
        if (name == TrackEventType::COINS_GET) {
            ledger.coinsGot += rest.at(1).toNumber();
        } else if (name == TrackEventType::COINS_SPEND) {
            ledger.coinsSpent += rest.at(1).toNumber();
        } else if (name == TrackEventType::SOFT_CURRENCY_GET) {
            ledger.softGot += rest.at(2).toNumber();
        } else if (name == TrackEventType::SOFT_CURRENCY_SPEND) {
            ledger.softSpent += rest.at(1).toNumber();
        } else if (name == TrackEventType::COMPLETED_TUTORIAL) {
            ledger.stepsDone.push(parseInt(rest.at(1).toString()));
        } else if (name == TrackEventType::SKIP_TUTORIAL) {
            ledger.stepsSkipped.push(parseInt(rest.at(1).toString()));
        }
    }));
    const auto tell = [&](int levelId, Bot::Outcome outcome) {
        report.result(Value::map({{"level", levelId},
                                  {"outcome", Bot::nameOf(outcome)},
                                  {"lives", Main::userModel()->lives()},
                                  {"coins", Main::userModel()->balance()},
                                  {"savedCoins", Balances::ofSave().coins},
                                  {"soft", Main::userModel()->softCurrency()},
                                  {"shownSoft", Main::userModel()->softCurrencyToDisplay()},
                                  {"savedSoft", Balances::ofSave().soft},
                                  {"coinsGot", ledger.coinsGot},
                                  {"coinsSpent", ledger.coinsSpent},
                                  {"softGot", ledger.softGot},
                                  {"softSpent", ledger.softSpent},
                                  {"stepsDone", ledger.stepsDone},
                                  {"stepsSkipped", ledger.stepsSkipped},
                                  {"liveObjects", Counted::liveCount()}}));
        report.progress(fmt::format("level {} of {}", levelId, _lastLevel));
    };
    Traveller(game, {options.seed, _shotsFolder, _skipsTutorial}, tell).travelTo(_lastLevel);
}

} // namespace skyrowan
