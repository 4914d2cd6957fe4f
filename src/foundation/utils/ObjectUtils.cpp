/*
 * Gives maps, lists, records and objects with properties one way to be read and written by key.
 * getValue and setValue choose the path by the kind of object, and swapping and lookup with a
 * default build on them. Copies are left to SerializableObject.
 */
#include "foundation/utils/ObjectUtils.h"

#include "engine/core/Error.h"
#include "engine/core/Property.h"
#include "foundation/records/MemberRules.h"

#include <charconv>

namespace skyrowan {
namespace {

/// How far beyond its end a list may be written, so that a stray key cannot use up the memory.
constexpr std::size_t LONGEST_GAP = 1 << 16;

// The whole key must be an unsigned number: "12" gives 12, while "", "-1" and "1a" give none.
std::optional<std::size_t> positionOf(std::string_view key) {
    std::size_t position = 0;
    const char* last = key.data() + key.size();
    const auto [end, error] = std::from_chars(key.data(), last, position);
    return error == std::errc() && end == last ? std::optional(position) : std::nullopt;
}

const Property* propertyOf(const Value& object, std::string_view name) {
    return object.isObject() ? object.toObject()->findProperty(name) : nullptr;
}

} // namespace

void ObjectUtils::swapObjectsProperties(const Value& a, const Value& b, const std::vector<std::string>& names) {
    for (const std::string& name : names) {
        // Read before the first write, which would otherwise destroy the value meant for b.
        const Value former = getValue(a, name);
        setValue(a, name, getValue(b, name));
        setValue(b, name, former);
    }
}

Value ObjectUtils::getValueByKey(const Value& object, std::string_view key) {
    const Value value = getValue(object, key);
    return value.isAbsent() ? Value(0) : value;
}

Value ObjectUtils::objectToDictionary(const Value& object) {
    // Merging into a fresh map is what keeps the result apart from the object passed in.
    return SerializableObject::mergeObjects(Value::map(), object);
}

Value ObjectUtils::clone(const Value& value) {
    return SerializableObject::copyObject(value);
}

Value ObjectUtils::getValue(const Value& object, std::string_view key) {
    if (object.isList()) {
        const auto position = positionOf(key);
        return position ? object[*position] : Value();
    }
    // A Property is tried before a record's members, here and in setValue, so that a name found in
    // both reads and writes the same place.
    if (const Property* property = propertyOf(object, key)) {
        return property->get(*object.toObject());
    }
    const auto* record = object.toObject<SerializableObject>();
    return record ? record->getMember(key) : object[key];
}

void ObjectUtils::setValue(const Value& object, std::string_view key, const Value& value) {
    const auto position = positionOf(key);
    // Maps come first, so a key such as "3" stays a key there and is not taken for a position.
    if (object.isMap()) {
        object.set(key, value);
    } else if (object.isList() && position && *position < object.size() + LONGEST_GAP) {
        // A list of 3 takes positions up to 65538. Other keys fall through to the branches below.
        ValueList& items = object.editItems();
        // The maximum keeps a write inside the list from cutting off its end. Writing position 5
        // into a list of 3 makes it 6 long, with default values at 3 and 4.
        items.resize(std::max(items.size(), *position + 1));
        items[*position] = value;
    } else if (const Property* property = propertyOf(object, key)) {
        // Properties are written as numbers, so the value is converted first.
        property->set(*object.toObject(), value.toNumber());
    } else if (auto* record = object.toObject<SerializableObject>()) {
        record->setMember(key, value);
    } else {
        throw Error("Cannot create property {} on \"{}\".", key, object);
    }
}

std::vector<ValueMap::Member> ObjectUtils::entries(const Value& object) {
    return detail::entriesOf(object);
}

} // namespace skyrowan
