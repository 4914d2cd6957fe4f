#include "engine/core/Json.h"

#include "engine/core/Error.h"
#include "engine/core/Numbers.h"
#include "engine/core/ParsedAhead.h"
#include "engine/core/Utf8.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <functional>
#include <iterator>
#include <set>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace skyrowan {
namespace {

constexpr std::size_t DEEPEST_NESTING = 200;

void requireDepth(std::size_t depth) {
    if (depth > DEEPEST_NESTING) {
        throw Error("JSON is nested more than {} deep", DEEPEST_NESTING);
    }
}

/// Builds a value from the parser's events.
class Builder final : public nlohmann::json::json_sax_t {
public:
    Value root;

    bool null() override { return add(nullptr); }
    bool boolean(bool truth) override { return add(truth); }
    bool number_integer(number_integer_t number) override { return add(number); }
    bool number_unsigned(number_unsigned_t number) override { return add(number); }
    bool number_float(number_float_t number, const string_t&) override { return add(number); }
    bool string(string_t& text) override { return add(std::move(text)); }
    bool binary(binary_t&) override { return false; }
    bool start_object(std::size_t) override { return open(Value::map()); }
    bool end_object() override { return close(); }
    bool start_array(std::size_t) override { return open(Value::list()); }
    bool end_array() override { return close(); }

    bool key(string_t& text) override {
        _key = std::move(text);
        return true;
    }

    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& error) override {
        const std::string_view message = error.what();
        throw Error("Invalid JSON:{}", message.substr(message.find(']') + 1, 200));
    }

private:
    /// A container being read, and what it will hold: it is given all at once when it closes, so that it grows once.
    struct Open {
        Value container;
        std::vector<std::pair<std::string, Value>> members;
        ValueList items;
    };

    bool add(Value value) {
        if (_depth == 0) {
            root = std::move(value);
        } else if (Open& open = _open[_depth - 1]; open.container.isList()) {
            open.items.push_back(std::move(value));
        } else {
            open.members.emplace_back(std::move(_key), std::move(value));
        }
        return true;
    }

    bool open(const Value& container) {
        add(container);
        // What a closed container held is kept for the next at its depth: its room grows no more once it suffices.
        if (_depth == _open.size()) {
            _open.emplace_back();
        }
        _open[_depth++].container = container;
        requireDepth(_depth);
        return true;
    }

    bool close() {
        Open& open = _open[--_depth];
        if (open.container.isList()) {
            ValueList& items = open.container.editItems();
            items.reserve(open.items.size());
            std::move(open.items.begin(), open.items.end(), std::back_inserter(items));
            open.items.clear();
        } else {
            // One by one, as they came: a member named again takes its first one's place.
            open.container.reserve(open.members.size());
            for (auto& [key, member] : open.members) {
                open.container.set(key, std::move(member));
            }
            open.members.clear();
        }
        open.container = Value();
        return true;
    }

    std::vector<Open> _open;
    std::size_t _depth = 0;
    std::string _key;
};

/// Notes the members that an object names twice, and builds nothing.
class KeyWatcher final : public nlohmann::json::json_sax_t {
public:
    std::vector<std::string> repeated;

    bool null() override { return value(); }
    bool boolean(bool) override { return value(); }
    bool number_integer(number_integer_t) override { return value(); }
    bool number_unsigned(number_unsigned_t) override { return value(); }
    bool number_float(number_float_t, const string_t&) override { return value(); }
    bool string(string_t&) override { return value(); }
    bool binary(binary_t&) override { return false; }
    bool start_object(std::size_t) override { return open(true); }
    bool end_object() override { return close(); }
    bool start_array(std::size_t) override { return open(false); }
    bool end_array() override { return close(); }

    bool key(string_t& text) override {
        Level& object = _open.back();
        if (!object.keys.insert(text).second) {
            repeated.push_back(pathTo(text));
        }
        object.key = std::move(text);
        return true;
    }

    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& error) override {
        const std::string_view message = error.what();
        throw Error("Invalid JSON:{}", message.substr(message.find(']') + 1, 200));
    }

