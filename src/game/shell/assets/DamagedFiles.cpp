/*
 * Sorts file failures into those the game can go on without and those that must stop the start.
 * `report` keeps the first failure of a path in a list held by the context, and
 * `stopIfNeededOnesFailed` searches that list, so it has to run after the loads whose failures
 * should count. Both ask `isNeeded`: a needed file brings no notice from `report`, because the
 * thrown error carries it.
 */
#include "game/shell/assets/DamagedFiles.h"
#include "game/session/Context.h"

#include "engine/core/Error.h"
#include "engine/core/Faults.h"
#include "engine/host/Files.h"
#include "engine/host/Host.h"
#include "engine/host/PlayerNotice.h"
#include "foundation/Log.h"
#include "foundation/config/MainConfig.h"
#include "foundation/config/PlatformPathHelper.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <vector>

namespace skyrowan {
namespace {

constexpr auto NOTICE_KEY = "notice_file_damaged";
constexpr auto NEEDED_KEY = "notice_file_needed";
/// The texts that stand in for any missing translation.
constexpr auto ENGLISH_TEXTS = "localization_en.xml";

struct Failure {
    std::string path;
    std::string reason;
};

std::vector<Failure>& failures() {
    return context().one<std::vector<Failure>>();
}

/// An atlas is a picture with its description: one of them alone is a damaged atlas, and neither is one that the
/// package does not have.
bool hasPartner(const std::string& path) {
    // The file's own extension is passed over: for a missing "hero.atlas" the search is for
    // "hero.xml", "hero.tex" and so on, and one hit is enough.
    static constexpr const char* PARTS[] = {".xml", ".atlas", ".tex", ".png", ".atf", ".json"};
    const std::filesystem::path file(path);
    return std::ranges::any_of(PARTS, [&](const char* extension) {
        return file.extension() != extension &&
               context().host().files().exists(std::filesystem::path(file).replace_extension(extension));
    });
}

// The folder loses its root, and the rest may lie anywhere in the path: "/levels/" is found in
// "data/levels/1.json". An empty folder has to be ruled out, since an empty text is found in any
// path.
bool isUnder(const std::string& path, const std::string& folder) {
    const std::string bare = std::filesystem::path(folder).relative_path().string();
    return !bare.empty() && path.find(bare) != std::string::npos;
}

} // namespace

bool DamagedFiles::isNeeded(const std::string& path) {
    const std::filesystem::path file(path);
    // Compared as a whole, so the path must be spelled just as the setting and the file name join
    // up.
    const std::string englishTexts = MainConfig::setting(PACKAGE_TEXTS_PATH) + ENGLISH_TEXTS;
    return file.extension() == ".fnt" || path == englishTexts ||
           (file.extension() == ".json" && isUnder(path, insertPlatformToURL(MainConfig::setting("levelsPath"))));
}

void DamagedFiles::report(const std::string& path, const std::string& reason, bool isMissing) {
    if (isMissing) {
        // Comes before the early returns, so that optional and repeated misses reach `Faults` too.
        Faults::report(Fault::Kind::MissingFile, path);
    }
    if (isMissing && !isNeeded(path) && !hasPartner(path)) {
        Log::warning(fmt::format("The file {} is not there: {}", path, reason));
        return;
    }
    // A path that fails again keeps its first reason, and the player is not told twice.
    if (std::ranges::any_of(failures(), [&path](const Failure& known) { return known.path == path; })) {
        return;
    }
    failures().push_back({path, reason});
    Log::error(fmt::format("The file {} is damaged: {}", path, reason));
    if (!isNeeded(path)) {
        context().host().tellPlayer(
            {NOTICE_KEY,
             {path, reason},
             fmt::format("A file of the game is damaged, and the game goes on without it: {} ({}).", path, reason)});
    }
}

void DamagedFiles::stopIfNeededOnesFailed() {
    const auto needed = std::ranges::find_if(failures(), [](const Failure& failure) { return isNeeded(failure.path); });
    if (needed != failures().end()) {
        throw NoticeError(
            {NEEDED_KEY,
             {needed->path, needed->reason},
             fmt::format("The game cannot be played without the file {}: {}", needed->path, needed->reason)});
    }
}

} // namespace skyrowan
