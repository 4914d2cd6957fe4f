#include <cstdio>
#include <cstdlib>

#include <CLI/CLI.hpp>
#include <fmt/format.h>
#include <malloc.h>

#include "bake/Baker.h"

namespace {

std::filesystem::path defaultCacheFolder() {
    if (const char* cache = std::getenv("XDG_CACHE_HOME"); cache && *cache) {
        return std::filesystem::path(cache) / "skyrowan";
    }
    if (const char* home = std::getenv("HOME"); home && *home) {
        return std::filesystem::path(home) / ".cache/skyrowan";
    }
    return std::filesystem::temp_directory_path() / "skyrowan-cache";
}

/// Every SVG filter takes and frees whole-picture buffers; asking the kernel for each one is slow.
void keepFreedMemory() {
    constexpr int MIB = 1024 * 1024;
    mallopt(M_MMAP_THRESHOLD, 32 * MIB);
    mallopt(M_TRIM_THRESHOLD, 256 * MIB);
}

} // namespace

// Fontconfig, which serves text in drawings, stores offsets in place of pointers, so its tables look leaked.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig";
}

int main(int argc, char** argv) {
    keepFreedMemory();
    skyrowan::bake::BakeOptions options;
    options.cache = defaultCacheFolder();

    CLI::App app("Bakes Skyrowan's content into the package that the game loads.", "skyrowan-bake");
    app.add_option("--content", options.content, "The folder of sources")->required()->check(CLI::ExistingDirectory);
    app.add_option("--out", options.out, "The package's folder")->required();
    app.add_option("--cache", options.cache, "Where results are kept between bakes");
    app.add_flag("--verbose", options.isVerbose, "List the atlases and their memory");
    app.add_option("--debug", options.debugSection,
                   "A JSON file whose object becomes the \"debug\" section of the project configuration, which "
                   "switches the developers' tools on; never for a player's package")
        ->check(CLI::ExistingFile);
    app.set_version_flag("--version", "skyrowan-bake " SKYROWAN_VERSION);
    CLI11_PARSE(app, argc, argv);

    const auto problems = skyrowan::bake::bakeContent(options);
    for (const auto& problem : problems) {
        fmt::print(stderr, "error: {}\n", problem);
    }
    return problems.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}
