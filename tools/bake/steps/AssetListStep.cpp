/*
 * Enters asset names from the bundle in the load lists of its JSON configurations, working on
 * `_bundle.configs` in memory. The bundle's role picks the path: a game bundle fills
 * "mobileConfig" and is then cross-checked, an episode bundle fills its episode configurations,
 * and another role is left alone. Names come from `_bundle.namesOf`, so assets must be defined
 * before this step runs. Within the game path, `listLevels` has to precede `checkEpisodeEnds`,
 * which reads back the level count it enters.
 */
#include "bake/steps/AssetListStep.h"

#include <algorithm>
#include <utility>

#include "bake/support/Text.h"

namespace skyrowan::bake {

namespace {

constexpr std::pair<const char*, AssetKind> START_LISTS[] = {
    {"textures", AssetKind::LooseTexture},
    {"particles", AssetKind::Emitter},
    {"fontsBitmap", AssetKind::Font},
};

constexpr std::pair<const char*, AssetKind> EPISODE_LISTS[] = {
    {"atlases", AssetKind::Atlas},      {"textures", AssetKind::LooseTexture},
    {"skeletons", AssetKind::Skeleton}, {"particles", AssetKind::Emitter},
    {"fonts", AssetKind::Font},         {"sounds", AssetKind::Sound},
    {"levels", AssetKind::LevelSet},
};

constexpr std::pair<const char*, const char*> LEVEL_SETS[] = {
    {"levelsName", "levels"},
    {"levelsEasyName", "levelsEasy"},
    {"levelsBonusName", "levelsBonus"},
    {"levelsOptionalName", "levelsOptional"},
};

// Appends only names that the list lacks, so entries already there keep their place: ["a", "b"]
// with b and c added becomes ["a", "b", "c"]. A list that `operator[]` has just created is null
// and first becomes an empty array, so it is written even when there are no names.
void addNames(Json& list, const std::vector<std::string>& names) {
    if (list.is_null()) {
        list = Json::array();
    }
    for (const auto& name : names) {
        if (std::find(list.begin(), list.end(), name) == list.end()) {
            list.push_back(name);
        }
    }
}

} // namespace

void AssetListStep::run() {
    if (_bundle.role == Bundle::Role::Game) {
        listStartAssets();
        listAtlases();
        listLevels();
        checkEpisodeEnds();
        checkRewardedLevels();
    } else if (_bundle.role == Bundle::Role::Episode) {
        listEpisodeAssets();
        listAtlases();
    }
}

void AssetListStep::listStartAssets() {
    for (const auto& [key, kind] : START_LISTS) {
        addNames(_bundle.configs["mobileConfig"][key], _bundle.namesOf(kind));
    }
}

void AssetListStep::listAtlases() {
    for (const auto& [atlas, wish] : _bundle.atlasLoads) {
        // An atlas without a wish loads at the start in the game, unless a skeleton has the same
        // name. In an episode an empty wish yields no words, so the atlas enters no list.
        const bool startsByDefault = _bundle.role == Bundle::Role::Game && !_bundle.has(AssetKind::Skeleton, atlas);
        for (const auto& time : wordsOf(wish.empty() && startsByDefault ? "start" : wish)) {
            if (time != "demand") {
                auto& mobile = _bundle.configs["mobileConfig"];
                // "start" means the "atlases" list of "mobileConfig" itself; another word names a
                // member with its own list, so "shop" fills mobileConfig.shop.atlases.
                addNames((time == "start" ? mobile : mobile[time])["atlases"], {atlas});
            }
        }
    }
}

void AssetListStep::listLevels() {
    const auto amount = _bundle.levels["levels"].size();
    auto& block = _bundle.configs["mobileConfig"]["levels"];
    for (const auto& [key, set] : LEVEL_SETS) {
        // `emplace` keeps a value that the configuration already has, here and for both counts
        // below.
        block.emplace(key, set);
    }
    block.emplace("levelsAmount", amount);
    _bundle.configs["gameSettingsConfig"].emplace("levelsAmount", amount);
}

// The game counts the main map's levels by "levelsAmount" and its episodes by "episodeLevels"; a package whose two
// disagree is refused as a whole, so that the one before it stays as it was.
void AssetListStep::checkEpisodeEnds() {
    // `listLevels` has made these settings an object with "levelsAmount"; on null, `value` would
    // throw.
    const auto& settings = _bundle.configs["gameSettingsConfig"];
    const auto& ends = settings.value("episodeLevels", Json::array());
    // With 45 levels, ends of [20, 45] pass and [20, 40] are refused; an empty or absent list is
    // not checked.
    if (!ends.empty() && ends.back() != settings.at("levelsAmount")) {
        _bakery.isRefused = true;
        _bakery.problems.add(_bundle.source / "configs" / "gameSettingsConfig",
                             fmt::format("\"episodeLevels\" ends at level {}, but the main map has {} levels",
                                         ends.back().dump(), settings.at("levelsAmount").dump()));
    }
}

// Only the dialog of a node shows a level's reward.
void AssetListStep::checkRewardedLevels() {
    const auto& rewards = _bundle.configs["platformMobileConfig"]["platform_settings"]["levelsRewards"];
    if (!rewards.contains("Lobby")) {
        return;
    }
    const auto& nodes = _bundle.configs["positionConfig"]["NodesLobby"];
    // "NodesLobby" holds episodes, each a collection of nodes; a node without "levels" matches
    // nothing.
    const auto liesInNode = [&](int level) {
        return std::ranges::any_of(nodes.items(), [level](const auto& episode) {
            return std::ranges::any_of(episode.value(), [level](const Json& node) {
                const auto& levels = node.value("levels", Json::array());
                return std::find(levels.begin(), levels.end(), level) != levels.end();
            });
        });
    };
    for (const auto& [level, reward] : rewards["Lobby"].items()) {
        // JSON object keys are text, so "12" becomes 12 before it is compared with the numbers in
        // the nodes.
        if (!liesInNode(std::stoi(level))) {
            _bakery.problems.add(_bundle.source / "configs" / "platformMobileConfig",
                                 fmt::format("level {} has a reward but lies in no node of the map", level));
        }
    }
}

void AssetListStep::listEpisodeAssets() {
    for (auto& [name, config] : _bundle.configs) {
        if (!name.starts_with("episodeConfig")) {
            continue;
        }
        for (auto& episode : config) {
            for (const auto& [key, kind] : EPISODE_LISTS) {
                // Each episode of the configuration gets all the names of the bundle, whichever
                // episode uses them.
                addNames(episode["assets"][key], _bundle.namesOf(kind));
            }
        }
    }
}

} // namespace skyrowan::bake
