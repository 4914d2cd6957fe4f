/*
 * Plays the map from one level to another in one launch or two, and reports a row for each result
 * that comes on the way. `run` checks the options, settles the save folder and the handovers, and
 * calls `travel` once, or twice around a relaunch. `travel` owns the running game: it counts what
 * the game tracks into a ledger, lets a `Traveller` play, and hands each row to a callback. On
 * success it adds a closing row, which `run` keeps and checks for balances that disagree. For a
 * relaunch the first `travel` runs in a copy of the process, so its rows, ledger and map come back
 * as plain values, and the ledger goes into the second.
 */
#include "playtest/verbs/JourneyVerb.h"

#include "engine/core/Error.h"
#include "engine/core/Json.h"
#include "engine/core/ObjectIds.h"
#include "engine/display/text/TextField.h"
#include "engine/host/Host.h"
#include "engine/host/SaveFile.h"
#include "game/map/EpisodeView.h"
#include "game/map/MapStateView.h"
#include "game/map/markers/LevelView.h"
#include "game/map/personages/MapPersonagesController.h"
#include "game/player/AppUserModel.h"
#include "game/player/MergeManager.h"
#include "game/records/map/LevelData.h"
#include "game/rewards/MapExtrasVariant.h"
#include "game/rules/boosters/BoosterMobile.h"
#include "game/session/Context.h"
#include "game/shell/Main.h"
#include "game/shell/MobileRoot.h"
#include "game/shell/Realms.h"
#include "game/shell/storage/LocalStorage.h"
#include "game/tracking/TrackEventType.h"
#include "game/tracking/TrackGame.h"
#include "game/tracking/TrackService_1.h"
#include "game/ui/dialogs/Dialogs.h"
#include "game/ui/panels/StatePanels.h"
#include "game/ui/views/DialogView.h"
#include "playtest/Arguments.h"
#include "playtest/Report.h"
#include "playtest/Usage.h"
#include "playtest/bots/Traveller.h"
#include "playtest/driver/ChildProcess.h"
#include "playtest/driver/Driver.h"
#include "playtest/driver/PackagedEpisodes.h"
#include "playtest/driver/Search.h"
#include "playtest/driver/TemporaryFolder.h"

#include <cmath>
#include <optional>
#include <tuple>

