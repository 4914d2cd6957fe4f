#pragma once

#include "engine/core/Value.h"

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace skyrowan {

/// Writes levels as the campaign's files hold them: a note above each, its board as nine rows from the top.
class LevelFile {
public:
    /// `levels` are maps of "note", "grid" and the baked "level", whose "M" gives way to the grid.
    static void write(const std::filesystem::path& file, const std::string& heading, const Value& defaults,
                      const ValueList& levels);

    /// Sets the stars of levels by their ids in each of such files (a level file and its easy variants' file), leaving
    /// every other line and member as it stands. Refuses, writing no file, a level that one of them lacks, holds twice
    /// or gives no stars of its own.
    static void setStars(const std::vector<std::filesystem::path>& files, const std::map<int, Value>& stars);
    /// Refuses as `setStars` would, writing nothing, so that a long measure can be refused before it starts.
    static void requireStars(const std::vector<std::filesystem::path>& files, const std::vector<int>& ids);
};

} // namespace skyrowan
