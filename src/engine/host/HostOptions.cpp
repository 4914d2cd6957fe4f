/*
 * Checks a screen size given as text, and fills the folders and the language that are still empty
 * from environment variables and the place of the running program.
 */
#include "engine/host/HostOptions.h"

#include "engine/core/Error.h"

#include <cstdio>
#include <cstdlib>

namespace skyrowan {
namespace {

namespace fs = std::filesystem;

constexpr int SHORTEST_SIDE = 160;
constexpr int LONGEST_SIDE = 4096;

std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

fs::path defaultSaveFolder() {
    const fs::path dataHome = environment("XDG_DATA_HOME");
    return (dataHome.empty() ? fs::path(environment("HOME")) / ".local/share" : dataHome) / "skyrowan";
}

fs::path defaultPackageFolder() {
    // Two steps up from the program: /opt/game/bin/app gives /opt/game, where a `package` folder
    // wins over share/skyrowan.
    const fs::path prefix = fs::read_symlink("/proc/self/exe").parent_path().parent_path();
    return fs::exists(prefix / "package") ? prefix / "package" : prefix / "share/skyrowan";
}

std::string systemLanguage() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const std::string locale = environment(name); !locale.empty()) {
            // Cuts "de_DE.UTF-8" to "de" and "C.UTF-8" to "C", which then counts as English;
            // without a separator the whole value stays.
            const std::string code = locale.substr(0, locale.find_first_of("_.@"));
            return code == "C" || code == "POSIX" ? "en" : code;
        }
    }
    return "en";
}

} // namespace

void HostOptions::setSize(const std::string& text) {
    char rest = 0;
    // The `%c` catches anything after the height: "540x960" gives 2 matches, "540x960p" gives 3
    // and is refused. At most five digits keep each number within an int.
    const bool wellFormed = std::sscanf(text.c_str(), "%5dx%5d%c", &width, &height, &rest) == 2;
    if (!wellFormed || std::min(width, height) < SHORTEST_SIDE || std::max(width, height) > LONGEST_SIDE) {
        throw Error("\"{}\" is not a size: give WxH with sides from {} to {}.", text, SHORTEST_SIDE, LONGEST_SIDE);
    }
}

void HostOptions::completeFromSystem() {
    if (saveFolder.empty()) {
        saveFolder = defaultSaveFolder();
    }
    if (packageFolder.empty()) {
        packageFolder = defaultPackageFolder();
    }
    if (language.empty()) {
        language = systemLanguage();
    }
}

} // namespace skyrowan
