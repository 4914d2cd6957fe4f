/*
 * Plays a record back on a game launched from its level and seed, and compares the two as it goes.
 * For each recorded entry, `play` steps the game to the recorded step, compares a fresh mark with
 * the kept one, then hands over the raw touch or lets `Hands` turn the move into touches. `Hands`
 * looks up points on the current screen and marks again before each later touch, so the hash
 * covers the same moments as the recorder's. Outcome, score and hash are compared last, and any
 * difference throws.
 */
#include "playtest/replay/ReplayPlayer.h"

#include "engine/core/Error.h"
#include "game/board/ScoresManager.h"
#include "game/puzzle/JPField.h"
#include "game/puzzle/JPPiece.h"
#include "game/puzzle/JPPiecesGroup.h"
#include "playtest/bots/Bot.h"
#include "playtest/bots/JigsawHands.h"
#include "playtest/driver/WatchedDriver.h"
#include "playtest/replay/PlayMarks.h"
#include "playtest/replay/ReplayRecorder.h"
#include "playtest/replay/TouchTargets.h"
#include "playtest/verbs/LevelsVerb.h"

#include <functional>

namespace skyrowan {
namespace {

// At 60 steps a second, step 90 reads "step 90 (1.50 s)".
std::string timeOf(std::int64_t step) {
    return fmt::format("step {} ({:.2f} s)", step, static_cast<double>(step) / Host::STEPS_PER_SECOND);
}

/// Lets time pass up to the step; throws when the game is already past it.
void stepTo(Driver& game, std::int64_t step, std::string_view what) {
    // An equal step passes and lets no time go by. A swap begun at step 100 takes three steps, so
    // a next move due at 103 is in time and one due at 102 throws.
    if (game.steps() > step) {
        throw Error("The replay went another way: {} was due at {}, but the game was already at step {}.", what,
                    timeOf(step), game.steps());
    }
    game.step(static_cast<int>(step - game.steps()));
}

// Compares text, so callers turn numbers into strings first; `step` serves the message alone.
void expectSame(std::string_view what, const std::string& found, const std::string& recorded, std::int64_t step) {
    if (found != recorded) {
        throw Error("The replay went another way at {}: {} is {} where the record has {}.", timeOf(step), what, found,
                    recorded);
    }
}

std::string nameOf(const TouchTarget& target) {
    switch (target.kind) {
    case TouchTarget::Kind::Cell:
        return fmt::format("cell {},{}", target.cell.x, target.cell.y);
    case TouchTarget::Kind::Booster:
        return fmt::format("booster {}", target.id);
    case TouchTarget::Kind::Helper:
        return fmt::format("helper {}", target.id);
    case TouchTarget::Kind::Piece:
        return fmt::format("piece {}", target.id);
    case TouchTarget::Kind::Button:
        return fmt::format("button {}", target.path);
    }
    return {};
}

/// Gives a move's touches, one step each, on the screen as it stands now; `beforeTouch` runs before every touch
/// after the first.
class Hands {
public:
    Hands(Driver& game, std::function<void()> beforeTouch)
        : _game(game), _targets(game), _beforeTouch(std::move(beforeTouch)) {}

    // `step` is used for messages; the touches go out at the game's present step. Both ends of a
    // swap are looked up before the press, while the screen still stands as it did at the mark.
    // Keys and the life cycle are one input each, so the mark that `play` took is enough for them.
    void perform(const ReplayMove& move, std::int64_t step) {
        switch (move.kind) {
        case ReplayMove::Kind::Swap:
            return touch({pointOf(move.target, step), pointOf({.cell = move.to}, step)});
        case ReplayMove::Kind::Tap:
            return touch({pointOf(move.target, step)});
        case ReplayMove::Kind::Drag:
            return touch(dragOf(move, step));
        case ReplayMove::Kind::Key:
            return _game.pressKey(move.keyCode, move.character);
        case ReplayMove::Kind::Minimise:
            return _game.minimise();
        case ReplayMove::Kind::Restore:
            return _game.restore();
        }
    }

private:
    Point pointOf(const TouchTarget& target, std::int64_t step) const {
        const auto point = _targets.pointOf(target);
        if (!point) {
            throw Error("The replay went another way at {}: no finger reaches {}.", timeOf(step), nameOf(target));
        }
        return *point;
    }

