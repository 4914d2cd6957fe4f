#pragma once

#include "engine/core/Value.h"

#include <filesystem>
#include <string>

namespace skyrowan {

/// The whole of a file as it stands; throws for one that cannot be opened, with its name.
std::string readText(const std::filesystem::path& file);

/// A file's JSON value; throws for one that cannot be opened or parsed.
Value readJson(const std::filesystem::path& file);

} // namespace skyrowan
