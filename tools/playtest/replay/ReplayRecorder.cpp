/*
 * Turns the inputs of a running game into replay moves and gathers the names of what the play met.
 * The driver reports each input to `onInput`, which marks the game and then opens, updates or
 * closes the one touch in progress; keys and life-cycle inputs become moves at once. At the
 * release, `onRelease` decides between tap, swap and drag, or throws through `refuse`. `finish`
 * comes after the last input and adds the ending and the hash, while `_touched` grows from the
 * level, the field, the swaps and the helper events along the way.
 */
#include "playtest/replay/ReplayRecorder.h"

#include "engine/core/Error.h"
#include "game/board/ScoresManager.h"
#include "game/field/blockers/BlockerMobile.h"
#include "game/field/blockers/GlassMobile.h"
#include "game/field/match/FieldMobile.h"
#include "game/field/model/BallMobile.h"
#include "game/field/model/ChipTypes.h"
#include "game/rules/boosters/BoosterMobile.h"
#include "game/session/Context.h"
#include "game/session/GameEvents.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <sstream>

namespace skyrowan {
namespace {

/// "j1_0" and "j1_7" are one conveyor, "K" and "K3" one gift box: the kind is what comes before the numbers.
std::string kindOfSymbol(std::string symbol) {
    // Strips from the end, so "j1_0" loses "0", "_" and "1" and leaves "j"; a digit before a
    // letter stays. The cast is needed because `isdigit` is undefined for negative values.
    while (!symbol.empty() && (std::isdigit(static_cast<unsigned char>(symbol.back())) || symbol.back() == '_')) {
        symbol.pop_back();
    }
    return symbol;
}

/// A chip's type without the class that it is a type of.
std::string_view shortType(std::string_view type) {
    // Cuts after the last "::", so "A::B::C" gives "C". The result is a view into the given text
    // and lives no longer than it.
    const auto colons = type.rfind("::");
    return colons == std::string_view::npos ? type : type.substr(colons + 2);
}

/// To a millionth of a cell, a ten-thousandth of a point on the screen, so that a piece dropped on its own cell reads
/// as that cell and not as the rounding of the way there.
Point placeOfDrop(Point cells) {
    // A drop at 2.00000004 becomes 2000000.04 shares, rounds to 2000000 and reads 2.
    constexpr double SHARES = 1e6;
    // Adding 0 turns -0 into 0.
    return {std::round(cells.x * SHARES) / SHARES + 0.0, std::round(cells.y * SHARES) / SHARES + 0.0};
}

} // namespace

ReplayRecorder::ReplayRecorder(Driver& game, Replay::Start start, const Value& level) : _game(game), _targets(game) {
    _replay.start = std::move(start);
    noteLevel(level);
    // Kept for `finish`, which finds the boosters used by comparing counts.
    for (const auto& booster : BoosterMobile::boostersList()) {
        _boostersAtStart[booster->id()] = booster->count();
    }
    _listening.listen(context().bus(), GameEvents::HELPER_ACTION,
                      callback([this](const Value& helper) { _touched.insert("helper " + helper["id"].toString()); }));
    // The callback holds `this`, so the recorder must stay where it is, and the destructor must
    // take the watcher off before the recorder goes.
    _game.watchInputs([this](const DriverInput& input) { onInput(input); });
}

ReplayRecorder::~ReplayRecorder() {
    _game.watchInputs({});
}

void ReplayRecorder::noteLevel(const Value& level) {
    _touched.merge(kindsOf(level));
}

std::set<std::string> ReplayRecorder::kindsOf(const Value& level) {
    std::set<std::string> kinds;
    // A set of bits: 5 gives "goal 1" and "goal 4", and 0 gives no goal.
    const int goals = level["T"].toInt();
    for (int bit = 1; bit <= goals; bit <<= 1) {
        if ((goals & bit) != 0) {
            kinds.insert(fmt::format("goal {}", bit));
        }
    }
    // Rows by bars, cells by semicolons, a cell's symbols by commas.
    std::istringstream symbols(level["M"].toString());
    // The order of the splits does not matter, as just the kinds are kept: "A;B|C,D" gives A, B, C
    // and D. Each inner stream copies its text, which lets `symbol` be reused as the target.
    for (std::string symbol; std::getline(symbols, symbol, ';');) {
        for (std::istringstream parts(symbol); std::getline(parts, symbol, ',');) {
            for (std::istringstream rows(symbol); std::getline(rows, symbol, '|');) {
                kinds.insert("symbol " + kindOfSymbol(symbol));
            }
        }
    }
    if (level.has("h")) {
        kinds.insert("level helper");
    }
    return kinds;
}

void ReplayRecorder::onInput(const DriverInput& input) {
    const std::int64_t step = _game.steps();
    // Taken for every input, even a move or a release whose own mark is not kept, because the hash
    // counts them all. The player marks before each touch in the same way.
    std::string mark = _marks.mark();
    switch (input.kind) {
    case DriverInput::Kind::Press:
        if (_touch) {
            refuse("presses again before it has let go");
        }
        // The target is named now, since the screen may have changed by the release. Step and mark
        // are also those of the press, where the replay will begin the move.
        _touch = Touch{.step = step,
                       .mark = std::move(mark),
                       .pressedAt = input.point,
                       .lastAt = input.point,
                       .target = _targets.at(input.point)};
        // For a piece, its place and the finger's are both kept in cells of the board, so that the
        // release can work out the drop from how far the finger went.
        if (const JPPiece* piece = _touch->target && _touch->target->kind == TouchTarget::Kind::Piece
                                       ? TouchTargets::piece(_touch->target->id)
                                       : nullptr) {
            _touch->pieceAt = TouchTargets::placeOf(*piece);
            _touch->fingerAt = TouchTargets::onBoard(*TouchTargets::jigsaw(), input.point);
        }
        // The field is sampled at presses, not at every step, so chips that come and go between
        // two presses are not noted.
        noteField();
        return;
    case DriverInput::Kind::Move:
        if (!_touch) {
            refuse("moves without a press");
        }
        _touch->lastAt = input.point;
        ++_touch->moves;
        if (_touch->target && _touch->target->kind == TouchTarget::Kind::Cell) {
            // Before the game has taken the move, which begins the swap.
            _touch->movedTo = _targets.at(input.point);
            // Noted here because the swap will change which balls lie in the two cells.
            if (_touch->movedTo && _touch->movedTo->kind == TouchTarget::Kind::Cell) {
                notePairing(_touch->target->cell, _touch->movedTo->cell);
            }
        }
        return;
    case DriverInput::Kind::Release:
        if (!_touch) {
            refuse("lets go without a press");
        }
        _touch->lastAt = input.point;
        onRelease();
        return;
    case DriverInput::Kind::Key:
        _replay.steps.push_back(
            {.step = step,
             .move = {.kind = ReplayMove::Kind::Key, .keyCode = input.keyCode, .character = input.character},
             .mark = std::move(mark)});
        return;
    case DriverInput::Kind::Minimise:
    case DriverInput::Kind::Restore:
        _replay.steps.push_back(
            {.step = step,
             .move = {.kind = input.kind == DriverInput::Kind::Minimise ? ReplayMove::Kind::Minimise
                                                                        : ReplayMove::Kind::Restore},
             .mark = std::move(mark)});
        return;
    }
}

void ReplayRecorder::onRelease() {
    // Empties `_touch` before anything below can throw. `onInput` has checked that it holds a
    // touch.
    const Touch touch = *std::exchange(_touch, std::nullopt);
    if (!touch.target) {
        refuse(
            fmt::format("lands on nothing that it can name, at {:.1f},{:.1f}", touch.pressedAt.x, touch.pressedAt.y));
    }
    ReplayMove move{.kind = ReplayMove::Kind::Tap, .target = *touch.target};
    if (touch.moves > 0 && touch.target->kind == TouchTarget::Kind::Cell) {
        const auto& to = touch.movedTo;
        // A swap is replayed as press, one move and release, and keeps no count of moves. A finger
        // that takes two moves to the next cell, or ends in the cell where it began, therefore has
        // no form here and is refused.
        if (touch.moves > 1 || !to || to->kind != TouchTarget::Kind::Cell || to->cell == touch.target->cell) {
            refuse(fmt::format("goes from cell {},{} other than in one move to another cell", touch.target->cell.x,
                               touch.target->cell.y));
        }
        move.kind = ReplayMove::Kind::Swap;
        move.to = to->cell;
    } else if (touch.moves > 0 && touch.target->kind == TouchTarget::Kind::Piece) {
        const JPField* board = TouchTargets::jigsaw();
        if (!board) {
            refuse("drags a piece of a jigsaw that has gone");
        }
        move.kind = ReplayMove::Kind::Drag;
        move.moves = touch.moves;
        // The inverse of the player's `dragOf`: a piece at 2,3 with the finger going from 2.5,3.5
        // to 5.5,4.5 is left at 5,4.
        move.place = placeOfDrop(touch.pieceAt + (TouchTargets::onBoard(*board, touch.lastAt) - touch.fingerAt));
    } else if (touch.moves > 0) {
        refuse("moves the finger away from a button");
    }
    // Without moves of the finger none of the branches above applies, and the touch stays a tap,
    // on a piece or a cell too.
    _replay.steps.push_back({.step = touch.step, .move = std::move(move), .mark = touch.mark});
}

void ReplayRecorder::refuse(std::string_view why) const {
    throw Error("At step {} the play has a touch that {}, which a replay cannot keep.", _game.steps(), why);
}

void ReplayRecorder::noteField() {
    const FieldMobile* field = context().level().field.get();
    if (!field) {
        return;
    }
    // The points of the ball grid serve for all four grids. Blockers, markers and glasses share
    // the "obstacle" prefix, so the same short type in two of them is one entry.
    for (const GridPoint place : field->balls.points()) {
        if (const BallMobile* ball = field->balls[place].get()) {
            _touched.insert(fmt::format("chip {}", shortType(ball->type())));
        }
        if (const BlockerMobile* blocker = field->blockers[place].get()) {
            _touched.insert(fmt::format("obstacle {}", shortType(blocker->type())));
        }
        if (const GameChip* marker = field->markers[place].get()) {
            _touched.insert(fmt::format("obstacle {}", shortType(marker->type())));
        }
        if (const GlassMobile* glass = field->glasses[place].get()) {
            _touched.insert(fmt::format("obstacle {}", shortType(glass->type())));
        }
    }
}

void ReplayRecorder::notePairing(GridPoint from, GridPoint to) {
    const FieldMobile* field = context().level().field.get();
    // Without a field both stay null, so one check covers that and an empty cell.
    const BallMobile* one = field ? field->balls[from].get() : nullptr;
    const BallMobile* other = field ? field->balls[to].get() : nullptr;
    if (!one || !other) {
        return;
    }
    const bool isOneSpecial = ChipTypes::isBallSpecialAndCombinatingByType(one->type());
    const bool isOtherSpecial = ChipTypes::isBallSpecialAndCombinatingByType(other->type());
    if (!isOneSpecial && !isOtherSpecial) {
        return;
    }
    if (isOneSpecial && isOtherSpecial) {
        std::string first(shortType(one->type()));
        std::string second(shortType(other->type()));
        // Puts the names in order, so that a swap of A with B and one of B with A make the same
        // entry.
        if (second < first) {
            std::swap(first, second);
        }
        // Two specials are named by both types. With one special, just a BOMB is noted, as
        // "BOMB+colour"; another special swapped with a plain ball leaves no entry.
        _touched.insert(fmt::format("pairing {}+{}", first, second));
    } else if (one->type() == ChipTypes::BOMB || other->type() == ChipTypes::BOMB) {
        _touched.insert("pairing BOMB+colour");
    }
}

// Meant to be called once, since each call takes another mark, which goes into the hash.
Replay ReplayRecorder::finish(const std::string& outcome) {
    if (_touch) {
        refuse("was never let go");
    }
    for (const auto& booster : BoosterMobile::boostersList()) {
        // A stock of 3 that now stands at 2 counts as used; one that was used and refilled to 3
        // does not. A booster missing from the list at the start is compared with 0.
        if (booster->count() < _boostersAtStart[booster->id()]) {
            _touched.insert(fmt::format("booster {}", booster->id()));
        }
    }
    _touched.insert("outcome " + outcome);
    _replay.end = {.step = _game.steps(), .outcome = outcome, .score = ScoresManager::current()};
    // The closing mark, which the player takes as well before it compares hashes.
    _marks.mark();
    _replay.end.hash = _marks.hash();
    return _replay;
}

ValueList ReplayRecorder::touched() const {
    ValueList touched;
    for (const std::string& each : _touched) {
        touched.push_back(each);
    }
    return touched;
}

} // namespace skyrowan
