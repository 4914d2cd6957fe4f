#include "foundation/records/SerializableObject.h"

#include "engine/core/Error.h"
#include "engine/core/Json.h"
#include "engine/core/PerThread.h"
#include "foundation/Log.h"
#include "foundation/records/MemberRules.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <typeinfo>
#include <unordered_map>

namespace skyrowan {
namespace {

/// The members of a record that a copy holds.
std::vector<ValueMap::Member> copyableMembers(SerializableObject& record) {
    std::vector<ValueMap::Member> entries;
    const RecordType::List members = record.recordType().getProperties();
    entries.reserve(members->size());
    for (const RecordMember& member : *members) {
        if (member.read && member.bind) {
            entries.emplace_back(member.name, member.read(record, member));
        }
    }
    return entries;
}

Value listOfMaps(const Value& value) {
    const Value maps = Value::list();
    for (const auto& [key, element] : detail::entriesOf(value)) {
        maps.push(SerializableObject::objectToDictionary(element));
    }
    return maps;
}

/// The positions of a record type's members by name, kept for each list of members while it lasts.
class MemberIndex {
public:
    const std::unordered_multimap<std::string_view, std::size_t>& of(const RecordType::List& members) {
        Entry& entry = _entries[members.get()];
        if (entry.list.owner_before(members) || members.owner_before(entry.list) || entry.list.expired()) {
            entry.list = members;
            entry.positions.clear();
            for (std::size_t index = 0; index < members->size(); ++index) {
                entry.positions.emplace((*members)[index].name, index);
            }
        }
        return entry.positions;
    }

private:
    struct Entry {
        std::weak_ptr<const std::vector<RecordMember>> list;
        std::unordered_multimap<std::string_view, std::size_t> positions;
    };
    std::unordered_map<const void*, Entry> _entries;
};

/// The positions of the members that the map holds, in order.
std::vector<std::size_t> presentMembers(const RecordType::List& members, const ValueMap& map) {
    // Records are bound on more than one thread.
    thread_local MemberIndex* index = nullptr;
    if (!index) {
        index = &perThread<MemberIndex>();
    }
    const auto& positions = index->of(members);
    std::vector<std::size_t> present;
    present.reserve(map.size());
    for (const auto& [key, value] : map) {
        for (auto [found, last] = positions.equal_range(key); found != last; ++found) {
            present.push_back(found->second);
        }
    }
    std::ranges::sort(present);
    return present;
}

} // namespace

std::vector<ValueMap::Member> detail::entriesOf(const Value& value) {
    if (auto* record = value.toObject<SerializableObject>()) {
        return copyableMembers(*record);
    }
    std::vector<ValueMap::Member> entries(value.members().begin(), value.members().end());
    entries.reserve(value.size());
    for (const Value& item : value.items()) {
        entries.emplace_back(std::to_string(entries.size()), item);
    }
    return entries;
}

void SerializableObject::construct(const Value& object, bool validate) {
    if (object.isNull()) {
        _isValid = validate;
        return;
    }
    fromObject(object, validate);
}

RecordType& SerializableObject::staticType() {
    static RecordType type(nullptr, nullptr);
    return type;
}

void SerializableObject::fromObject(const Value& object, bool validate) {
    _isValid = true;
    if (object.isNull()) {
        _isValid = !validate;
        return;
    }
    const Value source = membersToRead(object);
    const ValueMap& map = source.members();
    if (map.empty()) {
        // Nothing to bind, as for the defaults of a record made from an empty map: only a check learns of the members
        // that are missing.
        if (validate && !recordType().getProperties()->empty()) {
            _isValid = false;
        }
        return;
    }
    const RecordType::List members = recordType().getProperties();
    // Data that holds few of a record's many members is walked instead, so that the members that it lacks are not
    // each looked for in it; the members are still bound in their order, and from the map as it is at that moment.
    const bool walkData = map.size() * 3 < members->size();
    const std::vector<std::size_t> present = walkData ? presentMembers(members, map) : std::vector<std::size_t>();
    const std::size_t sizeBefore = map.size();
    auto next = present.begin();
    for (std::size_t index = 0; index < members->size(); ++index) {
        const RecordMember& member = (*members)[index];
        const bool mayBePresent = !walkData || map.size() != sizeBefore || (next != present.end() && *next == index);
        if (next != present.end() && *next == index) {
            ++next;
        }
        if (const Value* value = mayBePresent ? map.find(member.name) : nullptr) {
            // A copy, since a setter may change the map.
            processProperty(Value(*value), member, validate);
        } else if (validate) {
            _isValid = false;
        }
    }
}

Value SerializableObject::membersToRead(const Value& object) const {
    const auto* record = object.toObject<SerializableObject>();
    if (!record) {
        return object;
    }
    return typeid(*record) == typeid(*this) ? copyObject(object) : objectToDictionary(object);
}

void SerializableObject::processProperty(const Value& value, const RecordMember& member, bool validate) {
    if (!member.bind) {
        throw Error("Illegal write to read-only property {} on {}.", member.name, className().name());
    }
    const BindingSite site{*this, &member, member.name, validate};
    switch (member.shape) {
    case RecordMember::Shape::AsTyped:
        return member.bind(site, withinBounds(value, member));
    case RecordMember::Shape::List:
        return member.bind(site, parseArray(value, member.name, Value::Type::List));
    case RecordMember::Shape::Map:
        return member.bind(site, parseArray(value, member.name, Value::Type::Map));
    case RecordMember::Shape::ListOfMaps:
        return member.bind(site, listOfMaps(value));
    }
}

Value SerializableObject::withinBounds(const Value& value, const RecordMember& member) const {
    const double number = value.isNumber() ? value.toNumber() : 0;
    if (!value.isNumber() || std::isnan(number) || (number >= member.lowest && number <= member.highest)) {
        return value;
    }
    const double bound = std::clamp(number, member.lowest, member.highest);
    Log::warning(
        fmt::format("{}.{} of {} is out of its range and kept as {}", className().name(), member.name, number, bound));
    return bound;
}

Ref<SerializableObject> SerializableObject::parseSerializableObject(const RecordSource& source, Creator create) {
    if (source.value.isNull()) {
        return nullptr;
    }
    const Ref<SerializableObject> target = source.current ? Ref(source.current) : create();
    target->fromObject(source.value, source.validate);
    target->nameAfter(source.key);
    return target;
}

Value SerializableObject::parseArray(const Value& value, std::string_view, Value::Type type) {
    // Keyed data where a list is expected keeps its keys: readers index both alike.
    if (type == Value::Type::Map || !value.members().empty()) {
        return mergeObjects(Value::map(), value);
    }
    return value.items();
}

bool SerializableObject::hasMember(std::string_view name) const {
    return recordType().find(name) != nullptr;
}

Value SerializableObject::getMember(std::string_view name) const {
    const RecordMember* member = recordType().find(name);
    // Some getters fill their member on the first read.
    return member && member->read ? member->read(const_cast<SerializableObject&>(*this), *member) : Value();
}

void SerializableObject::setMember(std::string_view name, const Value& value) {
    const RecordMember* member = recordType().find(name);
    if (!member) {
        throw Error("Cannot create property {} on {}.", name, className().name());
    }
    processProperty(value, *member, false);
}

void SerializableObject::nameAfter(std::string_view key) {
    if (getMember("name") == Value("")) {
        setMember("name", key);
    }
}

Value SerializableObject::copyObject(const Value& value) {
    // Each copy is given its room at once: a save's copy grows hundreds of thousands of lists and maps, and growing
    // each step by step moved its members several times.
    if (value.isList()) {
        const Value copy = Value::list();
        copy.reserve(value.size());
        for (const Value& item : value.items()) {
            copy.push(copyObject(item));
        }
        return copy;
    }
    auto* record = value.isMap() ? nullptr : value.toObject<SerializableObject>();
    if (!value.isMap() && !record) {
        return value;
    }
    const Value copy = Value::map();
    if (!record) {
        copy.reserve(value.size());
        // Straight from the members: a copy of their list first would copy every key and value once more.
        for (const auto& [key, member] : value.members()) {
            copy.set(key, copyObject(member));
        }
        return copy;
    }
    // A record's members are copied as they are read: a list of them first would copy each name and value once more.
    const RecordType::List members = record->recordType().getProperties();
    copy.reserve(members->size());
    for (const RecordMember& member : *members) {
        if (member.read && member.bind) {
            copy.set(member.name, copyObject(member.read(*record, member)));
        }
    }
    return copy;
}

namespace {

/// Tells the records among the objects that a write meets: a save holds a thousand records of one class, and a cast
/// that checks the classes walks their names each time, so the class of the last object is remembered.
class RecordsMet {
public:
    RecordsMet() = default;
    /// For a write that starts at a record, whose class needs no cast.
    explicit RecordsMet(const SerializableObject& first) : _lastClass(&typeid(first)), _isLastARecord(true) {}

