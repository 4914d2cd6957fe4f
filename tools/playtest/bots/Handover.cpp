/*
 * Writes a journey's save and the starts of its plays into one folder per level, and lets another
 * process read such a folder and play on from it. The reading side is used in order: it is
 * constructed from the folder, puts the save in place and sets the launch's clocks before the game
 * launches, then is told of each play's start. Plays are matched by the number of plays before
 * them, so both journeys must count alike.
 */
#include "playtest/bots/Handover.h"

#include "engine/core/Error.h"
#include "engine/core/Json.h"
#include "engine/host/SaveFile.h"
#include "playtest/TextFile.h"
#include "playtest/driver/ChildProcess.h"
#include "playtest/driver/Driver.h"
#include "playtest/driver/TemporaryFolder.h"

#include <fstream>
#include <sstream>

namespace skyrowan {
namespace {

namespace fs = std::filesystem;

constexpr auto FIRST_START = "first.json";
constexpr auto STARTS = "starts.jsonl";
constexpr auto SAVE = "save.db";

// A double holds whole numbers exactly up to 2^53; beyond that, neighbouring steps or draws would
// merge.
double numberOf(std::int64_t whole) {
    return static_cast<double>(whole);
}

// Its keys are those that `startOf` reads: a field added to the moment has to go into both, or it
// comes back without its value.
Value valueOf(const JourneyStart& start) {
    const HeadlessMoment& moment = start.moment;
    return Value::map({{"level", start.level},
                       {"plays", start.plays},
                       {"seed", moment.seed},
                       {"steps", numberOf(moment.steps)},
                       {"skipped", numberOf(moment.skipped)},
                       {"calendar", numberOf(moment.calendar)},
                       {"utcOffset", numberOf(moment.utcOffset)},
                       {"rulesDraws", numberOf(static_cast<std::int64_t>(moment.rulesDraws))},
                       {"showDraws", numberOf(static_cast<std::int64_t>(moment.showDraws))}});
}

JourneyStart startOf(const Value& value) {
    const auto whole = [&value](std::string_view name) { return toInt64(value[name].toNumber()); };
    return {.level = value["level"].toInt(),
            .plays = value["plays"].toInt(),
            .moment = {.seed = value["seed"].toUint(),
                       .steps = whole("steps"),
                       .skipped = whole("skipped"),
                       .calendar = whole("calendar"),
                       .utcOffset = whole("utcOffset"),
                       .rulesDraws = static_cast<std::uint64_t>(whole("rulesDraws")),
                       .showDraws = static_cast<std::uint64_t>(whole("showDraws"))}};
}

} // namespace

HandingOver::HandingOver(fs::path folder, const std::vector<int>& levels)
    : _folder(std::move(folder)), _levels(levels.begin(), levels.end()) {}

void HandingOver::atStart(Driver& game, int level, int plays) {
    // `erase` gives 1 only the first time, so a level is handed over once. With levels 5 and 8,
    // the first play of 5 makes its folder, a second play of 5 only adds a line there, and the
    // first play of 8 makes a folder and adds its line to both.
    const bool handsOver = _levels.erase(level) > 0;
    if (handsOver) {
        // Listed before the loop below, so that the new folder's list of starts begins with its
        // own.
        _handedOver.push_back(folderOf(_folder, level));
        game.host().saveFile().copyInto(_handedOver.back());
    }
    const std::string start = Json::write(valueOf({level, plays, game.host().moment()}));
    for (const fs::path& folder : _handedOver) {
        // The stream lives for this statement only, so the line is written out and the file closed
        // before the next step.
        std::ofstream(folder / STARTS, std::ios::app) << start << '\n';
    }
    if (handsOver) {
        // Renamed into place, so that a reader never finds half of it.
        const fs::path writing = _handedOver.back() / fmt::format("{}.new", FIRST_START);
        // Closed at the end of the statement too, so the file is complete before it is renamed.
        std::ofstream(writing) << start << '\n';
        fs::rename(writing, _handedOver.back() / FIRST_START);
    }
}

bool HandingOver::hasHandedOver(const fs::path& folder, int level) {
    return fs::exists(folderOf(folder, level) / FIRST_START);
}

fs::path HandingOver::folderOf(const fs::path& folder, int level) {
    return folder / std::to_string(level);
}

// Takes the starts as they stand now: plays that the handing journey adds later are not seen, and
// this journey parts from it when it reaches them.
GoingOn::GoingOn(const fs::path& folder) : _folder(folder) {
    if (!fs::exists(folder / FIRST_START) || !fs::exists(folder / SAVE)) {
        throw Error("{} holds no handover of a journey.", folder.string());
    }
    _first = startOf(readJson(folder / FIRST_START));
    std::istringstream starts(readText(folder / STARTS));
    // A line that the handing journey is still writing has no end yet.
    for (std::string line; std::getline(starts, line) && !starts.eof();) {
        const JourneyStart start = startOf(Json::parse(line));
        // If two lines tell the same number of plays, the later one stands.
        _starts[start.plays] = start;
    }
}

// Works on a copy and overwrites what is there, so one handover can serve several launches, the
// rehearsal's among them.
void GoingOn::putSave(const fs::path& saveFolder) const {
    fs::create_directories(saveFolder);
    fs::copy_file(_folder / SAVE, saveFolder / SAVE, fs::copy_options::overwrite_existing);
}

void GoingOn::startAhead(DriverOptions& launch, const Traveller::Options& travelling) const {
    const HeadlessMoment& target = _first.moment;
    // Sets the clocks back from the target by the given steps and skipped time. With the target at
    // step 1000 and a way of 300 steps, the launch begins at step 700. The calendar goes back by
    // the running time between the two points, which depends on the seed and the skips as well as
    // on the steps.
    const auto startAt = [&launch, &target](std::int64_t steps, Milliseconds skipped) {
        launch.firstStep = target.steps - steps;
        launch.skippedBefore = target.skipped - skipped;
        const Milliseconds way = HeadlessHost::runningTimeAt(target.seed, target.steps, target.skipped) -
                                 HeadlessHost::runningTimeAt(target.seed, launch.firstStep, launch.skippedBefore);
        launch.dateOffset = target.calendar - way - HeadlessOptions{}.date;
    };
    // The rehearsal starts at the target itself, with no lead, just to measure the way. This has
    // to come before `launch` is copied for it.
    startAt(0, 0);
    // A process holds one game, so the way goes in a copy of this one.
    const ChildProcess::Outcome way =
        ChildProcess([&] {
            const TemporaryFolder saves;
            DriverOptions rehearsal = launch;
            rehearsal.host.saveFolder = saves.path();
            rehearsal.render = false;
            // The rehearsal plays on its own copy in a temporary folder, so the real game's save
            // stays as it was handed over.
            putSave(saves.path());
            Driver game(rehearsal);
            Traveller::Options looking = travelling;
            looking.shotsFolder.clear();
            Traveller traveller(game, looking, [](int, Bot::Outcome) {});
            HeadlessMoment reached;
            traveller.observeStarts([&](int level) {
                if (level == _first.level) {
                    reached = game.host().moment();
                }
            });
            traveller.travelToStartOf(_first.level);
            // Measured from where the rehearsal began, as its clocks did not start at zero. Only
            // these two numbers come back from the child process; what it changes in memory is
            // lost with it.
            return Value::map({{"steps", numberOf(reached.steps - rehearsal.firstStep)},
                               {"skipped", numberOf(reached.skipped - rehearsal.skippedBefore)}});
        }).wait();
    if (way.isFault()) {
        // `launch` then keeps the clocks without a lead from the first `startAt`.
        throw Error("The way from the launch to the start of level {} failed: {}", _first.level,
                    way.faults.empty() ? "it ended early" : way.faults.back());
    }
    startAt(toInt64(way.result["steps"].toNumber()), toInt64(way.result["skipped"].toNumber()));
}

// Leaves the plays before the first handed level alone, then looks up each play by its count. If
// the handover began after 12 plays, the traveller counts on from 12 and the next play looks for
// 13; should that be level 9 there and level 8 here, the journeys part for good.
void GoingOn::atStart(Driver& game, Traveller& traveller, int level) {
    if (_hasParted || (!_hasBegun && level != _first.level)) {
        return;
    }
    // Runs once, and before the lookup below, which needs the count already moved on.
    if (!std::exchange(_hasBegun, true)) {
        traveller.goOnAfterPlays(_first.plays);
    }
    const auto start = _starts.find(traveller.plays());
    // A start that was never read parts the journeys just as another level does.
    if (start == _starts.end() || start->second.level != level) {
        _hasParted = true;
        return;
    }
    game.goOnFrom(start->second.moment);
}

} // namespace skyrowan
