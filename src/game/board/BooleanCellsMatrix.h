/*
 * Keeps a grid of flags in one flat vector, read and written by flat index or by column and row,
 * with out-of-range reads giving false and out-of-range writes dropped.
 */
#pragma once

#include <vector>

namespace skyrowan {

/// A grid of flags, stored column by column, on which hidden objects are placed.
class BooleanCellsMatrix {
public:
    void init(int iCount, int jCount) {
        _iCount = iCount;
        _jCount = jCount;
        // Clears whatever flags an earlier size left behind.
        _cells.assign(static_cast<std::size_t>(iCount * jCount), false);
    }
    bool getCell(int index) const { return index >= 0 && index < length() && _cells[index]; }
    // With 4 rows to a column, column 2, row 1 lies at 2 * 4 + 1 = 9. The bounds test comes first
    // because row 5 of column 0 would otherwise read a flag of column 1.
    bool getCell(int column, int row) const { return contains(column, row) && _cells[column * _jCount + row]; }
    void setCell(bool value, int index) {
        if (index >= 0 && index < length()) {
            _cells[index] = value;
        }
    }
    void setCell(bool value, int column, int row) {
        if (contains(column, row)) {
            _cells[column * _jCount + row] = value;
        }
    }
    bool contains(int column, int row) const { return column >= 0 && column < _iCount && row >= 0 && row < _jCount; }
    int iCount() const { return _iCount; }
    int jCount() const { return _jCount; }
    int length() const { return _iCount * _jCount; }
    std::vector<bool> cells() const { return _cells; }
    void copy(const BooleanCellsMatrix& other) { *this = other; }

private:
    int _iCount = 0;
    int _jCount = 0;
    std::vector<bool> _cells;
};

} // namespace skyrowan
