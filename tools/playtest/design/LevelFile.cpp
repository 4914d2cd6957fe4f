#include "playtest/design/LevelFile.h"

#include "engine/core/Error.h"
#include "engine/core/Json.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>

namespace skyrowan {
namespace {

/// The spawn codes that the baker gives a level without its own.
const std::string DEFAULT_SPAWNS(9, '1');

/// What the grid and the file's defaults stand for. A column that spawns crawlers or marked sweets keeps its code.
bool leftToDefaults(const std::string& key, const Value& member) {
    return key == "M" || key == "e" || key == "l" ||
           (key == "c" && member.isString() && member.toString() == DEFAULT_SPAWNS);
}

std::string membersOf(const Value& map, bool ofALevel = false) {
    std::string text;
    for (const auto& [key, member] : map.members()) {
        if (!ofALevel || !leftToDefaults(key, member)) {
            text += fmt::format("{}\"{}\": {}", text.empty() ? "" : ", ", key, Json::write(member));
        }
    }
    return text;
}

} // namespace

void LevelFile::write(const std::filesystem::path& file, const std::string& heading, const Value& defaults,
                      const ValueList& levels) {
    std::string text =
        fmt::format("// {}\n{{\n  \"defaults\": {{{}}},\n  \"levels\": [\n", heading, membersOf(defaults));
    for (std::size_t index = 0; index < levels.size(); ++index) {
        const Value& entry = levels[index];
        if (entry["note"].isString() && !entry["note"].toString().empty()) {
            text += fmt::format("    // {}\n", entry["note"].toString());
        }
        const ValueList& rows = entry["grid"].items();
        if (rows.empty()) {
            // A level without a board, such as a jigsaw.
            text +=
                fmt::format("    {{{}}}{}\n", membersOf(entry["level"], true), index + 1 < levels.size() ? "," : "");
            continue;
        }
        text += fmt::format("    {{{}, \"grid\": [\n", membersOf(entry["level"], true));
        for (std::size_t row = 0; row < rows.size(); ++row) {
            text += fmt::format("      {}{}\n", Json::write(rows[row]), row + 1 < rows.size() ? "," : "");
        }
        text += fmt::format("    ]}}{}\n", index + 1 < levels.size() ? "," : "");
    }
    text += "  ]\n}\n";
    std::ofstream stream(file, std::ios::binary);
    if (!stream) {
        throw Error("Cannot write {}.", file.string());
    }
    stream << text;
}

namespace {

/// A value's place in a file's text, from its first character to the one after its last.
struct Span {
    std::size_t begin = 0;
    std::size_t end = 0;
};

struct Member {
    std::string key;
    Span value;
};

/// Walks a level file's text as JSON with the comments that the campaign's files carry, so that a level's members
/// are found by where they stand in its record, never by what a nested object of it (a helper's "id") looks like.
class Scanner {
public:
    Scanner(const std::string& text, const std::filesystem::path& file) : _text(text), _file(file) {}

    /// The root value's span.
    Span root() {
        std::size_t at = blank(0);
        const Span span{at, value(at)};
        if (blank(span.end) != _text.size()) {
            fail(span.end, "text after the file's value");
        }
        return span;
    }

    /// The members of the object that opens at `open`; `end` is set to the place after it.
    std::vector<Member> members(std::size_t open, std::size_t* end = nullptr) {
        std::vector<Member> found;
        std::size_t at = blank(open + 1);
        while (_text[at] != '}') {
            if (_text[at] != '"') {
                fail(at, "a member's name");
            }
            const std::size_t keyEnd = string(at);
            std::string key = _text.substr(at + 1, keyEnd - at - 2);
            at = blank(keyEnd);
            if (_text[at] != ':') {
                fail(at, "':'");
            }
            at = blank(at + 1);
            const Span span{at, value(at)};
            found.push_back({std::move(key), span});
            at = separator(span.end, '}');
        }
        if (end != nullptr) {
            *end = at + 1;
        }
        return found;
    }

    /// The elements of the list that opens at `open`; `end` is set to the place after it.
    std::vector<Span> elements(std::size_t open, std::size_t* end = nullptr) {
        std::vector<Span> found;
        std::size_t at = blank(open + 1);
        while (_text[at] != ']') {
            const Span span{at, value(at)};
            found.push_back(span);
            at = separator(span.end, ']');
        }
        if (end != nullptr) {
            *end = at + 1;
        }
        return found;
    }

private:
    [[noreturn]] void fail(std::size_t at, const char* expected) const {
        const auto line = 1 + std::count(_text.begin(), _text.begin() + static_cast<std::ptrdiff_t>(at), '\n');
        throw Error("{} cannot be read at line {}: expected {}; nothing was written.", _file.string(), line, expected);
    }

    /// The first character at or after `at` that is neither blank nor in a comment.
    std::size_t blank(std::size_t at) const {
        while (at < _text.size()) {
            if (std::isspace(static_cast<unsigned char>(_text[at]))) {
                ++at;
            } else if (_text.compare(at, 2, "//") == 0) {
                at = std::min(_text.find('\n', at), _text.size());
            } else if (_text.compare(at, 2, "/*") == 0) {
                const std::size_t close = _text.find("*/", at + 2);
                if (close == std::string::npos) {
                    fail(at, "the end of a comment");
                }
                at = close + 2;
            } else {
                break;
            }
        }
        return at;
    }

