#pragma once

#include "engine/core/Ref.h"
#include "game/board/BoardRecords.h"
#include "game/records/levelfiles/Grid.h"

#include <memory>
#include <utility>
#include <vector>

namespace skyrowan {

/// A grid of the field's views of one kind, which sets the board's grid of their records as it is set: each view's
/// record stands on the board where the view stands on the field. `PLACE` is the board's setter of that grid.
template <class View, auto PLACE>
class ViewGrid {
public:
    ViewGrid() = default;
    ViewGrid(int size, std::shared_ptr<BoardRecords> board) : _views(size), _board(std::move(board)) {}

    int size() const { return _views.size(); }
    bool contains(GridPoint point) const { return _views.contains(point); }
    /// The slot itself: copy it before anything that may change the grid.
    const Ref<View>& operator[](GridPoint point) const { return _views[point]; }
    const std::vector<GridPoint>& points() const { return _views.points(); }
    /// The slots in the order of `points()`, by their index there, for a walk of the whole grid.
    std::size_t area() const { return _views.area(); }
    const Ref<View>& atIndex(std::size_t index) const { return _views.atIndex(index); }

    /// Puts the view on the cell and its record on the board's; none empties both.
    void set(GridPoint point, Ref<View> view) {
        if (!contains(point)) {
            return;
        }
        ((*_board).*PLACE)(point, view ? view->share() : nullptr);
        _views.set(point, std::move(view));
    }

private:
    Grid<Ref<View>> _views;
    std::shared_ptr<BoardRecords> _board;
};

} // namespace skyrowan
