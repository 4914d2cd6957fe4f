#pragma once

#include "engine/core/Numbers.h"
#include "engine/core/Object.h"

#include <fmt/format.h>

#include <initializer_list>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

namespace skyrowan {

class Value;
class ValueMap;
using ValueList = std::vector<Value>;

namespace detail {

/// A callback inside a `Value`, whose arguments are values too.
struct ValueFunction {
    virtual ~ValueFunction() = default;
    virtual void call(std::span<const Value> arguments) = 0;
};

/// Carries a plain C++ value inside a `Value`.
template <class T>
struct Box : Object {
    std::optional<T> content;
};

template <class T, template <class...> class Template>
inline constexpr bool IS_INSTANCE = false;
template <template <class...> class Template, class... Args>
inline constexpr bool IS_INSTANCE<Template<Args...>, Template> = true;

} // namespace detail

/// The one dynamic type. Lists and maps are shared: a copy of the value is the same list, and `const` does not
/// protect it. Reading is forgiving: `config["a"]["b"].toInt()` is 0 when anything on the way is missing.
///
///     const Value reply = Value::map({{"success", true}, {"items", Value::list({1, 2})}});
class Value {
public:
    enum class Type { Absent, Null, Bool, Number, String, List, Map, Object, Callback };

    Value();
    Value(std::nullptr_t);
    template <std::same_as<bool> T>
    Value(T truth) : Value(Truth{truth}) {}
    Value(double number);
    template <class T>
    requires((std::is_integral_v<T> && !std::is_same_v<T, bool>) || std::is_enum_v<T>) Value(T number)
        : Value(static_cast<double>(number)) {}
    Value(const char* text);
    Value(std::string_view text);
    Value(std::string text);
    /// An empty reference gives null.
    Value(Ref<Object> object);
    template <class T>
    requires std::is_polymorphic_v<T> Value(T* object)
        : Value(Ref<Object>(const_cast<Object*>(dynamic_cast<const Object*>(object)))) {}
    template <class T>
    Value(const Ref<T>& object) : Value(object.get()) {}
    template <class T>
    Value(const Weak<T>& object) : Value(object.get()) {}
    /// None gives null.
    template <class T>
    Value(const std::optional<T>& optional) : Value(optional ? Value(*optional) : Value(nullptr)) {}
    /// A new list of the elements.
    template <class T>
    Value(const std::vector<T>& elements) : Value(list()) {
        for (const T& element : elements) {
            push(element);
        }
    }
    /// Callbacks, and whatever else has a `toValue`.
    template <class T>
    requires requires(const T& source) { typename T::ConvertsToValue; }
    Value(const T& source) : Value(source.toValue()) {}
    explicit Value(std::shared_ptr<detail::ValueFunction> function);

    Value(const Value& other);
    Value(Value&& other) noexcept;
    Value& operator=(Value other) noexcept;
    ~Value();

    static Value list(std::initializer_list<Value> items = {});
    static Value map(std::initializer_list<std::pair<std::string, Value>> members = {});
    /// Wraps a copy of any C++ value, such as a `Point`, as an object; `to<T>` gets it back.
    template <class T>
    static Value box(T content) {
        const auto box = make<detail::Box<T>>();
        box->content = std::move(content);
        return box;
    }

    Type type() const { return static_cast<Type>(_data.index()); }
    bool isAbsent() const { return type() == Type::Absent; }
    /// Null or absent.
    bool isNull() const { return type() <= Type::Null; }
    bool isBool() const { return type() == Type::Bool; }
    bool isNumber() const { return type() == Type::Number; }
    bool isString() const { return type() == Type::String; }
    bool isList() const { return type() == Type::List; }
    bool isMap() const { return type() == Type::Map; }
    bool isObject() const { return type() == Type::Object; }
    bool isCallback() const { return type() == Type::Callback; }

    /// Absent, null, false, 0, NaN and the empty text are false.
    bool toBool() const;
    explicit operator bool() const { return toBool(); }
    /// Null is 0, absent is NaN, and a text is parsed.
    double toNumber() const;
    int toInt() const { return toInt32(toNumber()); }
    unsigned toUint() const { return toUint32(toNumber()); }
    /// Absent and null give the empty text; a list gives its items with commas between.
    std::string toString() const;
    /// The object as a `T`, or null.
    template <class T = Object>
    T* toObject() const {
        return as<T>(object());
    }
    /// Converts by the type asked for: numbers, texts, references, optionals, vectors, callbacks, boxed values.
    template <class T>
    T to() const;
    /// This value, or the other one when this is null or absent.
    Value valueOr(const Value& fallback) const { return isNull() ? fallback : *this; }