    /// After a member or an element: the next one's start, or the closing character's place.
    std::size_t separator(std::size_t at, char closing) const {
        at = blank(at);
        if (at < _text.size() && _text[at] == ',') {
            at = blank(at + 1);
            if (at < _text.size() && _text[at] != closing) {
                return at;
            }
        }
        if (at >= _text.size() || _text[at] != closing) {
            fail(at, closing == '}' ? "',' or '}'" : "',' or ']'");
        }
        return at;
    }

    /// The end of the string that opens at `at`.
    std::size_t string(std::size_t at) const {
        for (std::size_t next = at + 1; next < _text.size(); ++next) {
            if (_text[next] == '\\') {
                ++next;
            } else if (_text[next] == '"') {
                return next + 1;
            }
        }
        fail(at, "the end of a string");
    }

    /// The end of the value that starts at `at`.
    std::size_t value(std::size_t at) {
        if (at >= _text.size()) {
            fail(at, "a value");
        }
        switch (_text[at]) {
        case '"':
            return string(at);
        case '{': {
            std::size_t end = 0;
            members(at, &end);
            return end;
        }
        case '[': {
            std::size_t end = 0;
            elements(at, &end);
            return end;
        }
        default: {
            std::size_t end = at;
            while (end < _text.size() && (std::isalnum(static_cast<unsigned char>(_text[end])) || _text[end] == '-' ||
                                          _text[end] == '+' || _text[end] == '.')) {
                ++end;
            }
            if (end == at) {
                fail(at, "a value");
            }
            return end;
        }
        }
    }

    const std::string& _text;
    const std::filesystem::path& _file;
};

/// Each level's record in a level file: the elements of its root's "levels", or of a root that is a list itself.
std::vector<std::vector<Member>> recordsOf(const std::string& text, const std::filesystem::path& file) {
    Scanner scanner(text, file);
    const Span root = scanner.root();
    Span levels = root;
    if (text[root.begin] == '{') {
        const std::vector<Member> members = scanner.members(root.begin);
        const auto found =
            std::find_if(members.begin(), members.end(), [](const Member& member) { return member.key == "levels"; });
        if (found == members.end() || text[found->value.begin] != '[') {
            throw Error("{} has no list of levels; nothing was written.", file.string());
        }
        levels = found->value;
    } else if (text[root.begin] != '[') {
        throw Error("{} has no list of levels; nothing was written.", file.string());
    }
    std::vector<std::vector<Member>> records;
    for (const Span& element : scanner.elements(levels.begin)) {
        if (text[element.begin] == '{') {
            records.push_back(scanner.members(element.begin));
        }
    }
    return records;
}

const Member* memberOf(const std::vector<Member>& record, const std::string& key) {
    const auto found =
        std::find_if(record.begin(), record.end(), [&](const Member& member) { return member.key == key; });
    return found == record.end() ? nullptr : &*found;
}

std::string withStars(const std::filesystem::path& file, const std::map<int, Value>& stars) {
    std::ostringstream read;
    read << std::ifstream(file, std::ios::binary).rdbuf();
    std::string text = read.str();
    if (text.empty()) {
        throw Error("Cannot read {}.", file.string());
    }
    // The stars of each level asked for, by their place in the text.
    std::map<int, Span> places;
    std::map<int, int> seen;
    for (const std::vector<Member>& record : recordsOf(text, file)) {
        const Member* id = memberOf(record, "id");
        if (id == nullptr) {
            continue;
        }
        const std::string idText = text.substr(id->value.begin, id->value.end - id->value.begin);
        const auto asked = std::find_if(stars.begin(), stars.end(),
                                        [&](const auto& entry) { return idText == std::to_string(entry.first); });
        if (asked == stars.end()) {
            continue;
        }
        if (++seen[asked->first] > 1) {
            throw Error("{} holds level {} twice; nothing was written.", file.string(), asked->first);
        }
        const Member* own = memberOf(record, "s");
        if (own == nullptr || text[own->value.begin] != '[') {
            throw Error("Level {} of {} has no stars of its own; nothing was written.", asked->first, file.string());
        }
        places[asked->first] = own->value;
    }
    for (const auto& [id, levelStars] : stars) {
        if (!places.contains(id)) {
            throw Error("{} holds no level {}; nothing was written.", file.string(), id);
        }
    }
    // From the last place in the text to the first, so that each replacement leaves the places before it as found.
    std::vector<std::pair<Span, const Value*>> replacements;
    for (const auto& [id, place] : places) {
        replacements.emplace_back(place, &stars.at(id));
    }
    std::sort(replacements.begin(), replacements.end(),
              [](const auto& one, const auto& other) { return one.first.begin > other.first.begin; });
    for (const auto& [place, levelStars] : replacements) {
        text.replace(place.begin, place.end - place.begin, Json::write(*levelStars));
    }
    return text;
}

} // namespace

void LevelFile::requireStars(const std::vector<std::filesystem::path>& files, const std::vector<int>& ids) {
    std::map<int, Value> stars;
    for (const int id : ids) {
        stars[id] = Value::list();
    }
    for (const auto& file : files) {
        withStars(file, stars);
    }
}

void LevelFile::setStars(const std::vector<std::filesystem::path>& files, const std::map<int, Value>& stars) {
    std::vector<std::string> texts;
    for (const auto& file : files) {
        texts.push_back(withStars(file, stars));
    }
    for (std::size_t index = 0; index < files.size(); ++index) {
        std::ofstream stream(files[index], std::ios::binary);
        if (!stream) {
            throw Error("Cannot write {}.", files[index].string());
        }
        stream << texts[index];
    }
}

} // namespace skyrowan
