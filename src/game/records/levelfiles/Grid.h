#pragma once

#include <cstdlib>
#include <utility>
#include <vector>

namespace skyrowan {

/// A cell's place: column `x` from the left, row `y` from the bottom.
struct GridPoint {
    int x = 0;
    int y = 0;

    GridPoint left() const { return {x - 1, y}; }
    GridPoint right() const { return {x + 1, y}; }
    GridPoint above() const { return {x, y + 1}; }
    GridPoint below() const { return {x, y - 1}; }
    /// Diagonal cells are not neighbours.
    bool isNeighbourOf(GridPoint other) const { return std::abs(x - other.x) + std::abs(y - other.y) == 1; }

    GridPoint operator+(GridPoint other) const { return {x + other.x, y + other.y}; }
    GridPoint operator-(GridPoint other) const { return {x - other.x, y - other.y}; }
    bool operator==(const GridPoint&) const = default;
};

/// The places of a square grid of this side, column by column from the left, each from the bottom; made once for
/// each side and kept for good.
const std::vector<GridPoint>& gridPointsOfSide(int side);

/// One `T` for each cell of a square field; outside the field it reads as empty and ignores writes.
template <class T>
class Grid {
public:
    Grid() = default;
    explicit Grid(int size) : _size(size), _entries(static_cast<std::size_t>(size * size)) {}

    /// The length of a side.
    int size() const { return _size; }
    bool contains(GridPoint point) const { return point.x >= 0 && point.x < _size && point.y >= 0 && point.y < _size; }

    /// The slot itself: copy it before anything that may change the grid.
    const T& operator[](GridPoint point) const { return contains(point) ? _entries[indexOf(point)].value : _outside; }

    void set(GridPoint point, T value) {
        if (contains(point)) {
            _entries[indexOf(point)].value = std::move(value);
        }
    }

    /// Column by column from the left, each from the bottom. The places depend on the side alone, so every grid of
    /// one size hands out the same list, made once: the field walks its grids many times in every step of a fall.
    const std::vector<GridPoint>& points() const { return gridPointsOfSide(_size); }
    /// The slots in the order of `points()`, by their index there, for a walk of the whole grid.
    std::size_t area() const { return _entries.size(); }
    const T& atIndex(std::size_t index) const { return _entries[index].value; }
    void setAtIndex(std::size_t index, T value) { _entries[index].value = std::move(value); }

private:
    /// Wrapped, so that a grid of `bool` has real slots too.
    struct Entry {
        T value{};
    };

    std::size_t indexOf(GridPoint point) const { return static_cast<std::size_t>(point.x * _size + point.y); }

    int _size = 0;
    std::vector<Entry> _entries;
    T _outside{};
};

} // namespace skyrowan
