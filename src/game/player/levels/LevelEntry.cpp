#include "game/player/levels/LevelEntry.h"

#include "game/field/model/LevelInfo.h"

namespace skyrowan {

struct LevelEntry::Binding {
    /// The object whose record is still to be bound; absent once it is.
    Value object;
    Ref<LevelInfo> record;
};

namespace {

const Value NONE;

/// Whether the id and the episode can be read as the record would bind them: numbers under their short keys, or no
/// episode, and neither given under its long key too.
bool hasPlainKeys(const Value& object) {
    return object.isMap() && object["id"].isNumber() && (object["e"].isNumber() || !object.has("e")) &&
           !object.has("idLevel") && !object.has("episode");
}

} // namespace

LevelEntry::LevelEntry(Ref<LevelInfo> record)
    : _id(record ? record->id() : 0), _episode(record ? record->episode() : 0),
      _binding(std::make_shared<Binding>(Binding{{}, std::move(record)})) {}

bool LevelEntry::bindsLater(const Value& object) {
    return !object.toObject<LevelInfo>() && hasPlainKeys(object);
}

LevelEntry::LevelEntry(const Value& object) {
    if (!bindsLater(object)) {
        *this = LevelEntry(LevelInfo::getLevelInfoByObject(object));
        return;
    }
    _id = object["id"].to<int>();
    _episode = object["e"].isNumber() ? object["e"].to<int>() : 0;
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
