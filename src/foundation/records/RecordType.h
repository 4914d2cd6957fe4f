#pragma once

#include "foundation/records/SerializableObject.h"

#include <limits>
#include <memory>
#include <string_view>
#include <vector>

namespace skyrowan {

/// One member of a record while it is being bound.
struct BindingSite {
    SerializableObject& owner;
    /// None for the elements of a container.
    const RecordMember* member = nullptr;
    std::string_view key;
    bool validate = false;

    BindingSite element(std::string_view elementKey) const { return {owner, nullptr, elementKey}; }
    RecordSource sourceOf(const Value& value) const;
    Ref<SerializableObject> parseRecord(const Value& value, SerializableObject::Creator create) const;
    Geom parseGeom(const Value& value, GeomType type) const;
};

/// A named member of a record type. Its pointers are stored without their types, which `bind` and `read` know: that
/// way code is generated once for each type of member, not for each member.
struct RecordMember {
    enum class Shape { AsTyped, List, Map, ListOfMaps };
    using Field = char SerializableObject::*;
    using Method = void (SerializableObject::*)();

    std::string_view name;
    bool isAccessor = false;
    Shape shape = Shape::AsTyped;
    /// None for a member that can only be read.
    void (*bind)(const BindingSite& site, const Value& value) = nullptr;
    /// None for a member that can only be written.
    Value (*read)(SerializableObject& record, const RecordMember& member) = nullptr;
    Field field = nullptr;
    Method getter = nullptr;
    Method setter = nullptr;
    /// A number outside is bound as the nearer end, and logged.
    double lowest = -std::numeric_limits<double>::infinity();
    double highest = std::numeric_limits<double>::infinity();
};

/// The members of a record type while they are being listed; its modifiers apply to the one listed last.
class MemberList {
public:
    /// A second name for the same value. When data holds both, the field's own name wins.
    MemberList& alias(std::string_view name);
    /// For a `Value`: binding gives it a list, or a map, of its own instead of sharing the data's.
    MemberList& asList();
    MemberList& asMap();
    /// For a list of `Value`s: every element becomes a map.
    MemberList& asListOfMaps();
    /// For a number: data beyond these ends, from a damaged save or a server, is bound as the nearer end.
    MemberList& within(double lowest, double highest);

protected:
    friend class RecordType;

    explicit MemberList(std::vector<RecordMember>& members) : _members(members) {}
    /// Replaces an inherited member of the same name.
    MemberList& add(const RecordMember& member);

private:
    MemberList& setShape(RecordMember::Shape shape);

    std::vector<RecordMember>& _members;
};

/// What is known of one record class: its base, and how to list its members.
class RecordType {
public:
    using Describer = void (*)(std::vector<RecordMember>& members);
    /// Shared, so that it outlives a `forget` in the middle of a binding.
    using List = std::shared_ptr<const std::vector<RecordMember>>;

    RecordType(const RecordType* base, Describer describe);
    ~RecordType();

    /// Inherited members included: all accessors, then all fields.
    List getProperties();
    const RecordMember* find(std::string_view name);
    bool isCached() const { return _members != nullptr; }
    void forget();

    static bool isSubclass(const RecordType* type, const RecordType* base);

private:
    void describe(std::vector<RecordMember>& members) const;

    const RecordType* _base;
    Describer _describe;
    List _members;
};

} // namespace skyrowan
