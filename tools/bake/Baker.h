#pragma once

#include <filesystem>
#include <set>
#include <string>

namespace skyrowan::bake {

/// What to bake, and where to.
struct BakeOptions {
    std::filesystem::path content;
    std::filesystem::path out;
    std::filesystem::path cache;
    bool isVerbose = false;
    /// A file whose object becomes the "debug" section of the project configuration, for a developer's package.
    std::filesystem::path debugSection;
};

/// Brings the package up to date as far as the content allows; returns what is wrong, each line naming a file.
std::set<std::string> bakeContent(const BakeOptions& options);

} // namespace skyrowan::bake
