#pragma once

#include "engine/core/Value.h"

#include <filesystem>
#include <string>

namespace skyrowan {

/// Writes levels as the campaign's files hold them: a note above each, its board as nine rows from the top.
class LevelFile {
public:
    /// `levels` are maps of "note", "grid" and the baked "level", whose "M" gives way to the grid.
    static void write(const std::filesystem::path& file, const std::string& heading, const Value& defaults,
                      const ValueList& levels);
};

} // namespace skyrowan
