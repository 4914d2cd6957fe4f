#include "game/player/save/SavedStats.h"

#include "engine/core/Json.h"
#include "foundation/Log.h"
#include "foundation/records/SerializableObject.h"
#include "game/player/PlayerStatData.h"
#include "game/player/USStatsData.h"
#include "game/shell/storage/LocalStorage.h"

#include <map>
#include <optional>
#include <set>
#include <vector>

namespace skyrowan {

namespace {

constexpr auto PLAYER_STATS_KEY = "playerStat";

} // namespace

/// The JSON text of each member of the stored player's stats, and of each entry of a member that is a map, as the
/// last commit wrote them: the record grows by a level's skill entry at every level played, and a commit writes
/// again only what a writer marked as changed since, which comes out as the text of the whole record would.
class SavedStats::Texts {
public:
    void changed(std::string_view member) {
        if (const auto found = _members.find(member); found != _members.end()) {
            _members.erase(found);
        }
    }
    void changed(std::string_view member, std::string_view entry) {
        if (const auto found = _members.find(member); found != _members.end()) {
            found->second.changedEntries.emplace(entry);
            found->second.isStale = true;
        }
    }

    /// None where the record cannot be written, which the store then tries itself and tells why.
    std::optional<std::string> write(const Value& record) {
        if (!(record == _record)) {
            // A record made anew, as a whole write or a read makes it, or one set under the key some other way.
            _record = record;
            _members.clear();
        }
        try {
            std::string text;
            text.reserve(_length);
            text += '{';
            for (const auto& [key, member] : record.members()) {
                if (isWritten(member)) {
                    separate(text);
                    text += memberPiece(key, member);
                }
            }
            text += '}';
            _length = text.size();
            return text;
        } catch (const std::exception&) {
            _members.clear();
            return std::nullopt;
        }
    }

private:
    /// A member's key, its colon and its text; where it is a map, each of its entries' pieces in its order.
    struct Member {
        std::string piece;
        bool isStale = true;
        std::vector<std::pair<std::string, std::string>> entries;
        std::set<std::string, std::less<>> changedEntries;
    };

    /// As the JSON writer leaves them out.
    static bool isWritten(const Value& member) { return !member.isAbsent() && !member.isCallback(); }
    static void separate(std::string& text) {
        if (text.back() != '{') {
            text += ',';
        }
    }
    static std::string keyed(const std::string& key) {
        std::string text = Json::write(Value(key));
        text += ':';
        return text;
    }

    const std::string& memberPiece(const std::string& key, const Value& member) {
        Member& kept = _members.try_emplace(key).first->second;
        if (kept.isStale) {
            std::string text = keyed(key);
            if (member.isMap()) {
                appendMap(kept, member, text);
            } else {
                text += Json::write(member);
            }
            kept.piece = std::move(text);
            kept.isStale = false;
        }
        return kept.piece;
    }

    /// An entry's piece is taken again where it stands where it stood and was not marked.
    static void appendMap(Member& kept, const Value& map, std::string& text) {
        std::vector<std::pair<std::string, std::string>> entries;
        entries.reserve(map.members().size());
        text.reserve(kept.piece.size() + 2);
        text += '{';
        for (const auto& [name, entry] : map.members()) {
            if (!isWritten(entry)) {
                continue;
            }
            const std::size_t at = entries.size();
            if (at < kept.entries.size() && kept.entries[at].first == name &&
                (kept.changedEntries.empty() || !kept.changedEntries.contains(name))) {
                entries.push_back(std::move(kept.entries[at]));
            } else {
                entries.emplace_back(name, keyed(name) + Json::write(entry));
            }
            separate(text);
            text += entries.back().second;
        }
        text += '}';
        kept.entries = std::move(entries);
        kept.changedEntries.clear();
    }

    Value _record;
    std::map<std::string, Member, std::less<>> _members;
    /// The record's text as last written, to make room for the next one at once.
    std::size_t _length = 0;
};

SavedStats::SavedStats() : _texts(std::make_shared<Texts>()) {}

void SavedStats::storeStats(const Value& record) {
    LocalStorage::saveReplacedObject(PLAYER_STATS_KEY, record,
                                     [texts = _texts, record] { return texts->write(record); });
}

Ref<PlayerStatData> SavedStats::getPlayerStatsData() {
    return LocalStorage::getOrCreateRecord<PlayerStatData>(PLAYER_STATS_KEY);
}

Ref<PlayerStatData> SavedStats::getPlayerStatsData(std::initializer_list<std::string_view> members) {
    const Value stored = LocalStorage::getObjectToReplace(PLAYER_STATS_KEY);
    if (!stored.isMap()) {
        return getPlayerStatsData();
    }
    const Value picked = Value::map();
    for (const std::string_view member : members) {
        if (const Value& value = stored[member]; !value.isAbsent()) {
            picked.set(std::string(member), value.deepCopy());
        }
    }
    return make<PlayerStatData>(picked);
}

void SavedStats::savePlayerStatsData(const PlayerStatData* data) {
    Value record;
    try {
        record = SerializableObject::copyObject(Value(data));
    } catch (const std::exception& error) {
        Log::error(fmt::format("SavedStats | savePlayerStatsData | {}", error.what()));
        return;
    }
    storeStats(record);
}

void SavedStats::changePlayerStats(std::initializer_list<std::string_view> members,
                                   const std::function<void(PlayerStatData&)>& change) {
    const Value stored = LocalStorage::getObjectToReplace(PLAYER_STATS_KEY);
    if (!stored.isMap()) {
        const auto stats = getPlayerStatsData();
        change(*stats);
        savePlayerStatsData(stats);
        return;
    }
    const auto stats = getPlayerStatsData(members);
    change(*stats);
    const Value encoded = SerializableObject::copyObject(Value(stats));
    for (const std::string_view member : members) {
        if (const Value& value = encoded[member]; value.isAbsent()) {
            stored.erase(member);
        } else {
            stored.set(std::string(member), value);
        }
        _texts->changed(member);
    }
    storeStats(stored);
}

void SavedStats::changeLevelSkill(const std::string& key, const std::function<bool(USStatsData&)>& change) {
    const Value stored = LocalStorage::getObjectToReplace(PLAYER_STATS_KEY);
    Value skills = stored.isMap() ? stored["skillData"] : Value();
    if (!skills.isMap()) {
        const auto stats = getPlayerStatsData();
        Ref<USStatsData>& level = stats->skillData[key];
        if (!level) {
            level = make<USStatsData>();
        }
        if (change(*level)) {
            savePlayerStatsData(stats);
        }
        return;
    }
    const Value& entry = skills[key];
    const auto level = entry.isMap() ? make<USStatsData>(entry.deepCopy()) : make<USStatsData>();
    if (change(*level)) {
        skills.set(key, SerializableObject::copyObject(Value(level)));
        _texts->changed("skillData", key);
        storeStats(stored);
    }
}

} // namespace skyrowan
