/*
 * Finds the event content that the project configuration names and loads its files in two stages.
 * initialize works out the paths and requests eventConfig.json; once that has arrived,
 * onEventConfigLoaded keeps the asset names and the localization path and passes the listed files
 * to updateConfigs as a second batch. The stages must run in this order, since the list of files
 * is itself part of the event configuration. The end of the second batch reaches onConfigsUpdated,
 * which by default calls the handler that initialize stored.
 */
#include "foundation/config/EventPathHelper.h"

#include "engine/core/Error.h"
#include "foundation/config/Config.h"
#include "foundation/config/MainConfig.h"
#include "foundation/config/PlatformPathHelper.h"

#include <algorithm>

namespace skyrowan {
namespace {

/// The event's asset names by type.
Value& assetsNames() {
    // Shared by the whole process and replaced as a whole by each loaded event configuration.
    static Value names;
    return names;
}

BaseConfig::MergeMethod mergeMethodOf(std::string_view configId) {
    if (configId == Config::MOBILE_CONFIG) {
        return &EventPathHelper::mergeMobileConfigs;
    }
    if (configId == Config::POPUPS_CONFIG) {
        return &EventPathHelper::mergeGUIConfigs;
    }
    return configId == Config::POSITION_CONFIG ? &EventPathHelper::mergeWithDiff : &EventPathHelper::mergeConfigs;
}

struct ConfigFile {
    std::string configId;
    std::string name;
};

// Null items are left out, so the number of entries equals the number of requests: "a.json", null,
// "b.json" under one id gives two entries.
std::vector<ConfigFile> filesOf(const Value& configs) {
    std::vector<ConfigFile> files;
    for (const auto& [configId, names] : configs.members()) {
        if (!names.isNull() && !names.isList()) {
            throw Error("The files of \"{}\" are not a list.", configId);
        }
        for (const Value& name : names.items()) {
            if (!name.isNull()) {
                files.push_back({configId, name.toString()});
            }
        }
    }
    return files;
}

} // namespace

EventPathHelper& EventPathHelper::instance() {
    static const Ref<EventPathHelper> helper = make<EventPathHelper>();
    return *helper;
}

std::size_t EventPathHelper::getConfigsCount(const Value& configs) {
    return filesOf(configs).size();
}

void EventPathHelper::updateConfigs(const Value& configs, const std::string& assetsPath, Callback<> onComplete) {
    if (!onComplete) {
        onComplete = callback(this, &EventPathHelper::onConfigsUpdated);
    }
    const std::vector<ConfigFile> files = filesOf(configs);
    // An empty batch has no update that could report its end, so the callback is called here.
    if (files.empty()) {
        onComplete();
        return;
    }
    // The count and the loop below use the same list; a count above the number of requests would
    // leave the batch waiting.
    Config::instance().setConfigsReadyHandler(onComplete, files.size());
    for (const auto& [configId, name] : files) {
        Config::instance().updateConfig(configId, insertPlatformToURL(assetsPath + name), mergeMethodOf(configId));
    }
}

void EventPathHelper::initialize(Callback<> onComplete) {
    _initCompleteHandler = std::move(onComplete);
    updateEventPath();
    if (!_eventPath) {
        callComplete();
        return;
    }
    Config::instance().setConfigsReadyHandler(callback(this, &EventPathHelper::onEventConfigLoaded), 1);
    Config::instance().initConfig(Config::EVENT_CONFIG, *_eventPath + "eventConfig.json");
}

void EventPathHelper::updateEventPath() {
    const Value content = Config::getProjectConfig("content");
    const std::string folder = content["event"].toString();
    // Both paths are cleared together, and initialize takes the missing event path as the sign
    // that there is nothing to load.
    if (folder.empty()) {
        _eventPath.reset();
        _assetsPath.reset();
        return;
    }
    _eventPath = MainConfig::setting("dataPath") + folder;
    // The parts are joined without separators, so each must bring its own slash: "data/", "event/"
    // and "mobile/" give "data/event/mobile/".
    _assetsPath = *_eventPath + content["assetsMobile"].toString();
}

bool EventPathHelper::isEventAsset(std::string_view assetType, std::string_view assetName) {
    const Value names = assetsNames()[assetType];
    return std::count(names.items().begin(), names.items().end(), Value(assetName)) > 0;
}

void EventPathHelper::updateLocalization(Callback<> onComplete) {
    onComplete();
}

void EventPathHelper::onEventConfigLoaded() {
    const Value languages = Config::getEventConfig("languages");
    _localizationPath.reset();
    if (!languages.isNull()) {
        // Needs the path that updateEventPath has set; value() throws when there is none.
        _localizationPath = _eventPath.value() + languages.toString();
    }
    assetsNames() = Config::getEventConfig("assets");
    updateConfigs(Config::getEventConfig("configs"), _assetsPath.value());
}

} // namespace skyrowan
