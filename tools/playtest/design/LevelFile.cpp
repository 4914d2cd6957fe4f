#include "playtest/design/LevelFile.h"

#include "engine/core/Error.h"
#include "engine/core/Json.h"

#include <fmt/format.h>

#include <fstream>
#include <regex>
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

/// A level's own stars, among the members that open its record before its board.
const std::regex STARS(R"("s":\s*\[[^\]]*\])");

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

std::string withStars(const std::filesystem::path& file, const std::map<int, Value>& stars) {
    std::ostringstream read;
    read << std::ifstream(file, std::ios::binary).rdbuf();
    std::string text = read.str();
    if (text.empty()) {
        throw Error("Cannot read {}.", file.string());
    }
    for (const auto& [id, levelStars] : stars) {
        const std::regex opening(fmt::format(R"(\{{\s*"id":\s*{}\s*[,}}])", id));
        std::smatch found;
        if (!std::regex_search(text, found, opening)) {
            throw Error("{} holds no level {}; nothing was written.", file.string(), id);
        }
        const auto start = static_cast<std::size_t>(found.position(0));
        if (std::regex_search(text.cbegin() + static_cast<std::ptrdiff_t>(start) + 1, text.cend(), opening)) {
            throw Error("{} holds level {} twice; nothing was written.", file.string(), id);
        }
        // A record's members may run over several lines (a level made by hand) and end where its board begins, or
        // where the next record does.
        const std::size_t end = std::min({text.find("\"grid\"", start), text.find("{\"id\"", start + 1), text.size()});
        std::smatch member;
        const std::string line = text.substr(start, end - start);
        if (!std::regex_search(line, member, STARS)) {
            throw Error("Level {} of {} has no stars of its own; nothing was written.", id, file.string());
        }
        text.replace(start + static_cast<std::size_t>(member.position(0)), static_cast<std::size_t>(member.length(0)),
                     fmt::format("\"s\": {}", Json::write(levelStars)));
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
