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

/// What the map's records of a realm's levels read of the configurations, read once for all of them.
struct Placing {
    explicit Placing(std::string_view realm)
        : realm(realm), places(Config::getPositionConfig("Levels" + Realms::getRealmAlias(realm))),
          easingDisabled(Config::getGameSettingsConfig("bossEasingForceDisable").toBool()) {}

    std::string_view realm;
    Value places;
    bool easingDisabled;
};

void applyPlacement(LevelData& data, const Placing& placing) {
    const Value place = placing.places[fmt::format("id{}", data.id)];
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

std::vector<LevelEasingData> getLevelEasingData(const LevelInfo& level, const Placing& placing) {
    std::vector<LevelEasingData> offers;
    if (placing.easingDisabled) {
        return offers;
    }
    for (const auto& [cost, offer] : level.levelEasingData().members()) {
        if (offer.isNumber() || offer.isMap()) {
            offers.push_back(readEasing(Value(cost).toInt(), offer));
        }
    }
    return offers;
}

Ref<LevelData> buildLevelData(const LevelInfo& level, const Placing& placing) {
    const auto data = make<LevelData>();
    data->id = level.id();
    data->scores = level.scores();
    data->type = level.type();
    data->easingData = getLevelEasingData(level, placing);
    applyUserHistory(*data, placing.realm);
    applyPlacement(*data, placing);
    return data;
}

int lastOpenEpisode(std::string_view realm) {
    if (realm != Realms::REGULAR) {
        return 1;
    }
    const int reached = WinProgress::getEpisodeIdByLevelId(LevelProgress::getLastAvailableLevelId(realm));
    return std::min(reached, Main::userModel()->episode());
}

/// The long keys of the members that the map reads, under which a record would also look for them.
constexpr std::string_view LONG_KEYS[] = {
    "type", "scores", "collectModeConditions", "lockerConditions", "lockerConditionsExt", "glassTurn"};
constexpr std::string_view MAP_KEYS[] = {"cM", "lC", "lE", "h"};
constexpr std::string_view LIST_KEYS[] = {"s", "i", "ingradients"};

/// Whether the members that the map reads are each absent or of the shape that its record binds them to, so that
/// reading them from the object gives what the record would hold.
bool hasPlainMembers(const Value& object) {
    const auto isAbsentOr = [&](std::string_view key, Value::Type type) {
        const Value* member = object.members().find(key);
        return !member || member->type() == type;
    };
    return object.isMap() && std::ranges::none_of(LONG_KEYS, [&](auto key) { return object.has(key); }) &&
           std::ranges::all_of(MAP_KEYS, [&](auto key) { return isAbsentOr(key, Value::Type::Map); }) &&
           std::ranges::all_of(LIST_KEYS, [&](auto key) { return isAbsentOr(key, Value::Type::List); });
}

/// A list member as its record holds it: a list of its own, since the ingredients are normalised in place.
Value ownList(const Value& object, std::string_view key) {
    const Value* member = object.members().find(key);
    return member ? Value(member->items()) : Value();
}

/// The map's record of a level whose record is not bound yet, read from its object as the record would bind the
/// members that the map reads, so that a map of a thousand levels binds none; none when the record must be bound.
Ref<LevelData> readLevelData(const LevelEntry& level, const Placing& placing) {
    const Value& object = level.unboundObject();
    if (!placing.easingDisabled || !hasPlainMembers(object)) {
        return nullptr;
    }
    const auto data = make<LevelData>();
    data->id = level.id();
    for (const Value& score : object["s"].items()) {
        data->scores.push_back(score.to<int>());
    }
    data->type = object["T"].to<int>();
    applyUserHistory(*data, placing.realm);
    applyPlacement(*data, placing);
    const Value ingredients =
        LevelInfo::convertIngradients(ownList(object, "i").valueOr(ownList(object, "ingradients")));
    data->levelCondition =
        LevelProgress::sortConditions(object["cM"], ingredients, object["lC"], object["lE"], object["g"].to<int>());
    data->helperIndex = object["h"]["id"].valueOr(LevelData::NO_HELPER).toInt();
    return data;
}

/// A level that names no episode of the realm joins the level before it.
void distributeLevels(const std::vector<Ref<EpisodeData>>& episodes, std::string_view realm) {
    const int lastEpisode = LevelProgress::getEpisodesCountForRealm();
    EpisodeData* episode = episodes.back();
    const Placing placing(realm);
    for (const auto& level : LevelSets::getLevelsDataList(realm)) {
        if (level.episode() > lastEpisode) {
            continue;
        }
        if (level.episode() >= 1 && level.episode() <= std::ssize(episodes)) {
            episode = episodes[level.episode() - 1];
        }
        if (const auto read = readLevelData(level, placing)) {
            episode->levelsData.push_back(read);
            continue;
        }
        const auto data = episode->levelsData.emplace_back(buildLevelData(*level, placing));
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
        if (level.id() == levelId && (realm != Realms::REGULAR || level.episode() <= lastEpisode)) {
            return buildLevelData(*level, Placing(realm));
        }
    }
    return nullptr;
}

} // namespace skyrowan
