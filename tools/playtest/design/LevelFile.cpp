#include "playtest/design/LevelFile.h"

#include "engine/core/Error.h"
#include "engine/core/Json.h"

#include <fmt/format.h>

#include <fstream>
#include <set>

namespace skyrowan {
namespace {

/// What the grid and the file's defaults stand for.
const std::set<std::string> LEFT_TO_DEFAULTS{"M", "e", "l", "c"};

std::string membersOf(const Value& map, const std::set<std::string>& leftOut = {}) {
    std::string text;
    for (const auto& [key, member] : map.members()) {
        if (!leftOut.contains(key)) {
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
            text += fmt::format("    {{{}}}{}\n", membersOf(entry["level"], LEFT_TO_DEFAULTS),
                                index + 1 < levels.size() ? "," : "");
            continue;
        }
        text += fmt::format("    {{{}, \"grid\": [\n", membersOf(entry["level"], LEFT_TO_DEFAULTS));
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
