#include "game/player/levels/MapRecords.h"

#include "foundation/config/Config.h"
#include "game/field/model/LevelInfo.h"
#include "game/map/EpisodeData.h"
#include "game/player/AppUserModel.h"
#include "game/player/HistoryManager.h"
#include "game/player/UnlockLevelsController.h"
#include "game/player/levels/LevelProgress.h"
#include "game/player/levels/LevelSets.h"
#include "game/player/levels/WinProgress.h"
#include "game/session/GVars.h"
#include "game/shell/Main.h"
#include "game/ui/views/records/AnimationUIProperties.h"

#include <algorithm>

namespace skyrowan {
namespace {

void applyUserHistory(LevelData& data, std::string_view realm) {
    const auto entry = HistoryManager::getLevelFromHistory(data.id, realm);
    if (!entry) {
        return;
    }
    const int lock = UnlockLevelsController::nextLockedLevelId();
    data.isInHistory = data.id <= lock;
    data.stars = entry->stars;
    data.userScores = toInt32(entry->scores);
    data.isCurrentLevel = lock > data.id ? entry->stars == 0 : data.id == lock;
}

void applyPlacement(LevelData& data, std::string_view realm) {
    const Value places = Config::getPositionConfig("Levels" + Realms::getRealmAlias(realm));
    const Value place = places[fmt::format("id{}", data.id)];
    if (place.isNull()) {
        data.position.reset();
        return;
    }
    data.position = Point{place["x"].toNumber(), place["y"].toNumber()};
    data.layerName = place["layerName"].toString();
    if (const Value binding = place["bindProperties"]; binding["animationName"] && binding["boneName"]) {
        data.bindProperties = make<BindToAnimationBoneProperties>(binding);
    }
}

LevelEasingData readEasing(int cost, const Value& offer) {
    if (offer.isNumber()) {
        return {.cost = cost, .bossLife = offer.toInt()};
    }
    const auto eased = LevelInfo::getLevelInfoByObject(offer);
    return {cost, eased->easingPositionOldPrice(), eased->bossLife().toInt(), eased->bossModeConditions()};
}

std::vector<LevelEasingData> getLevelEasingData(const LevelInfo& level) {
    std::vector<LevelEasingData> offers;
    if (Config::getGameSettingsConfig("bossEasingForceDisable")) {
        return offers;
    }
    for (const auto& [cost, offer] : level.levelEasingData().members()) {
        if (offer.isNumber() || offer.isMap()) {
            offers.push_back(readEasing(Value(cost).toInt(), offer));
        }
    }
    return offers;
}

Ref<LevelData> buildLevelData(const LevelInfo& level, std::string_view realm) {
    const auto data = make<LevelData>();
    data->id = level.id();
    data->scores = level.scores();
    data->type = level.type();
    data->easingData = getLevelEasingData(level);
    applyUserHistory(*data, realm);
    applyPlacement(*data, realm);
    return data;
}

int lastOpenEpisode(std::string_view realm) {
    if (realm != Realms::REGULAR) {
        return 1;
    }
    const int reached = WinProgress::getEpisodeIdByLevelId(LevelProgress::getLastAvailableLevelId(realm));
    return std::min(reached, Main::userModel()->episode());
}

/// A level that names no episode of the realm joins the level before it.
void distributeLevels(const std::vector<Ref<EpisodeData>>& episodes, std::string_view realm) {
    const int lastEpisode = LevelProgress::getEpisodesCountForRealm();
    EpisodeData* episode = episodes.back();
    for (const auto& level : LevelSets::getLevelsDataList(realm)) {
        if (level->episode() > lastEpisode) {
            continue;
        }
        if (level->episode() >= 1 && level->episode() <= std::ssize(episodes)) {
            episode = episodes[level->episode() - 1];
        }
        const auto data = episode->levelsData.emplace_back(buildLevelData(*level, realm));
        data->levelCondition = LevelProgress::sortConditions(*level);
        data->helperIndex = level->gameHelperConditions()["id"].valueOr(LevelData::NO_HELPER).toInt();
    }
}

} // namespace

std::vector<Ref<EpisodeData>> MapRecords::getEpisodes(std::string_view realm) {
    return getEpisodesForRealm(realm);
}

std::vector<Ref<EpisodeData>> MapRecords::getEpisodesForRealm(std::string_view realm) {
    std::vector<Ref<EpisodeData>> episodes;
    const int lastOpen = lastOpenEpisode(realm);
    for (int id = 1; id <= LevelProgress::getEpisodesCountForRealm(realm); ++id) {
        const auto episode = episodes.emplace_back(make<EpisodeData>());
        episode->episodeId = id;
        episode->isOpen = id <= lastOpen;
    }
    if (!episodes.empty()) {
        distributeLevels(episodes, realm);
    }
    for (const auto& episode : episodes) {
        if (episode->isOpen) {
            episode->nodesData = getNodesDataForEpisode(episode->episodeId, realm, episode);
        }
    }
    return episodes;
}

Ref<EpisodeData> MapRecords::getEpisodeByLevel(int levelId) {
    const auto episodes = getEpisodes();
    std::ptrdiff_t levelsSoFar = 0;
    for (const auto& episode : episodes) {
        levelsSoFar += std::ssize(episode->levelsData);
        if (levelsSoFar >= levelId) {
            return episode;
        }
    }
    return episodes.empty() ? nullptr : episodes.back();
}

int MapRecords::getLastCompleteEpisodeId() {
    int last = -1;
    for (const auto& episode : getEpisodes(GVars::realm())) {
        if (std::ranges::all_of(episode->levelsData, [](const auto& level) { return level->stars > 0; })) {
            last = episode->episodeId;
        }
    }
    return last;
}

Ref<LevelData> MapRecords::getLevelData(int levelId, std::string_view realm) {
    const int lastEpisode = LevelProgress::getEpisodesCountForRealm(realm);
    for (const auto& level : LevelSets::getLevelsDataList(realm)) {
        if (level->id() == levelId && (realm != Realms::REGULAR || level->episode() <= lastEpisode)) {
            return buildLevelData(*level, realm);
        }
    }
    return nullptr;
}

} // namespace skyrowan
