#include "game/player/levels/LevelEntry.h"

#include "game/records/levels/LevelInfo.h"

#include <optional>
#include <string_view>
#include <tuple>
#include <utility>

namespace skyrowan {

struct LevelEntry::Binding {
    /// The object whose record is still to be bound; absent once it is.
    Value object;
    Ref<LevelInfo> record;
};

namespace {

const Value NONE;

/// The id and the episode (0 when there is none) when they can be read as the record would bind them: numbers under
/// their short keys, or no episode, and neither given under its long key too. Found in one pass over the members: a
/// set holds a thousand levels, each of a few dozen members.
std::optional<std::pair<int, int>> plainKeys(const Value& object) {
    if (!object.isMap()) {
        return std::nullopt;
    }
    const Value* id = nullptr;
    const Value* episode = nullptr;
    for (const auto& [name, member] : object.members()) {
        const std::string_view key = name;
        if (key == "id") {
            id = id ? id : &member;
        } else if (key == "e") {
            episode = episode ? episode : &member;
        } else if (key == "idLevel" || key == "episode") {
            return std::nullopt;
        }
    }
    if (!id || !id->isNumber() || (episode && !episode->isNumber())) {
        return std::nullopt;
    }
    return std::pair{id->to<int>(), episode ? episode->to<int>() : 0};
}

} // namespace

LevelEntry::LevelEntry(Ref<LevelInfo> record)
    : _id(record ? record->id() : 0), _episode(record ? record->episode() : 0),
      _binding(std::make_shared<Binding>(Binding{{}, std::move(record)})) {}

bool LevelEntry::bindsLater(const Value& object) {
    return !object.toObject<LevelInfo>() && plainKeys(object);
}

LevelEntry::LevelEntry(const Value& object) {
    const auto keys = object.toObject<LevelInfo>() ? std::nullopt : plainKeys(object);
    if (!keys) {
        *this = LevelEntry(LevelInfo::getLevelInfoByObject(object));
        return;
    }
    std::tie(_id, _episode) = *keys;
    _binding = std::make_shared<Binding>(Binding{object, nullptr});
}

const Ref<LevelInfo>& LevelEntry::record() const {
    if (!_binding->record && !_binding->object.isAbsent()) {
        _binding->record = LevelInfo::getLevelInfoByObject(_binding->object);
        _binding->object = {};
    }
    return _binding->record;
}

const Value& LevelEntry::unboundObject() const {
    return _binding->record ? NONE : _binding->object;
}

LevelInfo* LevelEntry::operator->() const {
    return record().operator->();
}

// Entries of other ids are told apart without binding their records.
bool LevelEntry::operator==(const LevelEntry& other) const {
    return _id == other._id && record() == other.record();
}

bool LevelEntry::operator==(const Ref<LevelInfo>& other) const {
    return other ? _id == other->id() && record() == other : !record();
}

} // namespace skyrowan
