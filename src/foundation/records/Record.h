#pragma once

#include "foundation/records/MemberRules.h"

namespace skyrowan {

/// Lists the members of the record `T`, one a line. Names must be literals.
///
/// | type of the member | takes |
/// |---|---|
/// | `bool`, `int`, `unsigned`, `std::int64_t`, `double`, `std::string` | the value, converted; null gives 0 or "" |
/// | `std::optional` of those | the same, but null gives none |
/// | `Value` | the data's own value, shared; see `asList` and `asMap` |
/// | `Ref<R>` of a record | the value merged into the record it holds, or into a new one; null empties it |
/// | `std::vector`, `std::map` (also in an `optional` or a `shared_ptr`) | new elements from a list or a map |
/// | `Point`, `Rectangle`, `Matrix` (also in an `optional`) | a text such as "10, 20", or a map |
template <class T>
class Members : public MemberList {
public:
    explicit Members(std::vector<RecordMember>& members) : MemberList(members) {}

    template <class Type, class Owner>
    MemberList& field(std::string_view name, Type Owner::*pointer) {
        static_assert(!std::is_function_v<Type>, "Use accessor, setter or readOnly for a method.");
        return add({.name = name,
                    .bind = &detail::bindField<Type>,
                    .read = &detail::readField<Type>,
                    .field = erase<RecordMember::Field>(pointer)});
    }

    /// Accessors are bound before fields.
    template <class Getter, class GetterOwner, class Result, class Parameter, class SetterOwner>
    MemberList& accessor(std::string_view name, Getter GetterOwner::*get, Result (SetterOwner::*set)(Parameter)) {
        return add({.name = name,
                    .isAccessor = true,
                    .bind = &detail::bindSetter<Result, Parameter>,
                    .read = &detail::readGetter<Getter>,
                    .getter = erase<RecordMember::Method>(get),
                    .setter = erase<RecordMember::Method>(set)});
    }

    /// Bound, but left out of copies.
    template <class Result, class Parameter, class Owner>
    MemberList& setter(std::string_view name, Result (Owner::*set)(Parameter)) {
        return add({.name = name,
                    .isAccessor = true,
                    .bind = &detail::bindSetter<Result, Parameter>,
                    .setter = erase<RecordMember::Method>(set)});
    }

    /// For a getter that is looked up by name. Data that holds its key is refused.
    template <class Getter, class Owner>
    MemberList& readOnly(std::string_view name, Getter Owner::*get) {
        return add({.name = name,
                    .isAccessor = true,
                    .read = &detail::readGetter<Getter>,
                    .getter = erase<RecordMember::Method>(get)});
    }

private:
    template <class Erased, class Type, class Owner>
    static Erased erase(Type Owner::*pointer) {
        static_assert(std::is_same_v<typename T::Described, T>, "A class that describes itself derives from Record.");
        return reinterpret_cast<Erased>(static_cast<Type SerializableObject::*>(static_cast<Type T::*>(pointer)));
    }
};

/// Makes `T` a record: `make<T>(json)` binds it, and `SerializableObject::copyObject` turns it back into plain data.
///
///     class Reward : public Record<Reward> {
///     public:
///         static void describe(Members<Reward>& members);
///
///         std::string name;
///         int count = 1;
///         std::vector<Ref<Reward>> extras;
///     };
///
///     void Reward::describe(Members<Reward>& members) {
///         members.field("name", &Reward::name);
///         members.field("c", &Reward::count).alias("count");
///         members.field("extras", &Reward::extras);
///     }
///
/// A subclass derives from `Record<Jackpot, Reward>` and describes only what it adds. To choose the class of nested
/// values, declare `static Ref<Reward> factoryMethod(const RecordSource& source)`; subclasses do not inherit it.
template <class T, class Base = SerializableObject>
class Record : public Base {
public:
    using Described = T;

    RecordType& recordType() const override { return staticType(); }

    static RecordType& staticType() {
        static RecordType type(&Base::staticType(), &listMembers);
        return type;
    }

    /// Hidden by `T`'s own, unless it adds no members.
    static void describe(Members<T>&) {}

private:
    static void listMembers(std::vector<RecordMember>& list) {
        Members<T> members(list);
        T::describe(members);
    }
};

template <class T>
void SerializableObject::cacheClass() {
    T::staticType().getProperties();
}

template <class T>
void SerializableObject::removeClassCache() {
    T::staticType().forget();
}

template <class T>
bool SerializableObject::isClassNotCaching() {
    return !T::staticType().isCached();
}

template <class T>
void SerializableObject::setFactoryMethod(Ref<T> (*factory)(const RecordSource&)) {
    detail::registeredFactory<T> = factory;
}

template <class Element>
std::vector<Element> SerializableObject::parseVector(const Value& value) {
    return detail::MemberRule<std::vector<Element>>::parse(value, {*make<SerializableObject>()});
}

} // namespace skyrowan