private:
    struct Level {
        bool isObject = false;
        std::set<std::string> keys;
        /// The member being read, for the paths of those inside it.
        std::string key;
        std::size_t index = 0;
    };

    bool value() {
        if (!_open.empty() && !_open.back().isObject) {
            ++_open.back().index;
        }
        return true;
    }

    bool open(bool isObject) {
        _open.push_back({.isObject = isObject});
        requireDepth(_open.size());
        return true;
    }

    bool close() {
        _open.pop_back();
        return value();
    }

    std::string pathTo(const std::string& key) const {
        std::string path;
        for (std::size_t depth = 0; depth + 1 < _open.size(); ++depth) {
            const Level& level = _open[depth];
            path += level.isObject ? level.key : std::to_string(level.index);
            path += '.';
        }
        return path + key;
    }

    std::vector<Level> _open;
};

bool isPlainText(std::string_view text);

/// Appends values to a text.
class Writer {
public:
    std::string text;
    const Json::ObjectMembers* objectMembers = nullptr;
    const Json::ObjectText* objectText = nullptr;

    void write(const Value& value, std::size_t depth) {
        requireDepth(depth);
        switch (value.type()) {
        case Value::Type::List:
            writeList(value.items(), depth);
            return;
        case Value::Type::Map:
            writeMap(value.members(), depth);
            return;
        case Value::Type::Object:
            if (const std::string* kept = objectText ? (*objectText)(*value.toObject()) : nullptr) {
                text += *kept;
                return;
            }
            if (objectMembers && writeObject(*value.toObject(), depth)) {
                return;
            }
            break;
        case Value::Type::String:
            writeString(value.toString());
            return;
        case Value::Type::Number:
            if (const double number = value.toNumber(); std::isfinite(number)) {
                writeNumber(number);
                return;
            }
            break;
        case Value::Type::Bool:
            text += value.toBool() ? "true" : "false";
            return;
        default:
            break;
        }
        text += "null";
    }

private:
    void writeList(const ValueList& items, std::size_t depth) {
        text += '[';
        for (const Value& item : items) {
            separate();
            write(item, depth + 1);
        }
        text += ']';
    }

    void writeMap(const ValueMap& members, std::size_t depth) {
        text += '{';
        for (const auto& [key, member] : members) {
            writeMember(key, member, depth);
        }
        text += '}';
    }

    /// As the map of its members would be written; false, with nothing written, for one that is not told of.
    bool writeObject(Object& object, std::size_t depth) {
        const std::size_t start = text.size();
        text += '{';
        const bool isMap = (*objectMembers)(
            object, [&](std::string_view key, const Value& member) { writeMember(key, member, depth); });
        if (!isMap) {
            text.resize(start);
            return false;
        }
        text += '}';
        return true;
    }

    void writeMember(std::string_view key, const Value& member, std::size_t depth) {
        if (member.isAbsent() || member.isCallback()) {
            return;
        }
        writeKey(key);
        write(member, depth + 1);
    }

    /// The separator, the key and its colon; a short plain key, as most are, in one piece.
    void writeKey(std::string_view key) {
        constexpr std::size_t LONGEST_PIECE = 64;
        if (key.size() + 4 > LONGEST_PIECE || !isPlainText(key)) {
            separate();
            writeString(key);
            text += ':';
            return;
        }
        char piece[LONGEST_PIECE];
        char* at = piece;
        if (text.back() != '[' && text.back() != '{') {
            *at++ = ',';
        }
        *at++ = '"';
        at = std::copy(key.begin(), key.end(), at);
        *at++ = '"';
        *at++ = ':';
        text.append(piece, static_cast<std::size_t>(at - piece));
    }

    void writeString(std::string_view string) {
        // Most keys and texts are printable ASCII that needs no escape, and the library's way builds a document
        // for each: copied as they are, they come out the same.
        if (isPlainText(string)) {
            text += '"';
            text += string;
            text += '"';
            return;
        }
        text += nlohmann::json(std::string(string)).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    }

