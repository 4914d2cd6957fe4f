#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace skyrowan {

/// The grammar of a level's map: columns from the left, their cells from the bottom, and each cell's stack of symbols.
class FieldConverter {
public:
    using Texts = std::vector<std::string>;

    static constexpr char ROW_DELIMITER = '|';
    static constexpr char COLUMN_DELIMITER = ';';
    static constexpr char PROPERTY_DELIMITER = ',';

    FieldConverter() = delete;

    // Nothing is trimmed, and empty pieces are kept.
    /// The column texts of a map.
    static Texts getRowsFromString(std::string_view map);
    /// The cell texts of a column.
    static Texts getColumnsFromString(std::string_view column);
    /// The symbols of a cell.
    static Texts getElementsFromString(std::string_view cell);

    /// The symbol with its first "random" read as the digit 0.
    static std::string resolveRandom(std::string_view symbol);
    /// The first symbol such as "j1_4" (line, then position); empty when the stack has none.
    static std::string findConveyorPart(const Texts& stack);
    /// Whether the symbol holds the prefix ("sr" or "src") with a digit after it.
    static bool isHiddenObjectPart(std::string_view symbol, std::string_view prefix);
};

} // namespace skyrowan