namespace skyrowan {
namespace {

// Subfolder for the second launch's pictures, which keeps them apart from the first's: `shots`
// becomes `shots/after-relaunch`.
constexpr std::string_view RELAUNCH_SHOTS = "after-relaunch";
// Outcome of the closing row that `travel` adds after the traveller's own. `run` finds the row to
// check by this text, so both must use the same constant.
constexpr std::string_view ARRIVED = "arrived";
/// Long enough for the map to show and settle after a launch.
constexpr double MAP_SETTLING = 3;

/// The player's stars on each marker that is built, and the marker where the heroine stands.
Value whatTheMapShows(int lastLevel) {
    const MapStateView* view = MapStateView::shown();
    const EpisodeView* map = view ? view->currentEpisodeView() : nullptr;
    // Without a map the answer is an empty value, which differs from a map that is shown but has
    // no marker built.
    if (!map) {
        return {};
    }
    Value stars = Value::map();
    for (int level = 1; level <= lastLevel; ++level) {
        // A level whose marker is not built gets no entry, rather than zero stars. Comparing two
        // of these answers therefore also notices a marker that is built in one and missing in the
        // other.
        if (const LevelView* chip = map->getLevelView(level)) {
            stars.set(std::to_string(level), chip->levelData()->stars);
        }
    }
    const MapPersonagesController* heroine = map->personagesController();
    return Value::map({{"stars", stars}, {"heroineAt", heroine ? heroine->currentPointId() : ""}});
}

/// The tutorial's steps that the save holds as done, however they ended.
Value storedSteps() {
    const std::string progress = Main::userModel()->getTutorialByRealm(Realms::REGULAR);
    Value steps = Value::list();
    for (std::size_t id = 0; id < progress.size(); ++id) {
        // A step's id is its position in the text, counted from 0, and "1" marks it done: "1011"
        // gives the steps 0, 2 and 3.
        if (progress[id] == '1') {
            steps.push(static_cast<int>(id));
        }
    }
    return steps;
}

/// The save's game block as the disk holds it, whose balances lag behind the model's while the disk refuses writes.
/// Read once a line: the save grows with every level won, and reading it is the tool's cost, not the game's.
Value savedGameOnDisk() {
    return Host::instance().saveFile().savedValue(std::string(LocalStorage::USER_LOCAL_STORAGE), "StartGame")["game"];
}

Value savedMember(const Value& game, std::string_view member) {
    // A member that the save lacks counts as 0, so it disagrees with a balance that is not 0
    // instead of being passed over. Fractions are cut off towards zero: 12.9 reads as 12.
    return std::trunc(game[member].valueOr(0).toNumber());
}

/// The coins that the map's balance shows, or nothing away from the map.
Value shownCoins() {
    MapStateView* map = MapStateView::shown();
    // The number is taken from the text on the screen and not from the model, since comparing the
    // two is the point. Without the map or its panel there is nothing to search, and the empty
    // answer makes `disagreementsIn` skip the comparison.
    DialogView* panel = map ? map->panels()->getPanelView("BalanceInfoPanel") : nullptr;
    const Ref<DisplayObject> text = panel ? Search(panel).named("info") : nullptr;
    const auto* field = as<TextField>(text.get());
    return field ? Value(parseNumber(field->text())) : Value();
}

/// How many of each booster the player holds, by id; a booster that has run out is left out.
Value heldBoosters() {
    Value held = Value::map();
    for (const Ref<BoosterMobile>& booster : BoosterRegistry::boostersList()) {
        if (booster->count() > 0) {
            held.set(std::to_string(booster->id()), booster->count());
        }
    }
    return held;
}

} // namespace

// Holds the closing row's model balances against what is shown and what is saved, one message for
// each mismatch. With coins 120, shownCoins 120 and savedCoins 100 it gives one message, about
// savedCoins. The names in the tuples are keys of the row that `travel` builds, so renaming a key
// there means renaming it here.
std::vector<std::string> JourneyVerb::disagreementsIn(const Value& arrival) const {
    std::vector<std::string> found;
    for (const auto& [kept, shown, saved] :
         {std::tuple{"coins", "shownCoins", "savedCoins"}, std::tuple{"soft", "shownSoft", "savedSoft"}}) {
        const double balance = arrival[kept].toNumber();
        for (const char* other : {shown, saved}) {
            // The map's balance shows only on the map.
            if (!arrival[other].isNull() && arrival[other].toNumber() != balance) {
                found.push_back(fmt::format("at the end the model holds {} {} but {} is {}", balance, kept, other,
                                            arrival[other].toNumber()));
            }
        }
    }
    // The ledger is carried over a relaunch, so this covers the spending of both launches. The
    // reasons are written out to show what the coins went on.
    if (!_spends && !_takesOffers && arrival["coinsSpent"].toNumber() != 0) {
        found.push_back(fmt::format("a journey that buys nothing spent {} coins: {}", arrival["coinsSpent"].toNumber(),
                                    Json::write(arrival["coinsSpentOn"])));
    }
    return found;
}

Traveller::Options JourneyVerb::travellerOptions(const DriverOptions& options, const std::string& shotsFolder) const {
    // The values go by position. The last one says whether the player has a social name, the same
    // test by which `travel` decides to add the friends' figures to the closing row.
    return {options.seed, shotsFolder, _skipsTutorial, _spends, _takesOffers, !options.host.socialName.empty()};
}

double JourneyVerb::handOverOrGoOn(Driver& game, Traveller& traveller, int levelId) {
    const double before = Usage::processCpuSeconds();
    // Going on comes before handing over, because `atStart` is given the traveller here and the
    // handover below then reads that traveller's count of plays.
    if (_goingOn) {
        _goingOn->atStart(game, traveller, levelId);
    }
    if (_handingOver) {
        _handingOver->atStart(game, levelId, traveller.plays());
    }
    // `travel` adds this to its starting mark for processor time, so that the seconds spent here
    // are left out of the level's row.
    return Usage::processCpuSeconds() - before;
}

void JourneyVerb::describe(Arguments& arguments) {
    arguments.add("--to-level", _lastLevel, "The last level to win");
    // The one option that must be given. The others keep the initial values of their fields: from
    // level 1, in one launch, without buying. Which options exclude each other is checked in
    // `run`.
    arguments.require("--to-level");
    arguments.add("--from-level", _firstLevel,
                  "Begin, on a save folder that holds no game yet, as a player who has won every level before this one "
                  "with a star; the game writes that save itself before its first launch");
    arguments.add("--relaunch-after", _relaunchAfter,
                  "Close the game when this level is won, and go on after a relaunch that shows the same map");
    arguments.add("--hand-over-at", _handOverAt,
                  "As the start of each of these levels is about to be tapped, write the save and where the game "
                  "stands into a folder of the level's number under --hand-over-to, to go on from in another process");
    arguments.add("--hand-over-to", _handOverTo, "The folder of the handovers");
    arguments.add(
        "--go-on-from", _goOnFrom,
        "Go on from a handover's folder as the journey that wrote it: from its save, and from the start of its "
        "level with its time, its chance and its count of plays, so that the same plays follow");
    arguments.add("--shots", _shotsFolder, "A folder for pictures of the screens and dialogs on the way");
    arguments.addFlag("--skip-tutorial", _skipsTutorial, "Tap the tutorial's skip button wherever it shows");
    arguments.addFlag("--spend", _spends,
                      "Spend coins on a paid spin of the wheel, on lives when they are out, on boosters in their "
                      "offer and on a play-on when a level's moves or a kettle's time run out");
    arguments.addFlag("--offers", _takesOffers,
                      "Take the special offers, with the booster offer of the last moves switched on: buy what their "
                      "dialogs offer, tap the map's offer button and the booster offer, and look at the banners");
    arguments.addFlag("--map-extras", _mapExtras,
                      "Switch the map's time-bonus chest and piggy banks on: the chest comes after level 3 and opens "
                      "when free, a box pays after each of levels 4, 10, 12, 14 and 19");
    arguments.addScreen();
}

void JourneyVerb::run(const DriverOptions& options, Report& report) {
    // The options are checked against the package and each other before a game is launched or a
    // folder made, so a wrong combination ends at once with its message.
    const PackagedEpisodes episodes(options.host);
    if (_lastLevel > episodes.lastLevel()) {
        throw Error("The main map ends at level {}, so there is no level {} to travel to.", episodes.lastLevel(),
                    _lastLevel);
    }
    // Equal levels are allowed, and make a journey of a single level.
    if (_firstLevel > _lastLevel) {
        throw Error("A journey from level {} cannot end at level {}, before it.", _firstLevel, _lastLevel);
    }
    if (!_handOverAt.empty() && _handOverTo.empty()) {
        throw Error("A journey that hands over needs a folder for its handovers (--hand-over-to).");
    }
    // With a relaunch the first launch plays in a copy of this process. What `_handingOver` and
    // `_goingOn` come to hold there would be lost with the copy, and the check of `hasBegun` below
    // would ask an object that had not taken part.
    if ((!_handOverAt.empty() || !_goOnFrom.empty()) && _relaunchAfter > 0) {
        throw Error("A journey that hands over, or goes on from a handover, plays in one launch.");
    }
    if (!_handOverAt.empty()) {
        _handingOver.emplace(_handOverTo, _handOverAt);
    }
    _firstEpisode = episodes.episodeOf(_firstLevel);
    // Set before the first launch and before the process is copied, so that both launches run with
    // the same variant.
    MapExtrasVariant::setVariantOn(_mapExtras);
    DriverOptions own = options;
    // From a later level the driver is told to launch nothing, because `travel` then launches the
    // game itself with `launchAtLevel`.
    own.boot = _firstLevel > 1 ? Boot::Nothing : Boot::Game;
    own.render = !_shotsFolder.empty();
    // The save folder outlives a launch, for a relaunch or a save handed over.
    std::optional<TemporaryFolder> saves;
    if (own.host.saveFolder.empty()) {
        own.host.saveFolder = saves.emplace().path();
    }
    if (!_goOnFrom.empty()) {
        // A later first level has the game make a save of its own, while a handover brings one, so
        // the two cannot be combined.
        if (_firstLevel > 1) {
            throw Error("A journey that goes on from a handover starts from its level, not from level {}.",
                        _firstLevel);
        }
        _goingOn.emplace(_goOnFrom);
        // By now `own` has its final boot, render and save folder. The save must be put into that
        // folder before `travel` launches the game, which starts from what it finds there.
        _goingOn->startAhead(own, travellerOptions(own, ""));
        _goingOn->putSave(own.host.saveFolder);
    }
    Value arrival;
    const auto tell = [this, &report, &arrival](const Value& line) {
        report.result(line);
        // Rows of optional levels carry the key "optional" instead of "level", so they reach the
        // report without moving the progress.
        if (line.has("level")) {
            report.progress(fmt::format("level {} of {}", line["level"].toInt(), _lastLevel));
        }
        if (line["outcome"].toString() == ARRIVED) {
            arrival = line;
        }
    };
    const auto checkArrival = [&] {
        // The row stays absent when the traveller did not reach the last level, and then there are
        // no final balances to compare.
        if (!arrival.isAbsent()) {
            report.faults(disagreementsIn(arrival), options.seed);
        }
        // A journey that missed the handover's level may still have arrived, but it did not repeat
        // the plays it was meant to, so this is a fault of its own.
        if (_goingOn && !_goingOn->hasBegun()) {
            report.faults({fmt::format("the journey never came to the start of level {}, to go on from its handover",
                                       _goingOn->level())},
                          options.seed);
        }
    };
    // A relaunch at the last level or beyond leaves nothing to play after it, so the option has no
    // effect then: to level 10 with a relaunch after 10 is one launch.
    if (_relaunchAfter <= 0 || _relaunchAfter >= _lastLevel) {
        travel(own, _lastLevel, _shotsFolder, {}, false, tell);
        checkArrival();
        return;
    }
    // A process holds one game, so the first launch goes in a copy of this one, which hands its results over.
    ChildProcess::Outcome first = ChildProcess([&] {
                                      const Value results = Value::list();
                                      Value travelled = travel(own, _relaunchAfter, _shotsFolder, {}, false,
                                                               [&](const Value& line) { results.push(line); });
                                      travelled.set("results", results);
                                      return travelled;
                                  }).wait();
    // The copy can only collect its rows, so they are told here after it has ended. They come
    // before the check for a fault, so that a first launch that failed still shows how far it got.
    for (const Value& line : first.result["results"].items()) {
        tell(line);
    }
    report.faults(first.faults, options.seed);
    if (first.isFault()) {
        return;
    }
    const Value& kept = first.result["ledger"];
    // Filled by position, in the order in which `Ledger` declares its fields. A new field has to
    // be added here and in the answer at the end of `travel`, or its count starts afresh after the
    // relaunch.
    const Ledger ledger{kept["coinsGot"].toNumber(),  kept["coinsSpent"].toNumber(), kept["softGot"].toNumber(),
                        kept["softSpent"].toNumber(), kept["coinsSpentOn"],          kept["stepsDone"],
                        kept["stepsSkipped"]};
    const std::string shots =
        _shotsFolder.empty() ? "" : (std::filesystem::path(_shotsFolder) / RELAUNCH_SHOTS).string();
    // The relaunch finds the save that the first launch left.
    own.boot = Boot::Game;
    const Value second = travel(own, _lastLevel, shots, ledger, true, tell);
    checkArrival();
    // Both sides cover the levels up to the one after `_relaunchAfter`: with a relaunch after 5,
    // levels 1 to 6. If the two ranges differed, the maps would seem to disagree when nothing had
    // changed.
    if (const Value& before = first.result["map"]; !before.deepEquals(second["mapAtStart"])) {
        report.faults({fmt::format("the relaunched map showed {} where the closed one had shown {}",
                                   Json::write(second["mapAtStart"]), Json::write(before))},
                      options.seed);
    }
}

Value JourneyVerb::travel(const DriverOptions& options, int lastLevel, const std::string& shotsFolder, Ledger ledger,
                          bool checksMapAtStart, const std::function<void(const Value&)>& onResult) {
    Driver game(options);
    // Applies to a journey's first launch from a later level. `run` sets the boot back to the game
    // before the second, which must find the save and not make a new one.
    if (options.boot == Boot::Nothing) {
        game.launchAtLevel(_firstLevel, _firstEpisode);
    }
    // Set once the start-up has set its own.
    game.await("the first screen", [] { return MobileRoot::isReady(); });
    Value mapAtStart;
    if (checksMapAtStart) {
        // The map may be up while the dialogs are still locked, so both are awaited, and the
        // markers are read after a further pause.
        game.await("the map", [] { return MapStateView::shown() && !context().get<Dialogs>().isLocked(); });
        game.wait(MAP_SETTLING);
        mapAtStart = whatTheMapShows(_relaunchAfter + 1);
    }
    // The callback keeps a reference to `ledger`. As a parameter it outlives the local `game`, so
    // an event tracked while the game closes still finds it, though the answer has been built by
    // then.
    context().one<TrackGame>().ts1().setCallBack(callback([&ledger](const Value& action) {
        const std::string name = action["content"].toString();
        const ValueList& rest = action["rest"].items();
        if (name == TrackEventType::COINS_GET) {
            ledger.coinsGot += rest.at(1).toNumber();
        } else if (name == TrackEventType::COINS_SPEND) {
            ledger.coinsSpent += rest.at(1).toNumber();
            const std::string reason = rest.at(2).toString();
            // Sums by reason, starting from 0 for a reason not met before: two purchases of 90 for
            // the same reason leave 90 and then 180.
            ledger.coinsSpentOn.set(reason, ledger.coinsSpentOn[reason].valueOr(0).toNumber() + rest.at(1).toNumber());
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
    // What the process has spent since the line before, or since the launch for the first, so that a session whose
    // levels cost more as it goes on shows it level by level.
    double cpuBefore = Usage::processCpuSeconds();
    // An optional level's id, such as the jigsaw's beside the map, counts in a numbering of its own, so its row names
    // it optional and not a level of the map.
    const auto line = [&](int levelId, std::string_view outcome, bool isOptional = false) {
        const double cpuNow = Usage::processCpuSeconds();
        const double spent = std::round((cpuNow - cpuBefore) * 1000) / 1000;
        // The mark moves to the moment measured above, so the cost of reading the save and
        // building this row counts towards the next one. The seconds are rounded to thousandths:
        // 1.23456 becomes 1.235.
        cpuBefore = cpuNow;
        const Value saved = savedGameOnDisk();
        return Value::map({{isOptional ? "optional" : "level", levelId},
                           {"outcome", outcome},
                           {"lives", Main::userModel()->lives()},
                           {"coins", Main::userModel()->balance()},
                           {"shownCoins", shownCoins()},
                           {"savedCoins", savedMember(saved, "currency")},
                           {"savedLevel", savedMember(saved, "level")},
                           {"soft", Main::userModel()->softCurrency()},
                           {"shownSoft", Main::userModel()->softCurrencyToDisplay()},
                           {"savedSoft", savedMember(saved, "soft")},
                           {"boosters", heldBoosters()},
                           {"coinsGot", ledger.coinsGot},
                           {"coinsSpent", ledger.coinsSpent},
                           {"softGot", ledger.softGot},
                           {"softSpent", ledger.softSpent},
                           // Copies, since a line may be told later, when the lists have grown.
                           {"coinsSpentOn", ledger.coinsSpentOn.deepCopy()},
                           {"stepsDone", ledger.stepsDone.deepCopy()},
                           {"stepsSkipped", ledger.stepsSkipped.deepCopy()},
                           {"stepsStored", storedSteps()},
                           {"liveObjects", ObjectIds::liveKeyed()},
                           {"cpuSeconds", spent}});
    };
    // The callback has to exist before the traveller that takes it, yet it asks that traveller
    // whether the level was optional. The pointer closes the circle, and must be set before the
    // journey starts.
    const Traveller* told = nullptr;
    const auto tell = [&](int levelId, Bot::Outcome outcome) {
        onResult(line(levelId, Bot::nameOf(outcome), told->playedOptional()));
    };
    const bool socialises = !options.host.socialName.empty();
    Traveller traveller(game, travellerOptions(options, shotsFolder), tell);
    told = &traveller;
    // Moving the mark forward takes the handover's seconds out of the next row. With the mark at
    // 10, a handover of 2 seconds and a row at 15, the level is charged 3 seconds and not 5.
    traveller.observeStarts([&](int levelId) { cpuBefore += handOverOrGoOn(game, traveller, levelId); });
    // If the traveller does not arrive, no closing row is told, but the map and the ledger are
    // still returned.
    if (traveller.travelTo(lastLevel)) {
        // Once the game has nothing more to say about the last level, the balances have settled.
        Value arrival = line(lastLevel, ARRIVED);
        if (socialises) {
            const FriendsVisit& friends = traveller.friends();
            arrival.set("loggedIn", !MergeManager::userSocialId().empty());
            arrival.set("messagesOpened", friends.messagesOpened());
            arrival.set("messagesHandled", friends.messagesHandled());
            arrival.set("livesSent", friends.livesSent());
            arrival.set("friendshipsAccepted", friends.friendshipsAccepted());
        }
        onResult(arrival);
    }
    // Built while the game is still running, since the map is read from its live views. The map
    // takes in the level after the last, to match what a relaunch reads at its start.
    return Value::map({{"mapAtStart", mapAtStart},
                       {"map", whatTheMapShows(lastLevel + 1)},
                       {"ledger", Value::map({{"coinsGot", ledger.coinsGot},
                                              {"coinsSpent", ledger.coinsSpent},
                                              {"softGot", ledger.softGot},
                                              {"softSpent", ledger.softSpent},
                                              {"coinsSpentOn", ledger.coinsSpentOn},
                                              {"stepsDone", ledger.stepsDone},
                                              {"stepsSkipped", ledger.stepsSkipped}})}});
}

} // namespace skyrowan