    /// A whole number that a double holds exactly is its digits, which is what the shortest form comes to: most
    /// numbers of a save are such, and skip the search for it.
    void writeNumber(double number) {
        constexpr double FIRST_INEXACT = 9007199254740992.0; // 2^53
        if (number == std::trunc(number) && std::abs(number) < FIRST_INEXACT) {
            char digits[24];
            const char* const end = std::to_chars(digits, std::end(digits), static_cast<std::int64_t>(number)).ptr;
            text.append(digits, static_cast<std::size_t>(end - digits));
            return;
        }
        text += numberToString(number);
    }

    void separate() {
        if (text.back() != '[' && text.back() != '{') {
            text += ',';
        }
    }
};

} // namespace

namespace {

bool isBlank(char character) {
    return character == ' ' || character == '\t' || character == '\n' || character == '\r';
}

/// For each byte, whether it is one of `bytes`.
constexpr std::array<bool, 256> tableOf(std::string_view bytes) {
    std::array<bool, 256> table{};
    for (const char byte : bytes) {
        table[static_cast<unsigned char>(byte)] = true;
    }
    return table;
}

/// What ends a stretch of a string's text that is copied as it stands: its end, an escape, and what the reader
/// checks byte by byte (a control character, and a byte beyond ASCII).
constexpr std::array<bool, 256> STRING_STOPS = [] {
    std::array<bool, 256> table = tableOf("\"\\");
    for (std::size_t byte = 0; byte < 256; ++byte) {
        table[byte] = table[byte] || byte < 0x20 || byte >= 0x80;
    }
    return table;
}();

/// What an outline looks at within a container.
constexpr std::array<bool, 256> OUTLINE_STOPS = tableOf("\"{}[]");

bool isIn(const std::array<bool, 256>& table, char character) {
    return table[static_cast<unsigned char>(character)];
}

#if defined(__SSE2__)
/// Whether sixteen bytes from `at` hold one of `bytes`, or, with `isBelowSpaceToo`, a control character or a byte
/// beyond ASCII: a mask with a bit for each.
template <char... BYTES>
int stopsAmong(const char* at, bool isBelowSpaceToo) {
    const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
    __m128i stops = _mm_setzero_si128();
    ((stops = _mm_or_si128(stops, _mm_cmpeq_epi8(block, _mm_set1_epi8(BYTES)))), ...);
    if (isBelowSpaceToo) {
        // Compared as signed bytes, those beyond ASCII are below zero.
        stops = _mm_or_si128(stops, _mm_cmplt_epi8(block, _mm_set1_epi8(0x20)));
    }
    return _mm_movemask_epi8(stops);
}
#endif

/// The first byte from `at` on that `table` holds, or `end`; sixteen at a time where the machine can compare them so.
template <char... BYTES>
const char* firstStop(const char* at, const char* end, const std::array<bool, 256>& table, bool isBelowSpaceToo) {
#if defined(__SSE2__)
    for (; end - at >= 16; at += 16) {
        if (const int stops = stopsAmong<BYTES...>(at, isBelowSpaceToo); stops != 0) {
            return at + __builtin_ctz(static_cast<unsigned>(stops));
        }
    }
#endif
    while (at != end && !isIn(table, *at)) {
        ++at;
    }
    return at;
}

bool isPlainCharacter(char character) {
    return character >= ' ' && character <= '~' && character != '"' && character != '\\';
}

/// Whether a text is printable ASCII with no quote and no backslash, which is written as it stands; sixteen bytes at
/// a time where the machine can compare them so.
bool isPlainText(std::string_view text) {
    const char* at = text.data();
    const char* const end = at + text.size();
#if defined(__SSE2__)
    for (; end - at >= 16; at += 16) {
        if (stopsAmong<'"', '\\', '\x7f'>(at, true) != 0) {
            return false;
        }
    }
#endif
    return std::all_of(at, end, isPlainCharacter);
}

const char* firstStringStop(const char* at, const char* end) {
    return firstStop<'"', '\\'>(at, end, STRING_STOPS, true);
}

const char* firstOutlineStop(const char* at, const char* end) {
    return firstStop<'"', '{', '}', '[', ']'>(at, end, OUTLINE_STOPS, false);
}

/// Reads the outline of an object's text, member by member, without building anything. It is strict only outside
/// the members: the parser checks each stretch of them.
class Outline {
public:
    explicit Outline(std::string_view text) : _text(text) {}