    /// A map's member; absent when there is none.
    Value operator[](std::string_view key) const;
    /// A list's item, or a map's member under that number; absent when there is none.
    template <std::integral Index>
    Value operator[](Index index) const {
        return itemAt(static_cast<std::int64_t>(index));
    }
    bool has(std::string_view key) const;
    /// Of a list or a map; otherwise 0.
    std::size_t size() const;
    /// Empty unless this is a list.
    const ValueList& items() const;
    /// Empty unless this is a map: `for (const auto& [key, member] : value.members())`.
    const ValueMap& members() const;

    /// These throw unless the value is a list, or a map.
    ValueList& editItems() const;
    void push(Value item) const;
    void set(std::string_view key, Value member) const;
    /// Makes room for this many items of a list or members of a map, so that filling it does not grow it step by
    /// step; nothing for any other value.
    void reserve(std::size_t count) const;
    /// Whether this is a map and had the key.
    bool erase(std::string_view key) const;

    /// Does nothing unless this is a callback.
    template <class... Args>
    void operator()(const Args&... arguments) const {
        callWith({Value(arguments)...});
    }

    /// Copies lists and maps to any depth; objects and callbacks stay shared.
    Value deepCopy() const;
    /// Compares lists and maps by content, whatever the order of the keys.
    bool deepEquals(const Value& other) const;
    /// Strict: no conversions, and lists, maps, objects and callbacks by identity.
    bool operator==(const Value& other) const;

private:
    struct Truth {
        bool value;
    };

    explicit Value(Truth truth);
    Object* object() const;
    Value itemAt(std::int64_t index) const;
    void callWith(std::initializer_list<Value> arguments) const;

    std::variant<std::monostate, std::nullptr_t, bool, double, std::string, std::shared_ptr<ValueList>,
                 std::shared_ptr<ValueMap>, Ref<Object>, std::shared_ptr<detail::ValueFunction>>
        _data;
};

/// The members of a map, in the order in which they were first set.
class ValueMap {
public:
    using Member = std::pair<std::string, Value>;

    auto begin() const { return _members.begin(); }
    auto end() const { return _members.end(); }
    std::size_t size() const { return _members.size(); }
    bool empty() const { return _members.empty(); }
    /// A copy, for walking over a map while changing it.
    std::vector<std::string> keys() const;

    const Value* find(std::string_view key) const;
    void set(std::string_view key, Value member);
    bool erase(std::string_view key);
    void reserve(std::size_t count) { _members.reserve(count); }

private:
    std::size_t indexOf(std::string_view key) const;
    void indexNewMembers();

    std::vector<Member> _members;
    /// Positions by the hash of the key; kept for large maps only.
    std::unordered_multimap<std::size_t, std::size_t> _index;
};

template <class T>
T Value::to() const {
    if constexpr (std::is_same_v<T, Value>) {
        return *this;
    } else if constexpr (std::is_same_v<T, bool>) {
        return toBool();
    } else if constexpr (std::is_floating_point_v<T>) {
        return static_cast<T>(toNumber());
    } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
        return static_cast<T>(sizeof(T) > 4 ? toInt64(toNumber()) : toInt());
    } else if constexpr (std::is_same_v<T, std::string>) {
        return toString();
    } else if constexpr (std::is_pointer_v<T>) {
        return toObject<std::remove_pointer_t<T>>();
    } else if constexpr (detail::IS_INSTANCE<T, Ref> || detail::IS_INSTANCE<T, Weak>) {
        return to<decltype(T().get())>();
    } else if constexpr (detail::IS_INSTANCE<T, std::optional>) {
        return isNull() ? T() : T(to<typename T::value_type>());
    } else if constexpr (detail::IS_INSTANCE<T, std::vector>) {
        T elements;
        for (const Value& item : items()) {
            elements.push_back(item.to<typename T::value_type>());
        }
        return elements;
    } else if constexpr (requires { T::fromValue(*this); }) {
        return T::fromValue(*this);
    } else {
        const auto* box = toObject<detail::Box<T>>();
        return box ? *box->content : T();
    }
}

} // namespace skyrowan

template <>
struct fmt::formatter<skyrowan::Value> : fmt::formatter<std::string_view> {
    auto format(const skyrowan::Value& value, fmt::format_context& context) const {
        return formatter<std::string_view>::format(value.toString(), context);
    }
};
