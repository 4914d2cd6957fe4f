/*
 * Edits one line of UTF-8 text and shows it behind a prompt with a caret mark. The caret is a byte
 * offset into the text, and the editing keys move it over whole characters. Each edit ends by
 * building the shown string anew, so the prompt and the mark never get into the text itself.
 */
#include "engine/display/console/CommandField.h"

#include "engine/core/Utf8.h"
#include "engine/display/Stage.h"
#include "engine/display/input/KeyboardEvent.h"
#include "engine/display/text/TextField.h"

#include <algorithm>

namespace skyrowan {
namespace {

constexpr const char* PROMPT = "> ";
constexpr const char* CARET = "|";

bool isContinuationByte(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

} // namespace

void CommandField::construct(double width, double height, const TextFormat& format) {
    Sprite::construct();
    _line = make<TextField>(width, height, "", format);
    _line->setWordWrap(false);
    addChild(_line);
    showText();
}

void CommandField::setText(std::string text) {
    _text = std::move(text);
    // A shorter text pulls the caret back to its end, as inserting beyond the end would throw.
    _caret = std::min(_caret, _text.size());
    showText();
}

void CommandField::setSelection(std::size_t begin, std::size_t end) {
    _caret = std::min(std::max(begin, end), _text.size());
    showText();
}

bool CommandField::hasFocus() const {
    const Stage* onStage = stage();
    return onStage && onStage->focus() == this;
}

bool CommandField::type(int keyCode, char32_t character) {
    switch (keyCode) {
    case Keyboard::BACKSPACE: {
        std::size_t start = _caret;
        // Steps back over continuation bytes to the character's first byte: in "aé" (3 bytes) with
        // the caret at 3, start goes to 2, then 1, and two bytes are erased. At 0 nothing is.
        while (start > 0 && isContinuationByte(_text[--start])) {
        }
        _text.erase(start, _caret - start);
        _caret = start;
        break;
    }
    case Keyboard::DELETE: {
        std::size_t end = std::min(_caret + 1, _text.size());
        while (end < _text.size() && isContinuationByte(_text[end])) {
            ++end;
        }
        _text.erase(_caret, end - _caret);
        break;
    }
    case Keyboard::LEFT:
        while (_caret > 0 && isContinuationByte(_text[--_caret])) {
        }
        break;
    case Keyboard::RIGHT:
        // At the end this reads the string's closing null, which is no continuation byte and stops
        // the loop.
        while (_caret < _text.size() && isContinuationByte(_text[++_caret])) {
        }
        break;
    case Keyboard::HOME:
        _caret = 0;
        break;
    case Keyboard::END:
        _caret = _text.size();
        break;
    default:
        // Keys that carry no printable character are refused and leave the text as it was.
        if (character < U' ' || character == 0x7F) {
            return false;
        }
        std::string bytes;
        appendUtf8(bytes, character);
        _text.insert(_caret, bytes);
        _caret += bytes.size();
        break;
    }
    showText();
    return true;
}

void CommandField::setWidth(double width) {
    _line->setWidth(width);
}

void CommandField::setFontSize(double size) {
    _line->format().setSize(size);
}

void CommandField::showText() {
    std::string shown = PROMPT + _text;
    // With "ab" and the caret at 1 the line shows "> a|b".
    shown.insert(std::char_traits<char>::length(PROMPT) + _caret, CARET);
    _line->setText(std::move(shown));
}

} // namespace skyrowan