    /// Where each member begins, and where the last one ends; none for anything but one object with members.
    std::optional<std::vector<std::size_t>> members() {
        return entries('{', '}',
                       [this] { return skipString() && (skipBlanks(), take(':')) && (skipBlanks(), skipValue()); });
    }

    /// The same for the elements of one list.
    std::optional<std::vector<std::size_t>> elements() {
        return entries('[', ']', [this] { return skipValue(); });
    }

private:
    std::optional<std::vector<std::size_t>> entries(char open, char close, const std::function<bool()>& skipEntry) {
        std::vector<std::size_t> bounds;
        skipBlanks();
        if (!take(open)) {
            return std::nullopt;
        }
        do {
            skipBlanks();
            bounds.push_back(_at);
            if (!skipEntry()) {
                return std::nullopt;
            }
            skipBlanks();
        } while (take(','));
        bounds.push_back(_at);
        if (!take(close)) {
            return std::nullopt;
        }
        skipBlanks();
        return _at == _text.size() ? std::optional(bounds) : std::nullopt;
    }

    void skipBlanks() {
        while (_at < _text.size() && isBlank(_text[_at])) {
            ++_at;
        }
    }

    bool take(char wanted) {
        if (_at < _text.size() && _text[_at] == wanted) {
            ++_at;
            return true;
        }
        return false;
    }

    bool skipString() {
        if (!take('"')) {
            return false;
        }
        while (_at < _text.size()) {
            const char character = _text[_at++];
            if (character == '\\') {
                ++_at;
            } else if (character == '"') {
                return true;
            } else {
                _at = firstStringStop(_text.data() + _at, _text.data() + _text.size()) - _text.data();
            }
        }
        return false;
    }

    /// A string, a container with all inside it, or a word or number up to what follows it.
    bool skipValue() {
        if (_at >= _text.size()) {
            return false;
        }
        if (_text[_at] == '"') {
            return skipString();
        }
        if (_text[_at] != '{' && _text[_at] != '[') {
            const std::size_t start = _at;
            while (_at < _text.size() && !isBlank(_text[_at]) && _text[_at] != ',' && _text[_at] != '}' &&
                   _text[_at] != ']') {
                ++_at;
            }
            return _at > start;
        }
        std::size_t depth = 0;
        while (_at < _text.size()) {
            _at = firstOutlineStop(_text.data() + _at, _text.data() + _text.size()) - _text.data();
            if (_at == _text.size()) {
                return false;
            }
            const char character = _text[_at];
            if (character == '"') {
                if (!skipString()) {
                    return false;
                }
                continue;
            }
            ++_at;
            if (character == '{' || character == '[') {
                ++depth;
            } else if ((character == '}' || character == ']') && --depth == 0) {
                return true;
            }
        }
        return false;
    }

    std::string_view _text;
    std::size_t _at = 0;
};

/// Reads a text that is good JSON into a builder, with the very events that the library's parser gives it, several
/// times as fast. It gives up at the first thing that it is not sure of, whether the text is bad or only unusual
/// (a number that is too large or too small, a byte order mark), and the library's parser then reads the text again
/// and tells what it tells.
class QuickReader {
public:
    QuickReader(std::string_view text, Builder& builder)
        : _at(text.data()), _end(text.data() + text.size()), _builder(builder) {}

    bool read() {
        skipBlanks();
        if (!value()) {
            return false;
        }
        skipBlanks();
        return _at == _end;
    }

private:
    void skipBlanks() {
        while (_at != _end && isBlank(*_at)) {
            ++_at;
        }
    }

