/*
 * Plays a running jigsaw by simulated drags, one for each call of dragPiece. A call first checks
 * that the puzzle takes touches, then picks a loose piece, either the next one not yet stuck or
 * one drawn by chance, finds a point where a press lands on it, and works out where to let go.
 * Both hands end in the same drag helper, which keeps the count that isOutOfPatience reads. The
 * goal hand also remembers how often it has dragged each piece, and forgets this when the groups
 * change or a piece is shaken loose.
 */
#include "playtest/bots/JigsawHands.h"

#include "game/jigsaw/screen/JigsawStateView.h"
#include "game/puzzle/JPField.h"
#include "game/puzzle/JPPiece.h"
#include "game/puzzle/JPPieceView.h"
#include "game/puzzle/JPPiecesGroup.h"
#include "game/rules/goals/GameTasksMobile.h"
#include "game/session/Context.h"
#include "game/shell/DisplayManager.h"
#include "game/shell/MobileRoot.h"
#include "game/ui/dialogs/Dialogs.h"
#include "playtest/bots/TutorialGuide.h"
#include "playtest/driver/Driver.h"

#include <algorithm>
#include <array>
#include <optional>

namespace skyrowan {
namespace {

constexpr double DRAG_SECONDS = 0.15;
/// The shares of a cell, each way, at which the finger tries to take hold of a piece.
constexpr std::array<Point, 5> HOLDS{Point{0.5, 0.5}, Point{0.3, 0.3}, Point{0.7, 0.3}, Point{0.3, 0.7},
                                     Point{0.7, 0.7}};
/// Steps each way of the grid over a piece that the finger tries where no hold reaches it.
constexpr int PROBES = 8;
/// Drags of one piece to its place, with no pieces joined or laid meanwhile, after which it is passed over.
constexpr int MOST_TRIES_A_PIECE = 3;

// A hit test may return a child nested inside the piece's view, so the parents are climbed until
// the view turns up. A press that hits nothing gives null and so false.
bool isWithin(const DisplayObject* object, const DisplayObject* ancestor) {
    for (; object; object = object->parent()) {
        if (object == ancestor) {
            return true;
        }
    }
    return false;
}

} // namespace

// Gives null as well when the current view is of another type, so callers must test the result.
JigsawStateView* JigsawHands::screen() {
    if (!MobileRoot::hasInstance() || MobileRoot::currentStateID() != MobileRoot::JIGSAW_STATE) {
        return nullptr;
    }
    return dynamic_cast<JigsawStateView*>(MobileRoot::instance().getCurrentStateView());
}

std::optional<Point> JigsawHands::holdOf(Driver& game, JPPieceView& view) {
    // Dividing by the scale gives the size in the view's own units, since localToGlobal applies
    // the scale again: a width of 60 at scale 0.5 is 120 here, and a share of 0.3 lies at 36.
    const double cellWidth = view.width() / view.scaleX();
    const double cellHeight = view.height() / view.scaleY();
    for (const Point share : HOLDS) {
        const Point point = view.localToGlobal({cellWidth * share.x, cellHeight * share.y});
        if (isWithin(game.stage().hitTest(point), &view)) {
            return point;
        }
    }
    // The fallback scans the bounds in stage coordinates, both edges included, so up to 9 by 9
    // points are tested, row by row, and the first that hits the piece wins.
    const Rectangle bounds = view.getBounds(&game.stage());
    for (int row = 0; row <= PROBES; ++row) {
        for (int column = 0; column <= PROBES; ++column) {
            const Point point{bounds.x + bounds.width * column / PROBES, bounds.y + bounds.height * row / PROBES};
            if (isWithin(game.stage().hitTest(point), &view)) {
                return point;
            }
        }
    }
    return std::nullopt;
}

// A true result also promises that screen() and its field are not null, which dragPiece relies on
// when it uses them unchecked.
bool JigsawHands::isReady() {
    const JigsawStateView* view = screen();
    const JPField* field = view ? view->field() : nullptr;
    return field && !field->isFinished() && !GameTasksMobile::isGameEnded() &&
           !context().get<Dialogs>().currentDialog() && !context().get<Dialogs>().isLocked() &&
           !TutorialGuide::isStepShown();
}

JigsawHands::JigsawHands(Driver& game, std::uint32_t seed, bool isRandom)
    : _game(game), _random(seed), _isRandom(isRandom) {}

// A field of 3 by 4 cells is given up after 48 drags. Shakes count too, and the count is never
// reset, so one object serves one jigsaw.
bool JigsawHands::isOutOfPatience() const {
    const JigsawStateView* view = screen();
    const JPField* field = view ? view->field() : nullptr;
    return field && _drags >= DRAGS_A_PIECE * field->rows() * field->columns();
}

// Two loose pieces joined and one fixed give, for example, "G 3 4|L 1|". The text follows the
// order of the field's lists, so it also changes when only that order does.
std::string JigsawHands::arrangementOf(const JPField& field) {
    std::string arrangement;
    for (const JPPiecesGroup* group : field.groups()) {
        arrangement += group->isLocked() ? 'L' : 'G';
        for (const JPPiece* piece : group->piecesList()) {
            arrangement += fmt::format(" {}", piece->id());
        }
        arrangement += '|';
    }
    return arrangement;
}

bool JigsawHands::dragPiece() {
    if (!isReady()) {
        return false;
    }
    const Ref<JPField> field = screen()->field();
    if (_isRandom) {
        return dragAtRandom(*field);
    }
    // A piece that keeps going back to where it came from, however often it is dragged to its place, is passed over
    // while another can be reached; once none can, it is dropped anywhere, as a player shakes a piece loose. Tries are
    // counted again once a drag has joined or laid pieces.
    const std::pair<std::size_t, std::size_t> groups{
        field->groups().size(),
        std::ranges::count_if(field->groups(), [](const auto& group) { return group->isLocked(); })};
    // Joining groups lowers the first number and fixing one raises the second, so comparing the
    // two counts is enough to notice progress.
    if (groups != _groups) {
        _groups = groups;
        _tries.clear();
    }
    // The first pass takes only pieces with tries left, and the second only stuck ones. An empty
    // result means that the pass found nothing to drag.
    for (const bool isShaken : {false, true}) {
        if (const auto dragged = dragOne(*field, isShaken)) {
            return *dragged;
        }
    }
    return false;
}

std::optional<bool> JigsawHands::dragOne(const JPField& field, bool isShaken) {
    // The loop walks its own copy of the list, so groups that join during a drag cannot upset it.
    for (const auto& group : std::vector<Ref<JPPiecesGroup>>(field.groups())) {
        if (group->isLocked()) {
            continue;
        }
        for (const auto& piece : group->piecesList()) {
            JPPieceView* view = piece->view();
            if (!view || !view->isActive() || !view->visible() || !view->parent()) {
                continue;
            }
            const std::optional<Point> from = holdOf(_game, *view);
            if (!from) {
                continue;
            }
            // A piece not seen before starts at 0, so it gets three drags to its place and counts
            // as stuck from then on.
            const bool isStuck = _tries[view] >= MOST_TRIES_A_PIECE;
            if (isStuck != isShaken) {
                continue;
            }
            // The offset is applied in the parent's coordinates, to the held point rather than to
            // the piece's origin. The finger thus moves exactly as far as the piece has to,
            // wherever it took hold.
            const Point delta = piece->deltaToTargetBoardPosition();
            const Point local = view->parent()->globalToLocal(*from);
            Point to = view->parent()->localToGlobal({local.x + delta.x, local.y + delta.y});
            if (isShaken) {
                to = {std::uniform_real_distribution(0.0, static_cast<double>(DisplayManager::stageWidth()))(_random),
                      std::uniform_real_distribution(0.0, static_cast<double>(DisplayManager::stageHeight()))(_random)};
                // One shake gives every piece its full number of tries again, as the loosened
                // piece may have cleared the way for others.
                _tries.clear();
            } else {
                ++_tries[view];
            }
            drag(*from, to);
            return true;
        }
    }
    return std::nullopt;
}

bool JigsawHands::dragAtRandom(const JPField& field) {
    std::vector<std::pair<JPPiece*, Point>> reachable;
    std::vector<const JPPiece*> freeCells;
    for (const auto& group : field.groups()) {
        for (const auto& piece : group->piecesList()) {
            if (group->isLocked()) {
                continue;
            }
            // A loose piece's own cell counts as free even when the piece itself cannot be
            // reached.
            freeCells.push_back(piece.get());
            JPPieceView* view = piece->view();
            if (!view || !view->isActive() || !view->visible() || !view->parent()) {
                continue;
            }
            if (const std::optional<Point> from = holdOf(_game, *view)) {
                reachable.emplace_back(piece.get(), *from);
            }
        }
    }
    // Past this point neither list is empty, since each reachable piece was also added to the free
    // cells. The index ranges below need that, as a size of 0 minus 1 would wrap round.
    if (reachable.empty()) {
        return false;
    }
    const auto& [piece, from] = reachable[std::uniform_int_distribution<std::size_t>(0, reachable.size() - 1)(_random)];
    // The draw may give the piece's own cell, and then the added difference is zero and the piece
    // goes home.
    const JPPiece& cell = *freeCells[std::uniform_int_distribution<std::size_t>(0, freeCells.size() - 1)(_random)];
    // The piece's origin goes where that cell's piece lies when in place.
    const Point delta = piece->deltaToTargetBoardPosition() +
                        (cell.targetBoardPosition().value_or(Point{}) - piece->targetBoardPosition().value_or(Point{}));
    const DisplayObject& parent = *piece->view()->parent();
    const Point local = parent.globalToLocal(from);
    drag(from, parent.localToGlobal({local.x + delta.x, local.y + delta.y}));
    return true;
}

void JigsawHands::drag(Point from, Point to) {
    _game.drag(from, to, DRAG_SECONDS);
    ++_drags;
}

} // namespace skyrowan
