#pragma once

#include "engine/display/Sprite.h"

#include <string>

namespace skyrowan {

class TextField;
class TextFormat;

/// A line of text that the keyboard types into while it has its stage's focus, with a caret.
class CommandField : public Sprite {
public:
    void construct(double width, double height, const TextFormat& format);

    const std::string& text() const { return _text; }
    void setText(std::string text);
    /// Places the caret at `end`; the field selects nothing, so `begin` only bounds it.
    void setSelection(std::size_t begin, std::size_t end);
    std::size_t caret() const { return _caret; }
    bool hasFocus() const;

    /// Takes one key: a character is typed at the caret, Backspace, Delete, Home, End and the side arrows edit.
    /// False for a key that the field does not use.
    bool type(int keyCode, char32_t character);

    void setWidth(double width) override;
    void setFontSize(double size);

private:
    void showText();

    Ref<TextField> _line;
    std::string _text;
    std::size_t _caret = 0;
};

} // namespace skyrowan
