/*
 * Chooses at compile time how a record's member is converted from data and back. Each rule has a
 * parse and a write, and rules for wrappers and containers hand their contents to the rule of the
 * inner type, so nested types work without further code. The function templates at the end give
 * fields, setters and getters of every type the same signatures, and recover the real type from a
 * stored pointer by a cast.
 */
#pragma once

#include "foundation/records/RecordType.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

namespace skyrowan::detail {

/// The keys and values of a list, a map or a record; empty for anything else.
std::vector<ValueMap::Member> entriesOf(const Value& value);
Value geomToValue(const Geom& geom);

// One variable for each T, shared by all translation units. It stays null until a factory is
// assigned, and then takes precedence over the type's own factoryMethod.
template <class T>
inline Ref<T> (*registeredFactory)(const RecordSource&) = nullptr;

template <class T>
inline constexpr bool IS_GEOM = std::is_same_v<T, Point> || std::is_same_v<T, Rectangle> || std::is_same_v<T, Matrix>;

template <class T>
inline constexpr bool IS_CONTAINER = IS_INSTANCE<T, std::vector> || IS_INSTANCE<T, std::map>;

/// How a member of type `T` is read from data and written back. Plain values convert as `Value::to` does.
template <class T>
struct MemberRule {
    // The site is not needed here, but the parameter stays so that all rules can be called alike.
    static T parse(const Value& value, const BindingSite&) { return value.to<T>(); }
    static Value write(const T& member) { return Value(member); }
};

template <class T>
requires IS_GEOM<T>
struct MemberRule<T> {
    static constexpr GeomType TYPE = std::is_same_v<T, Point>       ? GeomType::Point
                                     : std::is_same_v<T, Rectangle> ? GeomType::Rectangle
                                                                    : GeomType::Matrix;

