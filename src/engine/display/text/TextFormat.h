/*
 * Holds the values that describe how text is set, and tells the owning text field when one of them
 * changes. Each setter hands its member to `change`, which compares, stores and then calls
 * `tellField`. The values sit in a struct of their own, apart from the link to the field, so that
 * copying and comparing formats never touches that link.
 */
#pragma once

#include "engine/display/Align.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace skyrowan {

class TextField;

/// How a text field sets its text: a plain value, except that a field's own format redraws it when changed.
class TextFormat {
public:
    TextFormat() = default;
    explicit TextFormat(std::string font, double size = 12, std::uint32_t color = 0,
                        std::string horizontalAlign = Align::CENTER, std::string verticalAlign = Align::CENTER);
    // Copies the values but not `_field`: a copy taken from a field's format is a plain value, and
    // changing it leaves the field alone.
    TextFormat(const TextFormat& other) : _values(other._values) {}
    TextFormat& operator=(const TextFormat& other);
    bool operator==(const TextFormat& other) const { return _values == other._values; }

    void setTo(std::string font, double size = 12, std::uint32_t color = 0, std::string horizontalAlign = Align::CENTER,
               std::string verticalAlign = Align::CENTER);

    const std::string& font() const { return _values.font; }
    void setFont(std::string font) { change(_values.font, std::move(font)); }
    /// A negative size is that multiple of the font's own size.
    double size() const { return _values.size; }
    void setSize(double size) { change(_values.size, size); }
    std::uint32_t color() const { return _values.color; }
    void setColor(std::uint32_t color) { change(_values.color, color); }
    const std::string& horizontalAlign() const { return _values.horizontalAlign; }
    void setHorizontalAlign(std::string name) { change(_values.horizontalAlign, std::move(name)); }
    const std::string& verticalAlign() const { return _values.verticalAlign; }
    void setVerticalAlign(std::string name) { change(_values.verticalAlign, std::move(name)); }
    bool kerning() const { return _values.kerning; }
    void setKerning(bool kerning) { change(_values.kerning, kerning); }
    /// Further space between lines, in the font's own units.
    double leading() const { return _values.leading; }
    void setLeading(double leading) { change(_values.leading, leading); }
    double letterSpacing() const { return _values.letterSpacing; }
    void setLetterSpacing(double spacing) { change(_values.letterSpacing, spacing); }

    // Bitmap fonts have one face, so these two are only remembered.
    bool bold() const { return _values.bold; }
    void setBold(bool bold) { change(_values.bold, bold); }
    bool italic() const { return _values.italic; }
    void setItalic(bool italic) { change(_values.italic, italic); }

private:
    friend class TextField;

    struct Values {
        std::string font;
        double size = 12;
        std::uint32_t color = 0;
        std::string horizontalAlign = Align::CENTER;
        std::string verticalAlign = Align::CENTER;
        double leading = 0;
        double letterSpacing = 0;
        bool kerning = true;
        bool bold = false;
        bool italic = false;

        // Compares member by member, so a member added here also counts in
        // `TextFormat::operator==` and in the check that assignment makes.
        bool operator==(const Values&) const = default;
    };

    // Setting an equal value does nothing, which spares the field a new layout. The value is
    // stored before the field is told.
    template <class T>
    void change(T& member, T value) {
        if (member != value) {
            member = std::move(value);
            tellField();
        }
    }
    void tellField();

    Values _values;
    // The field to invalidate, not owned; null in a format that stands alone.
    TextField* _field = nullptr;
};

} // namespace skyrowan
