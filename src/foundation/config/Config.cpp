/*
 * Loads files into configuration families and counts a batch down until its handler runs.
 * `updateConfig` makes the family absent and gets the file from `_readAhead` or through `read`,
 * which parses it on file threads. The result comes back to `onLoaded`, which checks the prices;
 * `apply` then merges the tree or records the failure, and `countDown` takes the load off the
 * batch. `setConfigsReadyHandler` has to come before the first load. The static getters go through
 * the home in use, so the same call can read another game's data after a `Use`.
 */
#include "foundation/config/Config.h"

#include "engine/core/Error.h"
#include "engine/core/Json.h"
#include "engine/core/ParsedAhead.h"
#include "engine/host/Files.h"
#include "engine/host/Host.h"
#include "engine/host/PartedJson.h"
#include "engine/host/PlayerNotice.h"
#include "foundation/Log.h"
#include "foundation/config/EventPathHelper.h"

#include <cstring>

namespace skyrowan {
namespace {

constexpr std::string_view PACKAGE_SEPARATOR = "::";

/// The home in use, or none for the process's own.
ConfigHome* homeInUse = nullptr;

/// Whether a text may name a base, as found before it was asked for.
struct BaseMention {
    bool mayNameBase = true;
};

/// Whether a configuration's text may hold a member that names a base: it does when the key's text is in it, and
/// may when any character is written as an escape.
bool mayNameBaseNow(std::string_view text) {
    // The quotes keep a longer name that merely contains the key from matching. A string value
    // equal to the key does match, which errs on the side of true.
    const std::string key = fmt::format("\"{}\"", EventPathHelper::BASE_OBJECT_KEY);
    constexpr std::string_view ESCAPE = "\\u";
    return memmem(text.data(), text.size(), key.data(), key.size()) != nullptr ||
           memmem(text.data(), text.size(), ESCAPE.data(), ESCAPE.size()) != nullptr;
}

bool mayNameBase(std::string_view text) {
    if (const std::optional<BaseMention> ahead = ParsedAhead<BaseMention>::instance().take(text)) {
        return ahead->mayNameBase;
    }
    return mayNameBaseNow(text);
}

/// Tells each entry its name and its file, so that the developer tools can write it back.
void labelEntries(const Value& tree, const std::string& url) {
    for (const auto& [key, entry] : tree.members()) {
        if (key.empty() || entry.isList()) {
            continue;
        }
        if (!entry.isMap()) {
            // `apply` labels before it merges, so one such entry keeps the whole file out of the
            // family.
            throw Error("The entry \"{}\" is not an object.", key);
        }
        entry.set("name", key);
        entry.set("path", url);
    }
}

} // namespace

ConfigHome& Config::home() {
    static ConfigHome processHome;
    return homeInUse ? *homeInUse : processHome;
}

Config& Config::instance() {
    ConfigHome& home = Config::home();
    if (!home.config) {
        home.config = make<Config>();
    }
    return *home.config;
}

Config::Use::Use(ConfigHome* home) : _home(homeInUse, home) {}

// Looks with `find` rather than `family`, so that asking for an unknown id adds no empty family.
const Value& Config::getConfigById(std::string_view configId) const {
    static const Value none;
    const auto found = _families.find(configId);
    return found == _families.end() ? none : found->second.getData();
}

Value Config::getConfigByName(std::string_view configId, std::string_view name) {
    // Cuts at the first separator: "a::B" becomes "B", and "a::b::C" becomes "b::C".
    const std::size_t separator = name.find(PACKAGE_SEPARATOR);
    if (separator != std::string_view::npos) {
        name.remove_prefix(separator + PACKAGE_SEPARATOR.size());
    }
    // The family is looked in where it lies; only the entry is handed out.
    return instance().getConfigById(configId)[name];
}

// Ask only when the family is available: while it loads, the entry reads as absent and the
// fallback is what is kept, even against a later call with another fallback. The reference stays
// good as more entries are kept, since a map does not move its elements.
const Value& Config::keptEntry(std::string_view configId, std::string_view name, const Value& fallback) {
    auto family = instance()._kept.find(configId);
    if (family == instance()._kept.end()) {
        family = instance()._kept.emplace(std::string(configId), std::map<std::string, Value, std::less<>>()).first;
    }
    auto found = family->second.find(name);
    if (found == family->second.end()) {
        found = family->second.emplace(std::string(name), getConfigByName(configId, name).valueOr(fallback)).first;
    }
    return found->second;
}

bool Config::isOptionalConfig(std::string_view configId) {
    return configId == EXTRA_EPISODES_CONFIG || configId == AD_CONFIG || configId == FARM_CONFIG;
}

// The count must be at least 1, because the handler runs only as a load ends.
void Config::setConfigsReadyHandler(Callback<> handler, std::size_t configsCount) {
    _readyHandler = std::move(handler);
    _pendingCount = static_cast<int>(configsCount);
}

void Config::initConfig(std::string_view configName, const std::string& url) {
    updateConfig(configName, url);
}

void Config::updateConfig(std::string_view configName, const std::string& url,
                          BaseConfig::MergeMethod customMergeMethod) {
    const std::string path = Host::instance().files().withExpansionFolder(url);
    if (!_readyHandler) {
        throw Error("Configs ready handler must be previously set.");
    }
    if (configName.empty()) {
        throw Error("Invalid configName!");
    }
    if (path.empty()) {
        throw Error("Invalid config url: {}", path);
    }
    BaseConfig& target = family(configName);
    // A call without a method, such as `initConfig` makes, also clears the one set before.
    target.setCustomMergeMethod(std::move(customMergeMethod));
    // From here the entries of files merged earlier read as absent too; they are still held, and
    // the new tree is merged into them.
    target.dataLoadingStarted();

    const Reader deliver = [this, id = std::string(configName), path](LoadedFile& file) { onLoaded(id, path, file); };
    const auto ahead = _readAhead.find(path);
    if (ahead == _readAhead.end()) {
        read(path, deliver);
        return;
    }
    // Leaves the map so that one read serves one request; a second request for the same path reads
    // the file anew. The pointer keeps the entry alive meanwhile.
    const std::shared_ptr<ReadAhead> taken = ahead->second;
    _readAhead.erase(ahead);
    // Still being read: the callback made in `readAhead` finds the reader set here and runs it.
    if (!taken->file) {
        taken->waiting = deliver;
        return;
    }
    // It ends in a later turn all the same, after the loads that were asked for before it.
    Host::instance().files().runInBackground(
        [] {}, callback(this, [taken, deliver](const std::string&) { deliver(*taken->file); }));
}

void Config::readAhead(const std::string& url) {
    const std::string path = Host::instance().files().withExpansionFolder(url);
    if (path.empty() || _readAhead.contains(path)) {
        return;
    }
    // Shared with the callback, which may end after the map has let go of the entry, be it taken
    // by a request or dropped.
    const auto ahead = std::make_shared<ReadAhead>();
    _readAhead[path] = ahead;
    read(path, [ahead](LoadedFile& file) {
        if (ahead->waiting) {
            ahead->waiting(file);
        } else {
            ahead->file = std::move(file);
        }
    });
}

void Config::surveyAhead(std::string_view text) {
    // Searches directly, since `mayNameBase` would first take an answer that was kept earlier.
    ParsedAhead<BaseMention>::instance().keep(text, {mayNameBaseNow(text)});
}

void Config::dropReadAhead() {
    _readAhead.clear();
}

void Config::read(const std::string& path, const Reader& onRead) {
    // Parsed on the file thread, so that a start's large configuration keeps the game's thread free.
    Files& files = Host::instance().files();
    // The dialogs' views alone take as long as all the other files of a start together.
    if (PartedJson::isLarge(files, path)) {
        readInParts(path, onRead);
        return;
    }
    // Filled by the work on a file thread and read by the callback after it, so it needs no lock.
    const auto file = std::make_shared<LoadedFile>();
    const auto work = [&files, path, file] {
        file->text = files.read(path);
        try {
            // A missing file is parsed as an empty text and takes the same way to `onLoaded`,
            // which knows it by the unset `text`.
            file->tree = Json::parse(file->text ? file->text->view() : std::string_view());
        } catch (const Error& error) {
            // Carried as text to the game's thread, where `apply` throws it again and records the
            // failure.
            file->parseError = error.what();
        }
        if (file->text) {
            file->prices = PriceGuard::survey(*file->text);
            file->mayNameBase = mayNameBase(*file->text);
        }
    };
    try {
        files.runInBackground(work, callback(this, [file, onRead](const std::string&) { onRead(*file); }));
    } catch (const std::exception& error) {
        Host::trace(fmt::format("Cannot load: {}", error.what()));
    }
}

void Config::readInParts(const std::string& path, const Reader& onRead) {
    // Written on a file thread before the last part ends, and read once it is called back.
    const auto prices = std::make_shared<std::optional<PriceGuard::Survey>>();
    // Stays true if no survey ran, so that a merge of bases is not skipped by mistake.
    const auto namesBase = std::make_shared<bool>(true);
    const auto survey = [prices, namesBase](std::string_view text) {
        *prices = PriceGuard::survey(text);
        *namesBase = mayNameBase(text);
    };
    const auto onParsed = [onRead, prices, namesBase](PartedJson::Read& read) {
        LoadedFile file{.text = std::move(read.text),
                        .tree = read.tree,
                        .parseError = std::move(read.parseError),
                        .prices = std::move(*prices),
                        .mayNameBase = *namesBase};
        onRead(file);
    };
    try {
        PartedJson::read(Host::instance().files(), path, survey, callback(this, onParsed));
    } catch (const std::exception& error) {
        Host::trace(fmt::format("Cannot load: {}", error.what()));
    }
}

void Config::updateDiffMergeConfig(std::string_view configId, const std::function<Value(const Value&)>& mergeMethod) {
    // A family that is still loading reads as null here and is left as it is.
    const Value data = getConfigById(configId);
    if (!mergeMethod || data.isNull()) {
        return;
    }
    const Value merged = mergeMethod(data);
    if (!merged.isNull()) {
        // Without the reset, `setData` would merge the result into the old data: with {a: 1} held
        // and {a: 2} made of it, the default merge would leave a at 1.
        family(configId).reset();
        family(configId).setData(merged);
    }
}

BaseConfig& Config::family(std::string_view configId) {
    // The reference stays valid while other families are added, as a map does not move its
    // elements.
    return _families[std::string(configId)];
}

void Config::onLoaded(const std::string& configId, const std::string& url, const LoadedFile& file) {
    if (file.text) {
        // Tampered prices stop the batch for good: the error leaves this load uncounted.
        try {
            if (file.prices) {
                _priceGuard.check(*file.prices);
            } else {
                // No survey came with the file, so its text is checked here on the game's thread.
                _priceGuard.check(*file.text);
            }
        } catch (const Error& error) {
            const std::string path = Host::instance().files().resolve(url).string();
            Log::error(fmt::format("{} Changed file: {}", error.what(), path));
            throw NoticeError({"notice_file_changed",
                               {url},
                               fmt::format("The game cannot be played with the file {}: it was changed or is damaged. "
                                           "Installing the game again mends that.",
                                           url)});
        }
    } else {
        const std::string path = Host::instance().files().resolve(url).string();
        Log::error(fmt::format("Config not found ({}): {}", url, path));
        _failures[configId] = fmt::format("The file {} is missing.", path);
        _fileFailures[url] = _failures[configId];
        _failedFiles[configId] = url;
    }
    // Called for a missing file as well, and the load counts either way: a batch must reach its
    // end even when files fail.
    apply(configId, url, file);
    countDown();
}

void Config::apply(const std::string& configId, const std::string& url, const LoadedFile& file) {
    try {
        if (!file.parseError.empty()) {
            throw Error(file.parseError);
        }
        // A text such as [1, 2] parses but has no named entries to merge, so it fails here.
        if (!file.tree.isMap()) {
            throw Error("it holds no object of settings");
        }
        if (configId == POPUPS_CONFIG || configId == POSITION_CONFIG) {
            labelEntries(file.tree, url);
        }
        // Without a text nothing was searched, so the tree counts as one that may name a base.
        family(configId).setData(file.tree, !file.text || file.mayNameBase);
        if (file.text) {
            // Failures are kept by family and by file. If a family's a.json fails and its b.json
            // then loads well, `failureOf` is empty again while `firstFailure` still tells of
            // a.json.
            _failures.erase(configId);
            _fileFailures.erase(url);
            _failedFiles.erase(configId);
        }
    } catch (const Error& error) {
        Log::error(fmt::format("{} Invalid file: {}", error.what(), url));
        // For a missing file the sentence that `onLoaded` recorded stands.
        if (file.text) {
            _failures[configId] =
                fmt::format("The file {} is damaged: {}", Host::instance().files().resolve(url).string(), error.what());
            _fileFailures[url] = _failures[configId];
            _failedFiles[configId] = url;
        }
        // One bad file makes the whole family absent, with what earlier files gave it, until a
        // later `setData` succeeds.
        family(configId).dataLoadingStarted();
    }
}

std::string Config::firstFailure() const {
    // First in the order of the paths, not of time: when b.json fails before a.json, this tells of
    // a.json.
    return _fileFailures.empty() ? "" : _fileFailures.begin()->second;
}

namespace {

PlayerNotice neededFileNotice(const std::string& url, const std::string& failure) {
    return {"notice_file_needed", {url}, failure};
}

} // namespace

PlayerNotice Config::firstFailureNotice() const {
    return _fileFailures.empty() ? PlayerNotice{}
                                 : neededFileNotice(_fileFailures.begin()->first, _fileFailures.begin()->second);
}

PlayerNotice Config::failureNoticeOf(std::string_view configId) const {
    const auto file = _failedFiles.find(configId);
    // `_failedFiles` and `_failures` are set and erased together, so a file found here has its
    // sentence.
    return file == _failedFiles.end() ? PlayerNotice{} : neededFileNotice(file->second, failureOf(configId));
}

std::string Config::failureOf(std::string_view configId) const {
    const auto found = _failures.find(configId);
    return found == _failures.end() ? "" : found->second;
}

void Config::countDown() {
    // Of two pending loads the first leaves 1 and the second runs the handler. A further load
    // would go to -1 and run nothing.
    if (--_pendingCount == 0) {
        _readyHandler.callOnce();
    }
}

} // namespace skyrowan
