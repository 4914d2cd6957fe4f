#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace skyrowan::bake {

namespace fs = std::filesystem;

std::string readFile(const fs::path& file);

/// Replaces the file in one step, so that no other process sees half of it.
void writeFile(const fs::path& file, std::string_view bytes);

/// The files at any depth below the folder, sorted; all of them for an empty extension, none without the folder.
std::vector<fs::path> filesBelow(const fs::path& folder, std::string_view extension = {});

/// The files and folders directly inside the folder, sorted.
std::vector<fs::path> entriesOf(const fs::path& folder);

/// Calls `work` with every index below `count`, on all cores. It must not throw.
void inParallel(std::size_t count, const std::function<void(std::size_t)>& work);

/// A temporary folder in which other programs do their work.
class Workshop {
public:
    Workshop();
    ~Workshop();
    Workshop(const Workshop&) = delete;
    Workshop& operator=(const Workshop&) = delete;

    std::string path(std::string_view name) const { return _folder / name; }

    /// Runs a program without a shell and returns what it printed; refuses when it fails.
    std::string run(std::vector<std::string> arguments) const;

private:
    fs::path _folder;
};

} // namespace skyrowan::bake