    bool value() {
        if (_at == _end) {
            return false;
        }
        switch (*_at) {
        case '{':
            return object();
        case '[':
            return list();
        case '"': {
            std::string text;
            return string(text) && _builder.string(text);
        }
        case 't':
            return word("true") && _builder.boolean(true);
        case 'f':
            return word("false") && _builder.boolean(false);
        case 'n':
            return word("null") && _builder.null();
        default:
            return number();
        }
    }

    bool word(std::string_view expected) {
        if (static_cast<std::size_t>(_end - _at) < expected.size() ||
            std::string_view(_at, expected.size()) != expected) {
            return false;
        }
        _at += expected.size();
        return true;
    }

    bool object() {
        ++_at;
        _builder.start_object(static_cast<std::size_t>(-1));
        skipBlanks();
        if (_at != _end && *_at == '}') {
            ++_at;
            return _builder.end_object();
        }
        for (;;) {
            std::string key;
            if (_at == _end || *_at != '"' || !string(key)) {
                return false;
            }
            _builder.key(key);
            skipBlanks();
            if (_at == _end || *_at != ':') {
                return false;
            }
            ++_at;
            skipBlanks();
            if (!value()) {
                return false;
            }
            switch (afterEntry('}')) {
            case After::Closed:
                return _builder.end_object();
            case After::Fault:
                return false;
            case After::Next:
                break;
            }
        }
    }

    bool list() {
        ++_at;
        _builder.start_array(static_cast<std::size_t>(-1));
        skipBlanks();
        if (_at != _end && *_at == ']') {
            ++_at;
            return _builder.end_array();
        }
        for (;;) {
            if (!value()) {
                return false;
            }
            switch (afterEntry(']')) {
            case After::Closed:
                return _builder.end_array();
            case After::Fault:
                return false;
            case After::Next:
                break;
            }
        }
    }

    enum class After { Next, Closed, Fault };

    /// After a container's member or item: its closing character ends it, a comma leads to the next.
    After afterEntry(char close) {
        skipBlanks();
        if (_at == _end) {
            return After::Fault;
        }
        if (*_at == close) {
            ++_at;
            return After::Closed;
        }
        if (*_at != ',') {
            return After::Fault;
        }
        ++_at;
        skipBlanks();
        return After::Next;
    }

    static bool isDigit(char character) { return character >= '0' && character <= '9'; }

    bool number() {
        const char* const start = _at;
        const char* at = _at;
        if (at != _end && *at == '-') {
            ++at;
        }
        if (at == _end || !isDigit(*at)) {
            return false;
        }
        if (*at == '0') {
            ++at;
        } else {
            while (at != _end && isDigit(*at)) {
                ++at;
            }
        }
        bool isWhole = true;
        if (at != _end && *at == '.') {
            isWhole = false;
            if (++at == _end || !isDigit(*at)) {
                return false;
            }
            while (at != _end && isDigit(*at)) {
                ++at;
            }
        }
        if (at != _end && (*at == 'e' || *at == 'E')) {
            isWhole = false;
            if (++at != _end && (*at == '+' || *at == '-')) {
                ++at;
            }
            if (at == _end || !isDigit(*at)) {
                return false;
            }
            while (at != _end && isDigit(*at)) {
                ++at;
            }
        }
        _at = at;
        // As the library reads them: a whole number as a signed or an unsigned one while it fits, else as a double.
        if (isWhole && *start == '-') {
            std::int64_t whole = 0;
            if (const auto [end, error] = std::from_chars(start, at, whole); error == std::errc() && end == at) {
                return _builder.number_integer(whole);
            }
        } else if (isWhole) {
            std::uint64_t whole = 0;
            if (const auto [end, error] = std::from_chars(start, at, whole); error == std::errc() && end == at) {
                return _builder.number_unsigned(whole);
            }
        }
        double number = 0;
        const auto [end, error] = std::from_chars(start, at, number);
        if (error != std::errc() || end != at || !std::isfinite(number)) {
            return false;
        }
        std::string unused;
        return _builder.number_float(number, unused);
    }

