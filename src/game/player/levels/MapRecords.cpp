#include "game/player/levels/MapRecords.h"

#include "engine/core/ObjectIds.h"
#include "foundation/config/BaseConfig.h"
#include "foundation/config/Config.h"
#include "game/player/AppUserModel.h"
#include "game/player/HistoryManager.h"
#include "game/player/LevelsComplexityGroupsManager.h"
#include "game/player/UnlockLevelsController.h"
#include "game/player/levels/LevelProgress.h"
#include "game/player/levels/LevelSets.h"
#include "game/player/levels/WinProgress.h"
#include "game/records/levels/LevelInfo.h"
#include "game/records/levels/TaskConditionModel.h"
#include "game/records/map/EpisodeData.h"
#include "game/records/save/HistoryItemContract.h"
#include "game/session/Context.h"
#include "game/shell/Main.h"
#include "game/shell/views/records/AnimationUIProperties.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <memory>
#include <numeric>
#include <optional>
#include <unordered_map>
#include <utility>

namespace skyrowan {
namespace {

/// What the map's records of a realm's levels read of the configurations and of the history, read once for all of them.
struct Placing {
    explicit Placing(std::string_view realm)
        : realm(realm), places(Config::getPositionConfig("Levels" + Realms::getRealmAlias(realm))),
          easingDisabled(Config::getGameSettingsConfig("bossEasingForceDisable").toBool()) {}

    /// For the record of one level only, whose entry is found without a table of the whole history.
    Placing(std::string_view realm, int levelId)
        : realm(realm), places(Config::getPositionConfig("Levels" + Realms::getRealmAlias(realm))),
          easingDisabled(Config::getGameSettingsConfig("bossEasingForceDisable").toBool()), history() {
        if (const auto entry = HistoryItemContract::find(HistoryManager::getHistoryByRealm(realm), levelId)) {
            history.emplace(levelId, entry);
        }
    }

