/*
 * Setting up a group is a chain of callbacks: load the episodes' configuration files, read their
 * entries and hand on the settings, patch the configurations one episode at a time, then load the
 * separate dialogs and report completion. Each step starts the next, and an empty step passes
 * straight on, so the chain does not stall on a group without work. `_episodes` keeps the
 * configuration's order throughout, and that order decides which episode prevails.
 */
#include "game/shell/episodes/ExtraEpisodesPathHelper.h"

#include "foundation/config/Config.h"
#include "foundation/config/MainConfig.h"
#include "foundation/config/PlatformPathHelper.h"
#include "game/session/DebugSwitches.h"
#include "game/shell/Realms.h"
#include "game/shell/SettingsConfig.h"
#include "game/shell/episodes/ExtraEpisodeData.h"
#include "game/shell/texts/Language.h"

namespace skyrowan {

void ExtraEpisodesPathHelper::setup(const Value& config, SettingsReceiver onSettings, Callback<> onReady) {
    // Both callbacks are stored ahead of the null check, because that branch ends in
    // `callComplete` too.
    _initCompleteHandler = std::move(onReady);
    _onSettings = std::move(onSettings);
    if (config.isNull()) {
        callComplete();
        return;
    }
    _episodes.clear();
    std::vector<std::string> urls;
    for (const auto& [key, entry] : config.members()) {
        if (Realms::isEntryEnabled(entry) || DebugSwitches::isEEMode()) {
            const auto episode = make<ExtraEpisodeData>(entry);
            // Set after the record is built, so the entry's name in the group prevails over a
            // "key" inside the entry.
            episode->key = key;
            _episodes.push_back(episode);
            urls.push_back(MainConfig::setting("dataPath") + episode->episodeConfigPath);
        }
    }
    loadBatch(Config::EXTRA_EPISODES_CONFIG, urls, callback(this, &ExtraEpisodesPathHelper::onEpisodeConfigsLoaded));
}

void ExtraEpisodesPathHelper::loadBatch(std::string_view configId, const std::vector<std::string>& urls,
                                        Callback<> onLoaded) {
    // With no file to wait for, nothing would trigger the handler later, so it is called here.
    if (urls.empty()) {
        onLoaded();
        return;
    }
    // The handler and the number of files are given before the first load starts, so that even a
    // file that is ready at once is counted.
    Config::instance().setConfigsReadyHandler(std::move(onLoaded), urls.size());
    for (const std::string& url : urls) {
        Config::instance().initConfig(configId, insertPlatformToURL(url));
    }
}

void ExtraEpisodesPathHelper::onEpisodeConfigsLoaded() {
    Episodes found;
    for (const auto& episode : _episodes) {
        // An episode without an entry is left out of the patching only; it stays in `_episodes`
        // for the dialogs, texts and asset lookups.
        const Value entry = Config::getExtraEpisodesConfig(episode->key);
        if (!entry.isNull()) {
            readEpisodeConfig(*episode, entry);
            found.push_back(episode);
        }
    }
    applyConfigsLastToFirst(std::move(found));
}

void ExtraEpisodesPathHelper::readEpisodeConfig(ExtraEpisodeData& episode, const Value& entry) {
    for (const std::string_view key : {"assets", "languages", "assetsPath", "configs", "settings"}) {
        // A part that the package does not give keeps the value from the group's own entry.
        if (!entry[key].isNull()) {
            episode.setMember(key, entry[key]);
        }
    }
    if (!entry["settings"].isNull()) {
        _onSettings(episode.key, episode.settings);
    }
}

/// So where two episodes patch one value, the one nearer the front of the group wins.
void ExtraEpisodesPathHelper::applyConfigsLastToFirst(Episodes episodes) {
    if (episodes.empty()) {
        loadSeparateDialogs();
        return;
    }
    // For episodes A, B and C the patches run C, B, A, so A's values are written last and stay.
    // The callback carries its own copy of the shortened list to the next round.
    const Ref<ExtraEpisodeData> last = episodes.back();
    episodes.pop_back();
    updateConfigs(last->configs, last->assetsPath(),
                  callback(this, [this, episodes] { applyConfigsLastToFirst(episodes); }));
}

void ExtraEpisodesPathHelper::loadSeparateDialogs() {
    if (!DebugSwitches::isUseSeparatedGUIConfig()) {
        callComplete();
        return;
    }
    std::vector<std::string> urls;
    for (const auto& episode : _episodes) {
        // An episode without a key gets an empty value, and so adds no files. For the alias
        // "Winter" the list is looked up as "dialogsListWinter".
        const Value names = episode->key.empty() ? Value() : Config::getPopupsConfig("dialogsList" + episode->alias());
        for (const Value& name : names.items()) {
            urls.push_back(episode->assetsPath() + name.toString());
        }
    }
    loadBatch(Config::POPUPS_CONFIG, urls, callback(this, &ExtraEpisodesPathHelper::callComplete));
}

void ExtraEpisodesPathHelper::updateLocalization(Callback<> onComplete) {
    std::vector<std::string> folders;
    for (const auto& episode : _episodes) {
        if (episode->assets && episode->localePath()) {
            folders.push_back(*episode->localePath());
        }
    }
    loadTexts(std::move(folders), std::move(onComplete));
}

void ExtraEpisodesPathHelper::loadTexts(std::vector<std::string> folders, Callback<> onComplete) {
    if (folders.empty()) {
        onComplete();
        return;
    }
    // The setting holds one folder at a time, so it is changed before each load, and the next
    // folder waits until that load has reported back.
    MainConfig::configs().set("langPath", folders.front());
    folders.erase(folders.begin());
    Language::initialize(callback(this, [this, folders, onComplete] { loadTexts(folders, onComplete); }),
                         SettingsConfig::allowedLanguages());
}

std::optional<std::string> ExtraEpisodesPathHelper::getAssetsRelativePath(std::string_view assetType,
                                                                          std::string_view assetName) const {
    std::optional<std::string> folder;
    // The search runs on after a match, so a later episode overrides an earlier one, the reverse
    // of how configuration patches are settled.
    for (const auto& episode : _episodes) {
        if (episode->assets && episode->assets->contains(assetType, assetName)) {
            folder = episode->assetsPath();
        }
    }
    return folder;
}

} // namespace skyrowan
