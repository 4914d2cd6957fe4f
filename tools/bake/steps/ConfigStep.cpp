/*
 * Gathers JSON sources into `_bundle.configs`, keyed by configuration name, and keeps each
 * converted fragment with its file in `_bundle.documents`. Fragments, views and animations all
 * pass through `merge`. The project's file list is read after them because it depends on the
 * merged "projectConfig", and the debug section comes last, so it replaces a "debug" member that a
 * fragment brought.
 */
#include "bake/steps/ConfigStep.h"

#include <utility>

#include "bake/support/Text.h"

namespace skyrowan::bake {

namespace {

// Walks arrays and objects to any depth and replaces colour strings in place; member names stay as
// they are.
void convertColors(Json& json) {
    if (json.is_structured()) {
        for (auto& member : json) {
            convertColors(member);
        }
    } else if (json.is_string() && isColor(json.get_ref<const std::string&>())) {
        json = parseColor(json.get<std::string>());
    }
}

} // namespace

void ConfigStep::run() {
    if (const auto file = _bundle.source / "preloaderConfig.json"; fs::exists(file)) {
        _bakery.problems.guard(file, [&] { readFragment(file.stem(), file); });
    }
    forEachSource("configs", ".json", [this](const fs::path& file) {
        // The first part of the path names the configuration, so configs/shop.json and
        // configs/shop/prices.json both merge into "shop".
        readFragment(file.lexically_relative(_bundle.source / "configs").begin()->stem(), file);
    });
    forEachSource("views", ".json", [this](const fs::path& file) { readEntry("guiConfig", AssetKind::View, file); });
    forEachSource("animations", ".json",
                  [this](const fs::path& file) { readEntry("animationConfig", AssetKind::Animation, file); });
    addFilesNamedByProject();
    addDebugSection();
}

void ConfigStep::addDebugSection() {
    if (_bakery.debugSection.empty() || _bundle.role != Bundle::Role::Game) {
        return;
    }
    _bakery.problems.guard(_bakery.debugSection,
                           [&] { _bundle.configs["projectConfig"]["debug"] = readJsonObject(_bakery.debugSection); });
}

void ConfigStep::readFragment(const std::string& config, const fs::path& file) {
    merge(config, file, readJson(file));
}

void ConfigStep::readEntry(const std::string& config, AssetKind kind, const fs::path& file) {
    _bundle.define(kind, file.stem(), file);
    // The file's name becomes the key: views/menu.json enters "guiConfig" as {"menu": ...}.
    merge(config, file, Json::object({{file.stem().string(), readJson(file)}}));
}

void ConfigStep::merge(const std::string& config, const fs::path& file, Json fragment) {
    convertColors(fragment);
    mergeJson(_bundle.configs[config], fragment);
    // The fragment is moved away here, so this must follow the merge.
    _bundle.documents.push_back({file, std::move(fragment)});
}

void ConfigStep::addFilesNamedByProject() {
    const auto project = _bundle.configs.find("projectConfig");
    if (project == _bundle.configs.end()) {
        return;
    }
    for (const auto& entry : project->second.value("configs", Json::object())) {
        const fs::path path = entry.get<std::string>();
        if (path.extension() == ".json" && path.parent_path().filename() == "gameConfigs") {
            // `emplace` adds an empty object only where no fragment has supplied that
            // configuration.
            _bundle.configs.emplace(path.stem(), Json::object());
        }
    }
}

} // namespace skyrowan::bake