    /// From a point of the piece to where its corner comes to the place, in even moves of the finger.
    std::vector<Point> dragOf(const ReplayMove& move, std::int64_t step) const {
        // Looked up first, so that a piece out of reach throws before the board and the piece are
        // dereferenced.
        const Point from = pointOf(move.target, step);
        const JPField& board = *TouchTargets::jigsaw();
        // In cells of the board. The finger moves by as much as the corner must, wherever it holds
        // the piece: for a corner going from 2,3 to 5,4 the shift is 3,1, and a finger at 2.5,3.5
        // ends at 5.5,4.5.
        const Point shift = move.place - TouchTargets::placeOf(*TouchTargets::piece(move.target.id));
        const Point to = TouchTargets::onStage(board, TouchTargets::onBoard(board, from) + shift);
        std::vector<Point> points{from};
        // With four moves the finger stops at 1/4, 1/2, 3/4 and the whole way. With none the loop
        // is skipped, and so is the division by zero.
        for (int done = 1; done <= move.moves; ++done) {
            points.push_back(from + (to - from) * (static_cast<double>(done) / move.moves));
        }
        return points;
    }

    /// Presses at the first point, moves through the others and lets go.
    void touch(const std::vector<Point>& points) {
        // No `_beforeTouch` here: `play` has already marked for the first touch, and a second mark
        // would change the hash.
        _game.press(points.front());
        for (std::size_t i = 1; i < points.size(); ++i) {
            _beforeTouch();
            _game.moveFinger(points[i]);
        }
        _beforeTouch();
        _game.release();
    }

    Driver& _game;
    TouchTargets _targets;
    std::function<void()> _beforeTouch;
};

} // namespace

Value ReplayPlayer::levelOf(const Replay::Start& start, HostOptions host) {
    // Completed before `packageFolder` is read below; `host` is a copy, so the caller's options
    // stay as they were.
    host.completeFromSystem();
    const std::filesystem::path file(start.levelFile);
    const auto path = file.is_absolute() ? file : host.packageFolder / file;
    return LevelsVerb::readLevels(path.string(), std::to_string(start.levelId), host).front();
}

Value ReplayPlayer::play(const Replay& replay, DriverOptions options, int drawEvery,
                         const std::filesystem::path& writeMovesTo) {
    const Value level = levelOf(replay.start, options.host);
    // The boot mode and seed given by the caller are overridden, since the play must begin as the
    // record did.
    options.boot = Boot::Nothing;
    options.seed = replay.start.seed;
    WatchedDriver game(options, drawEvery);
    game.launchIntoLevel(replay.start.levelId, level);
    // Before the recorder is made, because it notes the boosters' counts then and later takes a
    // lower count as a use.
    if (replay.start.boosters > 0) {
        game.stockBoosters(replay.start.boosters);
    }
    // Declared after `game`, so it is destroyed first and can still take its watcher off a living
    // driver.
    std::optional<ReplayRecorder> recorder;
    if (!writeMovesTo.empty()) {
        recorder.emplace(game, replay.start, level);
    }
    PlayMarks marks;
    Hands hands(game, [&marks] { marks.mark(); });
    int number = 0;
    for (const auto& [step, move, touch, mark] : replay.steps) {
        const std::string what = fmt::format("{} {}", touch ? "input" : "move", ++number);
        // The order matters: time passes first, then the mark is compared, and then the input goes
        // in, so the mark shows the game just before the input.
        stepTo(game, step, what);
        expectSame(fmt::format("the mark before {}", what), marks.mark(), mark, step);
        if (touch) {
            game.give(*touch);
        } else {
            hands.perform(move, step);
        }
    }
    stepTo(game, replay.end.step, "the end");
    const auto outcome = Bot::shownOutcome();
    expectSame("the outcome", outcome ? Bot::nameOf(*outcome) : "none shown", replay.end.outcome, replay.end.step);
    expectSame("the score", std::to_string(ScoresManager::current()), std::to_string(replay.end.score),
               replay.end.step);
    // The recorder's `finish` takes one closing mark too; without this one the hashes would
    // differ.
    marks.mark();
    expectSame("the hash", marks.hash(), replay.end.hash, replay.end.step);
    // The recorder has heard the same inputs and hashed its own marks. Its file is written after
    // every comparison has passed, so a play that went another way leaves none.
    if (recorder) {
        const Replay moves = recorder->finish(replay.end.outcome);
        expectSame("the hash of its moves", moves.end.hash, replay.end.hash, replay.end.step);
        moves.write(writeMovesTo);
    }
    return Value::map({{"outcome", replay.end.outcome},
                       {"score", replay.end.score},
                       {"hash", marks.hash()},
                       {"steps", static_cast<double>(game.steps())}});
}

} // namespace skyrowan
