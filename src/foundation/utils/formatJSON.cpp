#include "foundation/utils/formatJSON.h"

#include <algorithm>

namespace skyrowan {
namespace {

/// The length of the quoted text at the front of `text`, both quotes included.
size_t quotedLength(std::string_view text) {
    for (size_t at = 1; at < text.size(); ++at) {
        if (text[at] == '\\') {
            ++at;
        } else if (text[at] == text.front()) {
            return at + 1;
        }
    }
    return text.size();
}

/// The length of the piece at the front of `text` that is copied as it stands, or 0.
size_t verbatimLength(std::string_view text) {
    if (text.front() == '"' || text.front() == '\'') {
        return quotedLength(text);
    }
    if (text.starts_with("{}")) {
        return 2;
    }
    if (text.front() != '[') {
        return 0;
    }
    const size_t end = text.find_first_not_of("0123456789,", 1);
    return end != std::string_view::npos && text[end] == ']' ? end + 1 : 0;
}

/// Writes the punctuation of JSON with its line breaks and indents.
class Layout {
public:
    explicit Layout(std::string indent) : _indent(std::move(indent)) {}

    void copy(std::string_view piece) { _text += piece; }

    void write(char character) {
        if (character == '}' || character == ']') {
            --_depth;
            breakLine();
        }
        _text += character;
        if (character == '{' || character == '[') {
            ++_depth;
            breakLine();
        } else if (character == ',') {
            breakLine();
        } else if (character == ':') {
            _text += ' ';
        }
    }

    std::string take() { return std::move(_text); }

private:
    void breakLine() {
        _text += '\n';
        for (int level = 0; level < _depth; ++level) {
            _text += _indent;
        }
    }

    std::string _indent;
    std::string _text;
    int _depth = 0;
};

} // namespace

std::string formatJSON(std::string_view text, bool useTabs, int tabLength) {
    Layout layout(useTabs ? std::string("\t") : std::string(static_cast<size_t>(std::max(tabLength, 0)), ' '));
    while (!text.empty()) {
        const size_t verbatim = verbatimLength(text);
        if (verbatim > 0) {
            layout.copy(text.substr(0, verbatim));
        } else {
            layout.write(text.front());
        }
        text.remove_prefix(std::max<size_t>(verbatim, 1));
    }
    return layout.take();
}

} // namespace skyrowan
