/*
 * Cuts map text into columns, cells and symbols with one shared splitter, one delimiter per level,
 * and answers small questions about single symbols or a cell's stack.
 */
#include "game/records/levelfiles/FieldConverter.h"

#include <algorithm>

namespace skyrowan {

namespace {

constexpr std::string_view RANDOM_COLOR = "random";

// Gives one piece more than there are delimiters: "a;;b" gives "a", "" and "b", and an empty text
// gives one empty piece.
FieldConverter::Texts split(std::string_view text, char delimiter) {
    FieldConverter::Texts pieces;
    pieces.reserve(std::ranges::count(text, delimiter) + 1);
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find(delimiter, start);
        pieces.emplace_back(text.substr(start, end == text.npos ? text.npos : end - start));
        if (end == text.npos) {
            return pieces;
        }
        start = end + 1;
    }
}

} // namespace

FieldConverter::Texts FieldConverter::getRowsFromString(std::string_view map) {
    return split(map, ROW_DELIMITER);
}

FieldConverter::Texts FieldConverter::getColumnsFromString(std::string_view column) {
    return split(column, COLUMN_DELIMITER);
}

FieldConverter::Texts FieldConverter::getElementsFromString(std::string_view cell) {
    return split(cell, PROPERTY_DELIMITER);
}

std::string FieldConverter::resolveRandom(std::string_view symbol) {
    std::string resolved(symbol);
    // "brandom" becomes "b0"; a symbol without the word comes back unchanged.
    if (const auto start = resolved.find(RANDOM_COLOR); start != std::string::npos) {
        resolved.replace(start, RANDOM_COLOR.size(), "0");
    }
    return resolved;
}

std::string FieldConverter::findConveyorPart(const Texts& stack) {
    const auto part = std::ranges::find_if(stack, [](const std::string& symbol) {
        return symbol.starts_with('j') && symbol.find('_') != std::string::npos;
    });
    return part == stack.end() ? "" : *part;
}

bool FieldConverter::isHiddenObjectPart(std::string_view symbol, std::string_view prefix) {
    for (auto digit = prefix.size(); digit < symbol.size(); ++digit) {
        // The prefix must end right before the digit: "src1" holds "src" but not "sr", because the
        // text before its 1 ends in "src". Starting at the prefix's length leaves room for it.
        if (symbol[digit] >= '0' && symbol[digit] <= '9' && symbol.substr(0, digit).ends_with(prefix)) {
            return true;
        }
    }
    return false;
}

} // namespace skyrowan