    static bool isFollowing(char character, unsigned char least = 0x80, unsigned char most = 0xBF) {
        const auto byte = static_cast<unsigned char>(character);
        return byte >= least && byte <= most;
    }

    /// The bytes of one character of UTF-8 that starts with a byte above ASCII, as the library accepts them.
    bool wideCharacter(std::string& text) {
        const auto first = static_cast<unsigned char>(*_at);
        int following = 0;
        unsigned char least = 0x80;
        unsigned char most = 0xBF;
        if (first >= 0xC2 && first <= 0xDF) {
            following = 1;
        } else if (first >= 0xE0 && first <= 0xEF) {
            following = 2;
            least = first == 0xE0 ? 0xA0 : 0x80;
            most = first == 0xED ? 0x9F : 0xBF;
        } else if (first >= 0xF0 && first <= 0xF4) {
            following = 3;
            least = first == 0xF0 ? 0x90 : 0x80;
            most = first == 0xF4 ? 0x8F : 0xBF;
        } else {
            return false;
        }
        if (_end - _at <= following || !isFollowing(_at[1], least, most)) {
            return false;
        }
        for (int place = 2; place <= following; ++place) {
            if (!isFollowing(_at[place])) {
                return false;
            }
        }
        text.append(_at, following + 1);
        _at += following + 1;
        return true;
    }

    bool hexDigits(unsigned& code) {
        if (_end - _at < 4) {
            return false;
        }
        code = 0;
        const auto [end, error] = std::from_chars(_at, _at + 4, code, 16);
        if (error != std::errc() || end != _at + 4) {
            return false;
        }
        _at += 4;
        return true;
    }

    bool escape(std::string& text) {
        if (++_at == _end) {
            return false;
        }
        const char character = *_at++;
        switch (character) {
        case '"':
        case '\\':
        case '/':
            text += character;
            return true;
        case 'b':
            text += '\b';
            return true;
        case 'f':
            text += '\f';
            return true;
        case 'n':
            text += '\n';
            return true;
        case 'r':
            text += '\r';
            return true;
        case 't':
            text += '\t';
            return true;
        case 'u':
            break;
        default:
            return false;
        }
        unsigned code = 0;
        if (!hexDigits(code) || (code >= 0xDC00 && code <= 0xDFFF)) {
            return false;
        }
        if (code >= 0xD800 && code <= 0xDBFF) {
            unsigned low = 0;
            if (_end - _at < 2 || _at[0] != '\\' || _at[1] != 'u') {
                return false;
            }
            _at += 2;
            if (!hexDigits(low) || low < 0xDC00 || low > 0xDFFF) {
                return false;
            }
            code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
        }
        appendUtf8(text, code);
        return true;
    }

    bool string(std::string& text) {
        ++_at;
        // Most strings are plain text to their end, made at once.
        if (const char* plain = firstStringStop(_at, _end); plain != _end && *plain == '"' && text.empty()) {
            text = std::string(_at, plain);
            _at = plain + 1;
            return true;
        }
        for (;;) {
            const char* plain = firstStringStop(_at, _end);
            text.append(_at, plain);
            _at = plain;
            if (_at == _end) {
                return false;
            }
            const auto byte = static_cast<unsigned char>(*_at);
            if (byte == '"') {
                ++_at;
                return true;
            }
            if (byte == '\\') {
                if (!escape(text)) {
                    return false;
                }
            } else if (byte < 0x20 || !wideCharacter(text)) {
                return false;
            }
        }
    }

    const char* _at;
    const char* const _end;
    Builder& _builder;
};

Value parseNow(std::string_view text) {
    {
        Builder builder;
        if (QuickReader(text, builder).read()) {
            return builder.root;
        }
    }
    Builder builder;
    nlohmann::json::sax_parse(text.data(), text.data() + text.size(), &builder);
    return builder.root;
}

} // namespace

Value Json::parse(std::string_view text) {
    if (auto values = ParsedAhead<Value>::instance().take(text)) {
        return std::move(*values);
    }
    return parseNow(text);
}