    SerializableObject* recordOf(Object& object) {
        if (const std::type_info* type = &typeid(object); type != _lastClass) {
            _lastClass = type;
            _isLastARecord = dynamic_cast<SerializableObject*>(&object) != nullptr;
        }
        return _isLastARecord ? static_cast<SerializableObject*>(&object) : nullptr;
    }

    /// A record is told as `copyObject` copies it: the members that can be both read and written, in their order.
    Json::ObjectMembers members() {
        return [this](Object& object, const auto& tell) {
            SerializableObject* record = recordOf(object);
            if (!record) {
                return false;
            }
            const RecordType::List members = record->recordType().getProperties();
            for (const RecordMember& member : *members) {
                if (member.read && member.bind) {
                    tell(member.name, member.read(*record, member));
                }
            }
            return true;
        };
    }

    Json::ObjectText keptTexts() {
        return [this](Object& object) -> const std::string* {
            SerializableObject* record = recordOf(object);
            return record ? record->keptJson() : nullptr;
        };
    }

private:
    const std::type_info* _lastClass = nullptr;
    bool _isLastARecord = false;
};

} // namespace

std::string SerializableObject::toJson(const Value& value) {
    RecordsMet records;
    return Json::write(value, records.members(), records.keptTexts());
}

std::string SerializableObject::membersJson() {
    RecordsMet records(*this);
    return Json::write(Value(Ref<SerializableObject>(this)), records.members());
}

Value SerializableObject::objectToDictionary(const Value& value) {
    return value.isMap() ? value : mergeObjects(Value::map(), value);
}

Value SerializableObject::mergeObjects(const Value& destination, const Value& source) {
    if (destination.isNull()) {
        return destination;
    }
    auto* record = destination.toObject<SerializableObject>();
    for (const auto& [key, member] : detail::entriesOf(source)) {
        if (record) {
            record->setMember(key, member);
        } else {
            destination.set(key, member);
        }
    }
    return destination;
}

const std::type_info* SerializableObject::getObjectClass(const Value& value) {
    switch (value.type()) {
    case Value::Type::Bool:
        return &typeid(bool);
    case Value::Type::Number:
        return &typeid(double);
    case Value::Type::String:
        return &typeid(std::string);
    case Value::Type::List:
        return &typeid(ValueList);
    case Value::Type::Map:
        return &typeid(ValueMap);
    case Value::Type::Callback:
        return &typeid(detail::ValueFunction);
    default:
        const Object* object = value.toObject();
        return object ? &typeid(*object) : nullptr;
    }
}

} // namespace skyrowan
