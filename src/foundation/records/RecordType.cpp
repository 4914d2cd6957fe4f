/*
 * Builds the flat list of members that binding, copying and lookup by name work from. A describer
 * fills a plain vector through `MemberList`, base class first; `getProperties` then sorts it,
 * freezes it and keeps it until `forget`. The modifiers rely on the member listed last standing at
 * the back of the vector. `BindingSite` leads the other way, handing nested records and geometry
 * back to the owner's virtual methods.
 */
#include "foundation/records/RecordType.h"

#include <algorithm>

namespace skyrowan {
namespace {

auto named(std::string_view name) {
    return [name](const RecordMember& member) { return member.name == name; };
}

} // namespace

RecordSource BindingSite::sourceOf(const Value& value) const {
    // A member without a reader, such as one listed by `setter`, gives no current record, so the
    // default factory creates one instead of merging.
    const Value current = member && member->read ? member->read(owner, *member) : Value();
    return {value, current.toObject<SerializableObject>(), key, validate};
}

Ref<SerializableObject> BindingSite::parseRecord(const Value& value, SerializableObject::Creator create) const {
    return owner.parseSerializableObject(sourceOf(value), create);
}

Geom BindingSite::parseGeom(const Value& value, GeomType type) const {
    return owner.parseGeom(value, key, type);
}

MemberList& MemberList::add(const RecordMember& member) {
    // The replacement goes to the end, so an overriding member loses its inherited place in the
    // binding order.
    std::erase_if(_members, named(member.name));
    _members.push_back(member);
    return *this;
}

MemberList& MemberList::alias(std::string_view name) {
    RecordMember second = _members.back();
    second.name = name;
    // Puts the alias among the accessors, which are bound first. With "c" and its alias "count",
    // data of c = 5 and count = 2 binds 2, then 5.
    second.isAccessor = true;
    std::erase_if(_members, named(name));
    // Inserted before the last member, so that further modifiers still find the member itself at
    // the back.
    _members.insert(_members.end() - 1, second);
    return *this;
}

MemberList& MemberList::asList() {
    return setShape(RecordMember::Shape::List);
}

MemberList& MemberList::asMap() {
    return setShape(RecordMember::Shape::Map);
}

MemberList& MemberList::asListOfMaps() {
    return setShape(RecordMember::Shape::ListOfMaps);
}

MemberList& MemberList::within(double lowest, double highest) {
    const RecordMember last = _members.back();
    for (RecordMember& member : _members) {
        // Aliases share the field and setter of their member, so they get the same bounds whether
        // listed before or after this call.
        if (member.field == last.field && member.setter == last.setter) {
            member.lowest = lowest;
            member.highest = highest;
        }
    }
    return *this;
}

MemberList& MemberList::setShape(RecordMember::Shape shape) {
    const RecordMember last = _members.back();
    for (RecordMember& member : _members) {
        if (member.field == last.field && member.setter == last.setter) {
            member.shape = shape;
        }
    }
    return *this;
}

RecordType::RecordType(const RecordType* base, Describer describe) : _base(base), _describe(describe) {}

RecordType::~RecordType() = default;

RecordType::List RecordType::getProperties() {
    if (!_members) {
        std::vector<RecordMember> members;
        describe(members);
        std::erase_if(members, named("isValid"));
        // Stable, so accessors and fields each keep the order in which they were described.
        std::stable_partition(members.begin(), members.end(), [](const auto& member) { return member.isAccessor; });
        _members = std::make_shared<const std::vector<RecordMember>>(std::move(members));
    }
    return _members;
}

const RecordMember* RecordType::find(std::string_view name) {
    const List members = getProperties();
    const auto found = std::find_if(members->begin(), members->end(), named(name));
    // Points into the kept list, so it must not be used after `forget` unless a `List` is still
    // held.
    return found == members->end() ? nullptr : &*found;
}

// Lists already built for subclasses stay, since each holds its own copies of the inherited
// members.
void RecordType::forget() {
    _members.reset();
}

bool RecordType::isSubclass(const RecordType* type, const RecordType* base) {
    // A type counts as its own subclass; null on either side gives false, which also ends the walk
    // up the bases.
    return type && base && (type == base || isSubclass(type->_base, base));
}

void RecordType::describe(std::vector<RecordMember>& members) const {
    // The base goes first, so that a subclass's `add` finds the inherited member and replaces it.
    if (_base) {
        _base->describe(members);
    }
    if (_describe) {
        _describe(members);
    }
}

} // namespace skyrowan
