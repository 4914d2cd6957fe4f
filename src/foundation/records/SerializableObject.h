#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Value.h"

#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <variant>
#include <vector>

namespace skyrowan {

class RecordType;
class SerializableObject;
struct RecordMember;

enum class GeomType { Point, Rectangle, Matrix };
/// What the geometry rule gives; the first alternative is null.
using Geom = std::variant<std::monostate, Point, Rectangle, Matrix>;

/// What a factory makes a nested record from.
struct RecordSource {
    const Value& value;
    /// The record that the member holds now; none for the elements of a list.
    SerializableObject* current = nullptr;
    /// The member's name, or the element's key or index.
    std::string_view key;
    bool validate = false;

    /// A new `T`, bound from the value.
    template <class T>
    Ref<T> bind() const {
        const Ref<T> record = make<T>();
        record->fromObject(value, validate);
        return record;
    }

    /// The same, and an empty `name` takes the key.
    template <class T>
    Ref<T> bindNamed() const {
        const Ref<T> record = bind<T>();
        record->nameAfter(key);
        return record;
    }
};

/// The base of all records that are filled from parsed JSON. To declare one, derive from `Record` (Record.h).
class SerializableObject : public Object {
public:
    using Creator = Ref<SerializableObject> (*)();

    /// Without data, binds nothing and is valid only if `validate` is set.
    void construct(const Value& object = {}, bool validate = false);

    /// Gives each member the value under its name; members without a key keep theirs. The value may be a record.
    virtual void fromObject(const Value& object, bool validate = false);
    virtual bool isValid() const { return _isValid; }

    bool hasMember(std::string_view name) const;
    /// Absent when there is no such readable member. Nested records stay records.
    Value getMember(std::string_view name) const;
    /// Binds one member; throws when there is none of that name.
    void setMember(std::string_view name, const Value& value);
    /// Gives the key to a `name` member that holds the empty text.
    void nameAfter(std::string_view key);

    /// A deep copy, in which records have become maps of the members that can be both read and written.
    static Value copyObject(const Value& value);
    /// The JSON of `copyObject(value)`, written straight from the records without making the copy.
    static std::string toJson(const Value& value);
    /// The text that `toJson` writes for this record, for one that keeps it; none for the rest, whose members are
    /// told. An entry of a long list, written with it again and again, keeps the text of its last write for as long as
    /// its members stay as they were then.
    virtual const std::string* keptJson() { return nullptr; }

    /// A map itself; for anything else a new map of its keys.
    static Value objectToDictionary(const Value& value);
    /// Sets every key of the source on the destination, shallowly, and returns the destination.
    static Value mergeObjects(const Value& destination, const Value& source);
    /// Null for a null value.
    static const std::type_info* getObjectClass(const Value& value);

    /// Every type keeps its member list from its first binding on, so these only build it early, drop it, or ask.
    template <class T>
    static void cacheClass();
    template <class T>
    static void removeClassCache();
    template <class T>
    static bool isClassNotCaching();
    /// A registered factory wins over the type's own `factoryMethod`; null clears it.
    template <class T>
    static void setFactoryMethod(Ref<T> (*factory)(const RecordSource&) = nullptr);

    /// The typed-list rule: one element for each item of a list or member of a map, as in `parseVector<Ref<Step>>(v)`.
    template <class Element>
    static std::vector<Element> parseVector(const Value& value);

    /// The type of this record, and of this class.
    virtual RecordType& recordType() const { return staticType(); }
    static RecordType& staticType();

protected:
    friend struct BindingSite;

    /// Binds one member by the rule of its type.
    virtual void processProperty(const Value& value, const RecordMember& member, bool validate);
    /// The value, or for a number beyond the member's bounds the nearer one.
    Value withinBounds(const Value& value, const RecordMember& member) const;
    /// The default factory: merges into the current record, if there is one.
    virtual Ref<SerializableObject> parseSerializableObject(const RecordSource& source, Creator create);
    /// A shallow copy, as a list or as a map.
    virtual Value parseArray(const Value& value, std::string_view name, Value::Type type);
    /// Reads a text such as "10, 20", a map of coordinates or a boxed value.
    virtual Geom parseGeom(const Value& value, std::string_view name, GeomType type);

    /// Cuts a geometry text at every run of characters other than digits, "-", "." and the marker "s".
    static std::vector<std::string_view> splitGeomText(std::string_view text);
    /// Takes the numbers in the order of the type's members. Seven or more give null; too many for the type throw.
    static Geom makeGeom(std::span<const double> numbers, GeomType type);

    /// What `toJson` writes for this record when it keeps no text: the JSON of its members.
    std::string membersJson();

private:
    Value membersToRead(const Value& object) const;

    bool _isValid = false;
};

} // namespace skyrowan
