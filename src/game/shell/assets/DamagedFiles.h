#pragma once

#include <string>

namespace skyrowan {

/// The files of the package that could not be read. Each is named once, in the log and to the player; the game goes
/// on without it, unless the game cannot be played without it (its fonts, level files and English texts), and then the
/// start stops with a sentence that names it.
class DamagedFiles {
public:
    DamagedFiles() = delete;

    /// The setting that holds the folder of the package's own texts.
    static constexpr auto PACKAGE_TEXTS_PATH = "packageLangPath";

    /// The game asks for some files that a package may leave out, such as atlases of episodes that it lacks; a missing
    /// one of those is only logged, unless the package holds its partner, as an atlas's description for its picture.
    static void report(const std::string& path, const std::string& reason, bool isMissing = false);
    /// Throws, naming the first file, when one that the game needs is among them.
    static void stopIfNeededOnesFailed();
    /// Whether the game cannot be played without the file.
    static bool isNeeded(const std::string& path);
};

} // namespace skyrowan