    static std::optional<T> parseOptional(const Value& value, const BindingSite& site) {
        const Geom geom = site.parseGeom(value, TYPE);
        // Gives null for an empty Geom as well as for one of another type. An optional member then
        // has no value, while a plain one falls back to T().
        const T* parsed = std::get_if<T>(&geom);
        return parsed ? std::optional<T>(*parsed) : std::nullopt;
    }
    static T parse(const Value& value, const BindingSite& site) { return parseOptional(value, site).value_or(T()); }
    static Value write(const T& member) { return geomToValue(member); }
};

template <class T>
struct MemberRule<std::optional<T>> {
    // Null means no value, except for containers: an optional vector or map read from null holds
    // an empty container. Geometry decides for itself, since other inputs than null can also be
    // without a value.
    static std::optional<T> parse(const Value& value, const BindingSite& site) {
        if constexpr (IS_GEOM<T>) {
            return MemberRule<T>::parseOptional(value, site);
        } else if (value.isNull() && !IS_CONTAINER<T>) {
            return std::nullopt;
        } else {
            return MemberRule<T>::parse(value, site);
        }
    }
    static Value write(const std::optional<T>& member) { return member ? MemberRule<T>::write(*member) : nullptr; }
};

template <class T>
struct MemberRule<std::shared_ptr<T>> {
    static std::shared_ptr<T> parse(const Value& value, const BindingSite& site) {
        // The result is never null: even null data is passed to the inner rule, and what that
        // returns is wrapped. Only write has to deal with a null pointer.
        return std::make_shared<T>(MemberRule<T>::parse(value, site));
    }
    static Value write(const std::shared_ptr<T>& member) { return member ? MemberRule<T>::write(*member) : nullptr; }
};

template <class T>
struct MemberRule<Ref<T>> {
    static Ref<T> parse(const Value& value, const BindingSite& site) {
        // The order of the cases is their precedence. An object that is no record is taken from
        // the value as it is; a record comes from the registered factory, then from its own, and
        // otherwise from parseRecord. The registered factory is tested at run time, because it is
        // a variable.
        if constexpr (!std::is_base_of_v<SerializableObject, T>) {
            return value.toObject<T>();
        } else if (registeredFactory<T>) {
            return registeredFactory<T>(site.sourceOf(value));
        } else if constexpr (hasOwnFactory()) {
            return T::factoryMethod(site.sourceOf(value));
        } else {
            // The cast is unchecked, so parseRecord has to return a T, such as the one that create
            // makes.
            return static_cast<T*>(site.parseRecord(value, &create).get());
        }
    }
    static Value write(const Ref<T>& member) { return member; }

private:
    /// A factory that `T` only inherits returns another type, and does not count.
    static constexpr bool hasOwnFactory() {
        return requires(const RecordSource& source) {
            requires std::is_same_v<decltype(T::factoryMethod(source)), Ref<T>>;
        };
    }
    static Ref<SerializableObject> create() { return make<T>(); }
};

template <class T>
struct MemberRule<std::vector<T>> {
    static std::vector<T> parse(const Value& value, const BindingSite& site) {
        std::vector<T> elements;
        if (value.isList()) {
            // The elements as they are now, without the keys and values of their entries made first.
            const ValueList items = value.items();
            elements.reserve(items.size());
            for (std::size_t index = 0; index < items.size(); ++index) {
                // The index becomes the element's name in its site, as the key does for a map
                // below.
                elements.push_back(MemberRule<T>::parse(items[index], site.element(std::to_string(index))));
            }
            return elements;
        }
        // A map or a record can also fill a vector: its values are taken in the order of the
        // entries and the keys serve only to name the sites. Anything without entries gives an
        // empty vector.
        for (const auto& [key, element] : entriesOf(value)) {
            elements.push_back(MemberRule<T>::parse(element, site.element(key)));
        }
        return elements;
    }
    static Value write(const std::vector<T>& member) {
        // The result is a list even if the vector was read from a map, so the keys are not
        // restored.
        const Value list = Value::list();
        for (const T& element : member) {
            list.push(MemberRule<T>::write(element));
        }
        return list;
    }
};

template <class Key, class T, class Order>
struct MemberRule<std::map<Key, T, Order>> {
    static std::map<Key, T, Order> parse(const Value& value, const BindingSite& site) {
        std::map<Key, T, Order> elements;
        for (const auto& [key, element] : entriesOf(value)) {
            // The key is converted to the map's key type first. If two keys convert to equal ones,
            // the later entry replaces the earlier.
            elements[Value(key).to<Key>()] = MemberRule<T>::parse(element, site.element(key));
        }
        return elements;
    }
    static Value write(const std::map<Key, T, Order>& member) {
        const Value map = Value::map();
        for (const auto& [key, element] : member) {
            // Keys are written as text whatever their type, in the order of the C++ map.
            map.set(Value(key).toString(), MemberRule<T>::write(element));
        }
        return map;
    }
};

/// The type that holds a value on its way to a setter whose parameter does not own it.
template <class T>
struct Owning {
    using Type = T;
};
// A view needs characters that live elsewhere. The parsed string is a temporary of the setter's
// call and lasts until the call returns, so a setter that keeps the text has to copy it.
template <>
struct Owning<std::string_view> {
    using Type = std::string;
};
// The Ref holds the object during the setter's call; a setter that keeps the object needs a
// reference of its own.
template <class T>
struct Owning<T*> {
    using Type = Ref<std::remove_const_t<T>>;
};

template <class T>
void bindField(const BindingSite& site, const Value& value) {
    // The stored pointer no longer carries the member's type, so T must be exactly the declared
    // one. Nothing checks this at run time.
    site.owner.*reinterpret_cast<T SerializableObject::*>(site.member->field) = MemberRule<T>::parse(value, site);
}

template <class T>
Value readField(SerializableObject& record, const RecordMember& member) {
    return MemberRule<T>::write(record.*reinterpret_cast<T SerializableObject::*>(member.field));
}

template <class Result, class Parameter>
void bindSetter(const BindingSite& site, const Value& value) {
    using Rule = MemberRule<typename Owning<std::remove_cvref_t<Parameter>>::Type>;
    // Result and Parameter must repeat the setter's signature, references and const included, for
    // the cast to be right. Only the rule is chosen by the bare type: a setter taking const
    // std::string& uses the rule of std::string, and so does one taking a std::string_view.
    const auto setter = reinterpret_cast<Result (SerializableObject::*)(Parameter)>(site.member->setter);
    (site.owner.*setter)(Rule::parse(value, site));
}

template <class Function>
Value readGetter(SerializableObject& record, const RecordMember& member) {
    // The const reference binds to a returned reference without a copy, and extends the life of a
    // returned temporary until it has been written.
    const auto& result = (record.*reinterpret_cast<Function SerializableObject::*>(member.getter))();
    return MemberRule<std::remove_cvref_t<decltype(result)>>::write(result);
}

} // namespace skyrowan::detail
