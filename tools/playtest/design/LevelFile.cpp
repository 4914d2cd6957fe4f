#include "playtest/design/LevelFile.h"

#include "engine/core/Error.h"
#include "engine/core/Json.h"

#include <fmt/format.h>

#include <fstream>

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

} // namespace skyrowan
