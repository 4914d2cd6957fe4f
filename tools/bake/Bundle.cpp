/*
 * Keeps the names that one source tree defines and works out where its output goes in the package.
 * What define enters is what has and namesOf look up, by kind and then by name. The path methods
 * put target in front and give the preloader a flatter layout.
 */
#include "bake/Bundle.h"

namespace skyrowan::bake {

void Bundle::define(AssetKind kind, const std::string& name, const fs::path& file) {
    // On a duplicate, emplace leaves the first file in place, so the refusal can name it.
    if (const auto [first, isNew] = definitions[kind].emplace(name, file); !isNew) {
        refuse("\"{}\" is also defined in {}", name, first->second.string());
    }
}

bool Bundle::has(AssetKind kind, const std::string& name) const {
    const auto names = definitions.find(kind);
    return names != definitions.end() && names->second.contains(name);
}

std::vector<std::string> Bundle::namesOf(AssetKind kind) const {
    std::vector<std::string> result;
    if (const auto names = definitions.find(kind); names != definitions.end()) {
        for (const auto& [name, file] : names->second) {
            result.push_back(name);
        }
    }
    return result;
}

std::string Bundle::textureFolder() const {
    return target + (role == Role::Preloader ? "x1/" : "graphics/atlases/android/x1/");
}

std::string Bundle::fontFolder() const {
    return target + (role == Role::Preloader ? "" : "graphics/fonts/");
}

std::string Bundle::configPath(const std::string& name) const {
    if (role == Role::Preloader) {
        return fmt::format("{}{}.json", target, name);
    }
    // With the game's empty target, "projectConfig" gives configs/android/projectConfig.json,
    // while "sounds" would give configs/android/gameConfigs/sounds.json.
    const bool namesTheOthers = name == "projectConfig" || name.starts_with("episodeConfig");
    return fmt::format("{}configs/android/{}{}.json", target, namesTheOthers ? "" : "gameConfigs/", name);
}

} // namespace skyrowan::bake
