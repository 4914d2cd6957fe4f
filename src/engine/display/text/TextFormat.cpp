/*
 * Builds, assigns and reports changes of a text format. Every change made here goes through
 * `change`, which calls `tellField` only when a value differs; a format without a field tells
 * nobody.
 */
#include "engine/display/text/TextFormat.h"

#include "engine/display/text/TextField.h"

namespace skyrowan {

TextFormat::TextFormat(std::string font, double size, std::uint32_t color, std::string horizontalAlign,
                       std::string verticalAlign) {
    setTo(std::move(font), size, color, std::move(horizontalAlign), std::move(verticalAlign));
}

// Swaps all values in one step, so the field is invalidated once at most; `_field` stays this
// format's own.
TextFormat& TextFormat::operator=(const TextFormat& other) {
    change(_values, other._values);
    return *this;
}

// Leaves leading, letter spacing, kerning, bold and italic as they were.
void TextFormat::setTo(std::string font, double size, std::uint32_t color, std::string horizontalAlign,
                       std::string verticalAlign) {
    setFont(std::move(font));
    setSize(size);
    setColor(color);
    setHorizontalAlign(std::move(horizontalAlign));
    setVerticalAlign(std::move(verticalAlign));
}

void TextFormat::tellField() {
    if (_field) {
        _field->invalidate();
    }
}

} // namespace skyrowan