    std::string_view realm;
    Value places;
    bool easingDisabled;
    /// Looked up once a level, so found at once rather than by a walk through all the levels passed.
    std::unordered_map<int, Ref<HistoryItemContract>> history =
        HistoryItemContract::byLevel(HistoryManager::getHistoryByRealm(realm));
};

void applyUserHistory(LevelData& data, const Placing& placing) {
    const auto found = placing.history.find(data.id);
    if (found == placing.history.end()) {
        return;
    }
    const HistoryItemContract& entry = *found->second;
    const int lock = UnlockLevelsController::nextLockedLevelId();
    data.isInHistory = data.id <= lock;
    data.stars = entry.stars();
    data.userScores = toInt32(entry.scores());
    data.isCurrentLevel = lock > data.id ? entry.stars() == 0 : data.id == lock;
}

/// A map's member where it lies, or absent: a copy would write the count of a value that a copy of the process shares
/// with its parent, a fault and a copied page for each of a thousand places.
const Value& memberOf(const Value& map, std::string_view key) {
    static const Value ABSENT;
    const Value* member = map.members().find(key);
    return member ? *member : ABSENT;
}

void applyPlacement(LevelData& data, const Placing& placing) {
    // The key "id" and the level's number, made without a formatting of its own for each of a thousand levels.
    char key[16] = {'i', 'd'};
    const char* const end = std::to_chars(key + 2, std::end(key), data.id).ptr;
    const Value& place = memberOf(placing.places, std::string_view(key, static_cast<std::size_t>(end - key)));
    if (place.isNull()) {
        data.position.reset();
        return;
    }
    data.position = Point{memberOf(place, "x").toNumber(), memberOf(place, "y").toNumber()};
    data.layerName = memberOf(place, "layerName").toString();
    if (const Value& binding = memberOf(place, "bindProperties");
        memberOf(binding, "animationName") && memberOf(binding, "boneName")) {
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

/// The ids that the objects made by the work take.
template <class Work>
ObjectId idsTakenBy(Work work) {
    const ObjectId before = ObjectIds::last();
    work();
    return ObjectIds::last() - before;
}

/// The ids that a record's reading of its easing offers, before its place, and of its goals, after its place, takes.
struct IdsTaken {
    ObjectId beforePlace = 0;
    ObjectId afterPlace = 0;
};

Ref<LevelData> buildLevelData(const LevelInfo& level, const Placing& placing, IdsTaken* ids = nullptr) {
    const auto data = make<LevelData>();
    data->id = level.id();
    data->scores = level.scores();
    data->type = level.type();
    const ObjectId easing = idsTakenBy([&] { data->easingData = getLevelEasingData(level, placing); });
    if (ids) {
        ids->beforePlace = easing;
    }
    applyUserHistory(*data, placing);
    applyPlacement(*data, placing);
    return data;
}

/// What a level's map record reads of the level's own object, which a win does not change. Its place is read anew,
/// since the layout console moves the markers of the configuration that it is read from.
struct LevelFacts {
    /// What the facts were read from: the object whose record was not bound, told by its identity, or the record.
    const ValueMap* object = nullptr;
    /// The object itself, unless the level sets hold it for good: what is held cannot be freed, so another object
    /// cannot come to stand where it stood. Holding an object writes its count, and an object that a copy of the
    /// process shares with its parent then costs the copy the page that it lies on.
    Value held;
    Ref<LevelInfo> record;
    int id = 0;
    int type = 0;
    std::vector<int> scores;
    /// Which the records point to, under their build's count (`GoalsGeneration`).
    std::shared_ptr<const LevelConditionList::List> goals;
    int helperIndex = LevelData::NO_HELPER;
    std::vector<LevelEasingData> easingData;
    /// What reading these took of the objects' ids, which a build that reads them no more takes all the same.
    IdsTaken ids;

    LevelFacts(const LevelEntry& level, const LevelData& data, std::shared_ptr<const LevelConditionList::List> goals,
               IdsTaken ids)
        : object(identityOf(level.unboundObject())), held(heldUnlessKept(level.unboundObject())),
          record(object ? nullptr : level.record()), id(data.id), type(data.type), scores(data.scores),
          goals(std::move(goals)), helperIndex(data.helperIndex), easingData(data.easingData), ids(ids) {}

    static const ValueMap* identityOf(const Value& unbound) { return unbound.isMap() ? &unbound.members() : nullptr; }

    static Value heldUnlessKept(const Value& unbound) {
        return unbound.isMap() && !LevelSets::holdsForGood(unbound) ? unbound : Value();
    }

    /// Compared by identity; an entry whose record is bound is not bound by asking.
    bool isOf(const LevelEntry& level) const {
        const ValueMap* unbound = identityOf(level.unboundObject());
        return unbound ? object == unbound : !object && record && record == level.record();
    }

    Ref<LevelData> levelData(LevelConditionList levelGoals) const {
        const auto data = make<LevelData>();
        data->id = id;
        data->type = type;
        data->scores = scores;
        data->levelCondition = std::move(levelGoals);
        data->helperIndex = helperIndex;
        data->easingData = easingData;
        return data;
    }
};

/// The goals that the records built from some build on may show. Every record of a build holds its build's generation,
/// one count for all of them, rather than a count of its own on each of its goals. The goals of a level that a later
/// build replaces or drops retire into the generation of that build's start, and a generation holds the next one:
/// the goals live until no record built before them retired holds its generation, as when each record held its own.
struct GoalsGeneration {
    std::vector<std::shared_ptr<const LevelConditionList::List>> retired;
    std::shared_ptr<const GoalsGeneration> next;
};

/// What the last build of a realm's records read of each level's object, in the order of its set, under one setting
/// of the bosses' easing: a win changes only the progress, and the records of a thousand levels were read anew from
/// their objects, also when the set was stored again from the same objects. A level that the set replaced is read
/// anew.
struct KeptLevels {
    bool easingDisabled = false;
    std::vector<LevelFacts> levels;
    std::shared_ptr<GoalsGeneration> generation = std::make_shared<GoalsGeneration>();

    LevelConditionList goalsOf(const std::shared_ptr<const LevelConditionList::List>& goals) const {
        return goals ? LevelConditionList(generation, *goals) : LevelConditionList();
    }

    /// Before any record of a build holds its generation: the facts at these places are replaced or dropped.
    void retire(const std::vector<std::size_t>& places) {
        if (places.empty()) {
            return;
        }
        for (const std::size_t place : places) {
            if (auto& goals = levels[place].goals) {
                generation->retired.push_back(std::move(goals));
            }
        }
        auto next = std::make_shared<GoalsGeneration>();
        generation->next = next;
        generation = std::move(next);
    }
};

/// The levels that the game in play keeps, by realm.
struct KeptRealms {
    std::map<std::string, KeptLevels, std::less<>> byRealm;
};

KeptLevels& keptLevelsOf(std::string_view realm) {
    auto& kept = context().one<KeptRealms>().byRealm;
    auto found = kept.find(realm);
    if (found == kept.end()) {
        found = kept.emplace(std::string(realm), KeptLevels{}).first;
    }
    return found->second;
}

int lastOpenEpisode(std::string_view realm) {
    if (realm != Realms::REGULAR) {
        return 1;
    }
    const int reached = WinProgress::getEpisodeIdByLevelId(LevelProgress::getLastAvailableLevelId(realm));
    return std::min(reached, Main::userModel()->episode());
}

/// The members of a level's object that the map reads, found in one pass over the object.
struct MapMembers {
    const Value* scores = nullptr;
    const Value* type = nullptr;
    const Value* glassTurn = nullptr;
    const Value* collectMode = nullptr;
    const Value* lockers = nullptr;
    const Value* lockersExt = nullptr;
    const Value* helper = nullptr;
    const Value* dropItems = nullptr;
    const Value* ingredients = nullptr;
};

/// The members that the map reads, when each is absent or of the shape that its record binds it to and none is
/// given under its long key too, so that reading them from the object gives what the record would hold.
std::optional<MapMembers> findMapMembers(const Value& object) {
    if (!object.isMap()) {
        return std::nullopt;
    }
    MapMembers found;
    const std::pair<std::string_view, const Value**> shaped[] = {
        {"s", &found.scores},       {"i", &found.dropItems}, {"ingradients", &found.ingredients},
        {"cM", &found.collectMode}, {"lC", &found.lockers},  {"lE", &found.lockersExt},
        {"h", &found.helper},
    };
    for (const auto& [name, member] : object.members()) {
        // Compared as views, whose lengths differ for nearly every pair, rather than character by character.
        const std::string_view key = name;
        if (key == "T" || key == "g") {
            (key == "T" ? found.type : found.glassTurn) = &member;
            continue;
        }
        if (key == "type" || key == "scores" || key == "collectModeConditions" || key == "lockerConditions" ||
            key == "lockerConditionsExt" || key == "glassTurn") {
            return std::nullopt;
        }
        for (std::size_t index = 0; index < std::size(shaped); ++index) {
            if (key == shaped[index].first) {
                const auto shape = index < 3 ? Value::Type::List : Value::Type::Map;
                if (member.type() != shape) {
                    return std::nullopt;
                }
                *shaped[index].second = &member;
                break;
            }
        }
    }
    return found;
}

const Value& orAbsent(const Value* member) {
    static const Value ABSENT;
    return member ? *member : ABSENT;
}

/// A list member as its record holds it: a list of its own, since the ingredients are normalised in place.
Value ownList(const Value* member) {
    return member ? Value(member->items()) : Value();
}

/// The map's record of a level whose record is not bound yet, read from its object as the record would bind the
/// members that the map reads, so that a map of a thousand levels binds none; none when the record must be bound.
Ref<LevelData> readLevelData(const LevelEntry& level, const Placing& placing, IdsTaken& ids,
                             std::shared_ptr<const LevelConditionList::List>& goals) {
    const std::optional<MapMembers> members =
        placing.easingDisabled ? findMapMembers(level.unboundObject()) : std::nullopt;
    if (!members) {
        return nullptr;
    }
    const auto data = make<LevelData>();
    data->id = level.id();
    for (const Value& score : orAbsent(members->scores).items()) {
        data->scores.push_back(score.to<int>());
    }
    data->type = orAbsent(members->type).to<int>();
    applyUserHistory(*data, placing);
    applyPlacement(*data, placing);
    ids.afterPlace = idsTakenBy([&] {
        const Value ingredients =
            LevelInfo::convertIngradients(ownList(members->dropItems).valueOr(ownList(members->ingredients)));
        goals = std::make_shared<const LevelConditionList::List>(
            LevelProgress::sortConditions(orAbsent(members->collectMode), ingredients, orAbsent(members->lockers),
                                          orAbsent(members->lockersExt), orAbsent(members->glassTurn).to<int>()));
        data->helperIndex = orAbsent(members->helper)["id"].valueOr(LevelData::NO_HELPER).toInt();
    });
    return data;
}

/// The places of the kept facts that a build replaces or drops, found as the build walks the set.
std::vector<std::size_t> placesLeft(const KeptLevels& kept, std::string_view realm, int lastEpisode) {
    std::vector<std::size_t> left;
    std::size_t index = 0;
    for (const auto& level : LevelSets::getLevelsDataList(realm)) {
        if (level.episode() > lastEpisode) {
            continue;
        }
        if (index < kept.levels.size() && !kept.levels[index].isOf(level)) {
            left.push_back(index);
        }
        ++index;
    }
    for (; index < kept.levels.size(); ++index) {
        left.push_back(index);
    }
    return left;
}

/// A level that names no episode of the realm joins the level before it.
void distributeLevels(const std::vector<Ref<EpisodeData>>& episodes, std::string_view realm) {
    const int lastEpisode = LevelProgress::getEpisodesCountForRealm();
    EpisodeData* episode = episodes.back();
    const Placing placing(realm);
    KeptLevels& kept = keptLevelsOf(realm);
    if (kept.easingDisabled != placing.easingDisabled) {
        std::vector<std::size_t> all(kept.levels.size());
        std::iota(all.begin(), all.end(), std::size_t{0});
        kept.retire(all);
        kept.levels.clear();
        kept.easingDisabled = placing.easingDisabled;
    }
    kept.retire(placesLeft(kept, realm, lastEpisode));
    // Facts that match stay where they are, so that a build that reads no level anew writes nothing into them; a
    // level that does not match its place's facts is read anew into that place.
    std::size_t index = 0;
    for (const auto& level : LevelSets::getLevelsDataList(realm)) {
        if (level.episode() > lastEpisode) {
            continue;
        }
        if (level.episode() >= 1 && level.episode() <= std::ssize(episodes)) {
            episode = episodes[level.episode() - 1];
        }
        if (index < kept.levels.size() && kept.levels[index].isOf(level)) {
            const LevelFacts& facts = kept.levels[index++];
            const auto data = episode->levelsData.emplace_back(facts.levelData(kept.goalsOf(facts.goals)));
            ObjectIds::pass(facts.ids.beforePlace);
            applyUserHistory(*data, placing);
            applyPlacement(*data, placing);
            ObjectIds::pass(facts.ids.afterPlace);
            continue;
        }
        IdsTaken ids;
        std::shared_ptr<const LevelConditionList::List> goals;
        Ref<LevelData> data = readLevelData(level, placing, ids, goals);
        if (!data) {
            const LevelInfo& record = *level;
            data = buildLevelData(record, placing, &ids);
            ids.afterPlace = idsTakenBy([&] {
                goals = std::make_shared<const LevelConditionList::List>(LevelProgress::sortConditions(record));
                data->helperIndex = record.gameHelperConditions()["id"].valueOr(LevelData::NO_HELPER).toInt();
            });
        }
        data->levelCondition = kept.goalsOf(goals);
        episode->levelsData.push_back(data);
        if (index < kept.levels.size()) {
            kept.levels[index] = LevelFacts(level, *data, std::move(goals), ids);
        } else {
            kept.levels.emplace_back(level, *data, std::move(goals), ids);
        }
        ++index;
    }
    if (index < kept.levels.size()) {
        kept.levels.erase(kept.levels.begin() + static_cast<std::ptrdiff_t>(index), kept.levels.end());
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

MapRecordsKey MapRecords::progressKey(std::string_view realm) {
    MapRecordsKey key{
        .realm = std::string(realm),
        .group = LevelsComplexityGroupsManager::currentComplexityGroup(),
        .configs = BaseConfig::revision(),
        .sets = LevelSets::revision(),
        .lastOpenEpisode = lastOpenEpisode(realm),
        .episodes = LevelProgress::getEpisodesCountForRealm(realm),
        .lock = UnlockLevelsController::nextLockedLevelId(),
    };
    if (const History history = HistoryManager::getHistoryByRealm(realm)) {
        key.history.reserve(history->size());
        for (const auto& entry : *history) {
            key.history.push_back(entry ? std::array<double, 3>{static_cast<double>(entry->level()), entry->scores(),
                                                                static_cast<double>(entry->stars())}
                                        : std::array<double, 3>{});
        }
    }
    return key;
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
    for (const auto& episode : getEpisodes(context().flags().realm)) {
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
            return buildLevelData(*level, Placing(realm, levelId));
        }
    }
    return nullptr;
}

} // namespace skyrowan
