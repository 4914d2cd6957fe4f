/*
 * Reads the command line and either bakes the content folder into a package or, with the picture
 * subcommand, turns one texture file into a PNG. The memory settings and the default cache folder
 * are in place before the parsing, so that an option can replace the default. The problems of a
 * bake go to the error output, and the exit code tells whether there were any.
 */
#include <cstdio>
#include <cstdlib>

#include <CLI/CLI.hpp>
#include <fmt/format.h>
#include <malloc.h>

#include "bake/Baker.h"
#include "bake/art/Canvas.h"
#include "bake/support/System.h"

namespace {

std::filesystem::path defaultCacheFolder() {
    // A variable that is set but empty counts as unset, or the cache would land in a relative
    // folder.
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
    // Blocks below 32 MiB come from the heap, and up to 256 MiB of free memory at its top stays
    // with the process for the next filter.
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
    // Both are needed for a bake, which is what the program does without a subcommand.
    auto* content =
        app.add_option("--content", options.content, "The folder of sources")->check(CLI::ExistingDirectory);
    auto* out = app.add_option("--out", options.out, "The package's folder");
    app.add_option("--cache", options.cache, "Where results are kept between bakes");
    app.add_flag("--verbose", options.isVerbose, "List the atlases and their memory");
    app.add_option("--debug", options.debugSection,
                   "A JSON file whose object becomes the \"debug\" section of the project configuration, which "
                   "switches the developers' tools on; never for a player's package")
        ->check(CLI::ExistingFile);
    app.set_version_flag("--version", "skyrowan-bake " SKYROWAN_VERSION);
    std::string texture;
    std::string png;
    CLI::App* picture = app.add_subcommand("picture", "Writes a PNG of a texture file of the package, to look at");
    picture->add_option("texture", texture, "The .tex file")->required()->check(CLI::ExistingFile);
    picture->add_option("png", png, "The PNG file to write")->required();
    app.require_subcommand(0, 1);
    CLI11_PARSE(app, argc, argv);
    if (picture->parsed()) {
        skyrowan::bake::writeFile(png, skyrowan::bake::Canvas::fromTexture(skyrowan::bake::readFile(texture)).png());
        return EXIT_SUCCESS;
    }
    // Checked by hand because options marked as required would be demanded of the picture
    // subcommand too.
    if (content->count() == 0 || out->count() == 0) {
        fmt::print(stderr, "--content and --out are required\n{}", app.help());
        return EXIT_FAILURE;
    }

    const auto problems = skyrowan::bake::bakeContent(options);
    for (const auto& problem : problems) {
        fmt::print(stderr, "error: {}\n", problem);
    }
    // One problem is enough to make the whole bake count as failed.
    return problems.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}
