#include "playtest/replay/ReplayPlayer.h"

#include "engine/core/Error.h"
#include "game/field/model/ScoresManager.h"
#include "playtest/bots/Bot.h"
#include "playtest/driver/WatchedDriver.h"
#include "playtest/replay/PlayMarks.h"
#include "playtest/verbs/LevelsVerb.h"

namespace skyrowan {
namespace {

std::string timeOf(std::int64_t step) {
    return fmt::format("step {} ({:.2f} s)", step, static_cast<double>(step) / Host::STEPS_PER_SECOND);
}

/// Lets time pass up to the step; throws when the game is already past it.
void stepTo(Driver& game, std::int64_t step, std::string_view what) {
    if (game.steps() > step) {
        throw Error("The replay went another way: {} was due at {}, but the game was already at step {}.", what,
                    timeOf(step), game.steps());
    }
    game.step(static_cast<int>(step - game.steps()));
}

void expectSame(std::string_view what, const std::string& found, const std::string& recorded, std::int64_t step) {
    if (found != recorded) {
        throw Error("The replay went another way at {}: {} is {} where the record has {}.", timeOf(step), what, found,
                    recorded);
    }
}

} // namespace

Value ReplayPlayer::levelOf(const Replay::Start& start, HostOptions host) {
    host.completeFromSystem();
    const std::filesystem::path file(start.levelFile);
    const auto path = file.is_absolute() ? file : host.packageFolder / file;
    return LevelsVerb::readLevels(path.string(), std::to_string(start.levelId), host).front();
}

Value ReplayPlayer::play(const Replay& replay, DriverOptions options, int drawEvery) {
    const Value level = levelOf(replay.start, options.host);
    options.boot = Boot::Nothing;
    options.seed = replay.start.seed;
    WatchedDriver game(options, drawEvery);
    game.launchIntoLevel(replay.start.levelId, level);
    if (replay.start.boosters > 0) {
        game.stockBoosters(replay.start.boosters);
    }
    PlayMarks marks;
    int number = 0;
    for (const auto& [step, input, mark] : replay.inputs) {
        const std::string what = fmt::format("input {}", ++number);
        stepTo(game, step, what);
        expectSame(fmt::format("the mark before {}", what), marks.mark(), mark, step);
        game.give(input);
    }
    stepTo(game, replay.end.step, "the end");
    const auto outcome = Bot::shownOutcome();
    expectSame("the outcome", outcome ? Bot::nameOf(*outcome) : "none shown", replay.end.outcome, replay.end.step);
    expectSame("the score", std::to_string(ScoresManager::current()), std::to_string(replay.end.score),
               replay.end.step);
    marks.mark();
    expectSame("the hash", marks.hash(), replay.end.hash, replay.end.step);
    return Value::map({{"outcome", replay.end.outcome},
                       {"score", replay.end.score},
                       {"hash", marks.hash()},
                       {"steps", static_cast<double>(game.steps())}});
}

} // namespace skyrowan