void Json::parseAhead(std::string_view text) {
    ParsedAhead<Value>::instance().keep(text, parseNow(text));
}

std::vector<std::string> Json::repeatedKeys(std::string_view text) {
    KeyWatcher watcher;
    nlohmann::json::sax_parse(text.data(), text.data() + text.size(), &watcher);
    return watcher.repeated;
}

void Json::keepAhead(std::string_view text, Value parsed) {
    ParsedAhead<Value>::instance().keep(text, std::move(parsed));
}

namespace {

/// Cuts a text between the entries that `bounds` tell into at most `parts` stretches of about one size. Each stretch
/// runs from an entry's start to the end of a later entry; the commas between stretches stay out of them.
std::vector<std::string_view> stretchesOf(std::string_view text, const std::vector<std::size_t>& bounds,
                                          std::size_t parts) {
    const std::size_t first = bounds.front();
    const std::size_t size = bounds.back() - first;
    std::vector<std::string_view> stretches;
    std::size_t start = first;
    for (std::size_t entry = 1; entry < bounds.size(); ++entry) {
        const std::size_t end = bounds[entry];
        const bool isLast = entry + 1 == bounds.size();
        if (isLast || (end - first) * parts >= size * (stretches.size() + 1)) {
            std::string_view stretch = text.substr(start, end - start);
            while (!stretch.empty() && (isBlank(stretch.back()) || stretch.back() == ',')) {
                stretch.remove_suffix(1);
            }
            stretches.push_back(stretch);
            start = end;
        }
    }
    return stretches;
}

Value parseWrapped(char open, std::string_view stretch, char close) {
    std::string whole;
    whole.reserve(stretch.size() + 2);
    whole += open;
    whole += stretch;
    whole += close;
    return parseNow(whole);
}

} // namespace

std::optional<std::vector<std::string_view>> Json::memberStretches(std::string_view text, std::size_t parts) {
    if (parts == 0 || ParsedAhead<Value>::instance().holds(text)) {
        return std::nullopt;
    }
    const std::optional<std::vector<std::size_t>> bounds = Outline(text).members();
    return bounds ? std::optional(stretchesOf(text, *bounds, parts)) : std::nullopt;
}

std::optional<std::vector<std::string_view>> Json::elementStretches(std::string_view text, std::size_t parts) {
    if (parts == 0 || ParsedAhead<Value>::instance().holds(text)) {
        return std::nullopt;
    }
    const std::optional<std::vector<std::size_t>> bounds = Outline(text).elements();
    return bounds ? std::optional(stretchesOf(text, *bounds, parts)) : std::nullopt;
}

Value Json::parseStretch(std::string_view stretch) {
    return parseWrapped('{', stretch, '}');
}

Value Json::parseElements(std::string_view stretch) {
    return parseWrapped('[', stretch, ']');
}

Value Json::join(const std::vector<Value>& parts) {
    if (parts.empty()) {
        return Value::map();
    }
    const Value& whole = parts.front();
    for (std::size_t part = 1; part < parts.size(); ++part) {
        for (const auto& [key, member] : parts[part].members()) {
            whole.set(key, member);
        }
    }
    return whole;
}

Value Json::joinElements(const std::vector<Value>& parts) {
    if (parts.empty()) {
        return Value::list();
    }
    const Value& whole = parts.front();
    ValueList& elements = whole.editItems();
    for (std::size_t part = 1; part < parts.size(); ++part) {
        elements.insert(elements.end(), parts[part].items().begin(), parts[part].items().end());
    }
    return whole;
}

std::string Json::write(const Value& value) {
    Writer writer;
    writer.write(value, 0);
    return std::move(writer.text);
}

std::string Json::write(const Value& value, const ObjectMembers& members, const ObjectText& text) {
    Writer writer;
    writer.objectMembers = members ? &members : nullptr;
    writer.objectText = text ? &text : nullptr;
    writer.write(value, 0);
    return std::move(writer.text);
}

} // namespace skyrowan
