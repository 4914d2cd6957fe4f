/*
 * Moves a set of joined pieces as one by giving every view the same shift, which keeps their
 * arrangement exact. The list is kept in order of id, and that order matters: the front piece sets
 * the default shift for binding, the back piece the shift for going home. Groups grow through
 * `isIntersects` and then `merge`, which empties the other group. Glides home are held in
 * `_returning` and stopped before a merge or binding, since both measure positions. `bindGroup`
 * sets the lock, after which `returnToZone` does nothing.
 */
#include "game/puzzle/JPPiecesGroup.h"

#include "engine/core/Callback.h"
#include "engine/time/Chance.h"
#include "engine/time/Clock.h"
#include "engine/time/Tween.h"
#include "game/puzzle/JPPiece.h"
#include "game/puzzle/JPPieceView.h"
#include "game/session/DebugSwitches.h"

#include <algorithm>

namespace skyrowan {
namespace {

constexpr double BINDING_SECONDS = 0.5;
constexpr double MOST_BINDING_DELAY = 0.5;

} // namespace

// Ids run row by row, so the upper-left piece comes first and the lower-right one last.
int JPPiecesGroup::sortByPriorityFunction(const JPPiece& first, const JPPiece& second) {
    if (first.id() < second.id()) {
        return -1;
    }
    return first.id() > second.id() ? 1 : 0;
}

void JPPiecesGroup::sortPieces() {
    std::stable_sort(_pieces.begin(), _pieces.end(), [](const Ref<JPPiece>& first, const Ref<JPPiece>& second) {
        return sortByPriorityFunction(*first, *second) < 0;
    });
}

// Null and pieces already held are ignored. The group owns its pieces while they point back
// weakly, so the two do not keep each other alive.
void JPPiecesGroup::addPiece(JPPiece* piece) {
    if (!piece || hasPiece(piece)) {
        return;
    }
    _pieces.emplace_back(piece);
    piece->setGroup(this);
    sortPieces();
}

bool JPPiecesGroup::hasPiece(const JPPiece* piece) const {
    return std::any_of(_pieces.begin(), _pieces.end(), [piece](const Ref<JPPiece>& own) { return own.get() == piece; });
}

JPPiece* JPPiecesGroup::getPieceByIndex(int row, int column) const {
    for (const auto& piece : _pieces) {
        if (piece->data().row == row && piece->data().column == column) {
            return piece.get();
        }
    }
    return nullptr;
}

bool JPPiecesGroup::isIntersects(const JPPiecesGroup& other) const {
    if (&other == this) {
        return false;
    }
    for (const auto& piece : _pieces) {
        const bool isClosed =
            std::any_of(_closedPieces.begin(), _closedPieces.end(),
                        [&piece](const Weak<JPPiece>& closed) { return closed.get() == piece.get(); });
        // A closed piece has no open side left, so testing it against the other group would be
        // wasted.
        if (isClosed) {
            continue;
        }
        for (const auto& candidate : other._pieces) {
            if (piece->isIntersectsWithNeighbour(candidate.get())) {
                return true;
            }
        }
    }
    return false;
}

// This group stays put and the other comes to it. The first neighbouring pair gives the shift, and
// one pair is enough because each group is already exact within itself: if that piece must go 30
// to the left, all its companions do too. With no neighbouring pair the shift is zero and the
// pieces join where they lie.
void JPPiecesGroup::merge(JPPiecesGroup& other) {
    if (other._pieces.empty() || &other == this) {
        return;
    }
    // Both glides must end before the shift is measured, or they would go on moving pieces away
    // from the places set below.
    stopReturning();
    other.stopReturning();
    Point delta;
    bool isFound = false;
    for (const auto& own : _pieces) {
        for (const auto& theirs : other._pieces) {
            if (own->isNeighbour(theirs.get())) {
                delta = theirs->deltaToNeighbour(own.get()).value_or(Point{});
                isFound = true;
                break;
            }
        }
        if (isFound) {
            break;
        }
    }
    // The local list keeps the pieces alive while they change hands; the other group is left
    // empty.
    const std::vector<Ref<JPPiece>> absorbed = std::move(other._pieces);
    other._pieces.clear();
    other._closedPieces.clear();
    for (const auto& piece : absorbed) {
        if (JPPieceView* view = piece->view()) {
            view->moveTo(view->x() + delta.x, view->y() + delta.y);
        }
        piece->setGroup(this);
        _pieces.push_back(piece);
    }
    sortPieces();
    // Runs once every piece has its new group, since whether a side is open depends on the groups.
    // This group's earlier pieces are checked too, as the newcomers may have closed them.
    for (const auto& piece : _pieces) {
        const bool isKnown = std::any_of(_closedPieces.begin(), _closedPieces.end(),
                                         [&piece](const Weak<JPPiece>& closed) { return closed.get() == piece.get(); });
        if (!isKnown && !piece->isIntersectable()) {
            _closedPieces.emplace_back(piece.get());
        }
    }
}

void JPPiecesGroup::shift(Point delta) {
    for (const auto& piece : _pieces) {
        if (JPPieceView* view = piece->view()) {
            view->moveTo(view->x() + delta.x, view->y() + delta.y);
        }
    }
}

void JPPiecesGroup::onMoved(Point movement) {
    shift(movement);
}

void JPPiecesGroup::onMoveEnded() {
    // The empty check comes first: `std::all_of` is true for an empty list, and `back` below needs
    // a piece.
    if (_pieces.empty() || !(isGroupOutOfBounds() || isGroupCovered())) {
        return;
    }
    const JPPiece& last = *_pieces.back();
    // Only the last piece is sure to land on its dealt place; the others keep their distance from
    // it.
    shift(last.deltaToInitialPosition());
    if (DebugSwitches::isJigsawCheatMode()) {
        // Measured after the shift above, so it starts from where the piece now lies.
        bindGroup(last.deltaToTargetBoardPosition(), false);
    }
}

void JPPiecesGroup::returnToZone() {
    if (_pieces.empty() || _isLocked) {
        return;
    }
    // Stops an earlier glide so that the new shift starts from where the pieces stand now.
    stopReturning();
    const Point delta = _pieces.back()->deltaToInitialPosition();
    for (const auto& piece : _pieces) {
        if (JPPieceView* view = piece->view()) {
            // Equal duration and equal shift keep the pieces together on the way.
            _returning.hold(Clock::main().tween(view, RETURN_SECONDS).moveTo(view->x() + delta.x, view->y() + delta.y));
        }
    }
}

void JPPiecesGroup::stopReturning() {
    _returning.cancel();
}

// The area must be in the coordinates of the views' container. Pieces without a view do not count.
bool JPPiecesGroup::isOver(const Rectangle& area) const {
    return std::any_of(_pieces.begin(), _pieces.end(), [&area](const Ref<JPPiece>& piece) {
        const JPPieceView* view = piece->view();
        if (!view) {
            return false;
        }
        const Rectangle centre = view->centerCollider();
        return area.contains(Point{centre.x + centre.width / 2, centre.y + centre.height / 2});
    });
}

bool JPPiecesGroup::isGroupOutOfBounds() const {
    return std::all_of(_pieces.begin(), _pieces.end(),
                       [](const Ref<JPPiece>& piece) { return piece->isOutOfBounds(); });
}

bool JPPiecesGroup::isGroupCovered() const {
    return std::all_of(_pieces.begin(), _pieces.end(), [](const Ref<JPPiece>& piece) { return piece->isCovered(); });
}

void JPPiecesGroup::toTop() {
    for (const auto& piece : _pieces) {
        piece->toTop();
    }
}

void JPPiecesGroup::checkBoardBinding() {
    for (const auto& piece : _pieces) {
        if (piece->isIntersectsWithBoard()) {
            bindGroup(piece->deltaToTargetBoardPosition());
            // One shift places the whole group, so the search ends at the first match.
            return;
        }
    }
}

void JPPiecesGroup::bindGroup(std::optional<Point> deltaToTargetBoardPosition, bool isAnimate) {
    // Drawn once for the whole group, so that animated pieces set off together and do not drift
    // apart.
    const double delay = ShowChance::random() * MOST_BINDING_DELAY;
    stopReturning();
    // Set even for an empty group, and before any piece reports that it is locked.
    _isLocked = true;
    if (_pieces.empty()) {
        return;
    }
    // Worked out once, before any view moves; the front piece's own shift would change as soon as
    // it was moved. The default is evaluated even when a shift is given, so the list must not be
    // empty here.
    const Point delta = deltaToTargetBoardPosition.value_or(_pieces.front()->deltaToTargetBoardPosition());
    // A copy: a piece's report may reach listeners that change the group.
    const std::vector<Ref<JPPiece>> pieces = _pieces;
    for (const auto& piece : pieces) {
        JPPieceView* view = piece->view();
        if (!view) {
            continue;
        }
        if (isAnimate) {
            Clock::main()
                .tween(view, BINDING_SECONDS)
                .moveTo(view->x() + delta.x, view->y() + delta.y)
                .setDelay(delay)
                .setOnComplete(callback(piece.get(), &JPPiece::onLocked));
        } else {
            view->moveTo(view->x() + delta.x, view->y() + delta.y);
            // Without animation each piece reports at once, while those after it in the list have
            // yet to move.
            piece->onLocked();
        }
    }
}

bool JPPiecesGroup::hasEdgePiece() const {
    return std::any_of(_pieces.begin(), _pieces.end(), [](const Ref<JPPiece>& piece) { return piece->isEdgePiece(); });
}

void JPPiecesGroup::hideGroup() {
    for (const auto& piece : _pieces) {
        piece->hide();
    }
}

void JPPiecesGroup::showGroup() {
    for (const auto& piece : _pieces) {
        piece->show();
    }
}

void JPPiecesGroup::animateBinding() {
    for (const auto& piece : _pieces) {
        piece->animateBinding();
    }
}

void JPPiecesGroup::dispose() {
    // The glides move the views, so they end before the pieces are disposed of.
    stopReturning();
    for (const auto& piece : _pieces) {
        piece->dispose();
    }
    _pieces.clear();
    _closedPieces.clear();
}

} // namespace skyrowan
