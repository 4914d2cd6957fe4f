/*
 * Holds one of several kinds of data in a variant and converts it to truth, number or text. Lists,
 * maps and functions lie behind shared pointers, so copies of a value share them and a change
 * through one shows in the others; `deepCopy` separates lists and maps. Reading goes through
 * `items` and `members`, which are empty for other kinds, so a lookup in the wrong kind finds
 * nothing, while `push` and `set` throw. A map keeps its members in a vector and adds a hash index
 * beyond 16 of them.
 */
#include "engine/core/Value.h"

#include "engine/core/Error.h"

#include <algorithm>
#include <cmath>

namespace skyrowan {
namespace {

using SharedList = std::shared_ptr<ValueList>;
using SharedMap = std::shared_ptr<ValueMap>;
using SharedFunction = std::shared_ptr<detail::ValueFunction>;

/// Up to this size a map is searched from the front.
constexpr std::size_t LARGEST_UNINDEXED_MAP = 16;

std::string joined(const ValueList& items) {
    std::string text;
    for (const Value& item : items) {
        // The first item is told by its address, since an equal value may stand again later in the
        // list.
        text += &item == &items.front() ? "" : ",";
        text += item.toString();
    }
    return text;
}

} // namespace

Value::Value() = default;
Value::Value(std::nullptr_t) : _data(nullptr) {}
Value::Value(Truth truth) : _data(truth.value) {}
Value::Value(double number) : _data(number) {}
Value::Value(const char* text) : _data(std::string(text)) {}
Value::Value(std::string_view text) : _data(std::string(text)) {}
Value::Value(std::string text) : _data(std::move(text)) {}
Value::Value(SharedFunction function) : _data(std::move(function)) {}
Value::Value(const Value& other) = default;
// The source is left empty rather than as a list or map whose shared pointer is null, which
// `items` or `members` would follow.
Value::Value(Value&& other) noexcept : _data(std::exchange(other._data, std::monostate{})) {}
Value::~Value() = default;

// An empty reference becomes a plain null, so `toString` can ask an object value for its class
// without a check.
Value::Value(Ref<Object> object) : _data(nullptr) {
    if (object) {
        _data.emplace<Ref<Object>>(std::move(object));
    }
}

// The parameter is a copy made before the old data goes, so a value may be assigned an item of its
// own list.
Value& Value::operator=(Value other) noexcept {
    _data = std::move(other._data);
    return *this;
}

Value Value::list(std::initializer_list<Value> items) {
    Value result;
    result._data = std::make_shared<ValueList>(items);
    return result;
}

Value Value::map(std::initializer_list<std::pair<std::string, Value>> members) {
    Value result;
    result._data = std::make_shared<ValueMap>();
    for (const auto& [key, member] : members) {
        // A key given twice keeps its first place and takes the last member.
        result.set(key, member);
    }
    return result;
}

bool Value::toBool() const {
    switch (type()) {
    case Type::Bool:
        return std::get<bool>(_data);
    case Type::Number:
        // False for 0, -0 and NaN, as a comparison with NaN never holds.
        return std::abs(std::get<double>(_data)) > 0;
    case Type::String:
        return !std::get<std::string>(_data).empty();
    default:
        return !isNull();
    }
}

double Value::toNumber() const {
    switch (type()) {
    case Type::Number:
        return std::get<double>(_data);
    case Type::Null:
    case Type::Bool:
        return toBool();
    case Type::String:
    case Type::List:
        // A list is read through its joined text, so a list of the single number 5 counts as 5.
        return parseNumber(toString());
    default:
        return NOT_A_NUMBER;
    }
}

std::string Value::toString() const {
    switch (type()) {
    case Type::String:
        return std::get<std::string>(_data);
    case Type::Bool:
        return toBool() ? "true" : "false";
    case Type::Number:
        return numberToString(toNumber());
    case Type::List:
        return joined(items());
    case Type::Map:
        return "[object Object]";
    case Type::Object:
        return fmt::format("[object {}]", object()->className().name());
    case Type::Callback:
        return "[callback]";
    default:
        return {};
    }
}

Object* Value::object() const {
    return isObject() ? std::get<Ref<Object>>(_data).get() : nullptr;
}

Value Value::operator[](std::string_view key) const {
    const Value* member = members().find(key);
    return member ? *member : Value();
}

Value Value::itemAt(std::int64_t index) const {
    if (isMap()) {
        // Maps have no positions here: index 3 looks up the key "3".
        return (*this)[std::to_string(index)];
    }
    return index >= 0 && index < std::ssize(items()) ? items()[index] : Value();
}

bool Value::has(std::string_view key) const {
    return members().find(key) != nullptr;
}

std::size_t Value::size() const {
    return isList() ? items().size() : members().size();
}

const ValueList& Value::items() const {
    static const ValueList NONE;
    return isList() ? *std::get<SharedList>(_data) : NONE;
}

const ValueMap& Value::members() const {
    static const ValueMap NONE;
    return isMap() ? *std::get<SharedMap>(_data) : NONE;
}

// Const because the shared list changes and not the pointer to it; each value that shares the list
// sees the edit.
ValueList& Value::editItems() const {
    if (!isList()) {
        throw Error("Cannot change the items of a value that is no list");
    }
    return *std::get<SharedList>(_data);
}

void Value::push(Value item) const {
    editItems().push_back(std::move(item));
}

void Value::reserve(std::size_t count) const {
    if (isList()) {
        std::get<SharedList>(_data)->reserve(count);
    } else if (isMap()) {
        std::get<SharedMap>(_data)->reserve(count);
    }
}

void Value::set(std::string_view key, Value member) const {
    if (!isMap()) {
        throw Error("Cannot set \"{}\" in a value that is no map", key);
    }
    std::get<SharedMap>(_data)->set(key, std::move(member));
}

bool Value::erase(std::string_view key) const {
    return isMap() && std::get<SharedMap>(_data)->erase(key);
}

void Value::callWith(std::initializer_list<Value> arguments) const {
    if (isCallback()) {
        // This copy keeps the function alive while it runs, even if the call overwrites or
        // destroys the value that held it.
        const SharedFunction running = std::get<SharedFunction>(_data);
        running->call(arguments);
    }
}

Value Value::deepCopy() const {
    // Objects and callbacks stay shared with the original. For kinds other than lists and maps the
    // copy is already complete, and both loops below run over nothing.
    const Value copy = isList() ? list() : isMap() ? map() : *this;
    copy.reserve(size());
    for (const Value& item : items()) {
        copy.push(item.deepCopy());
    }
    for (const auto& [key, member] : members()) {
        copy.set(key, member.deepCopy());
    }
    return copy;
}

bool Value::deepEquals(const Value& other) const {
    if (isList() && other.isList()) {
        // Lists must match in length and order.
        return std::ranges::equal(items(), other.items(), &Value::deepEquals);
    }
    if (isMap() && other.isMap()) {
        // With equal sizes, finding each member in the other map is enough, whatever the order.
        // `has` is asked first because a missing key reads as an empty value, which would equal a
        // member that is itself empty.
        return size() == other.size() && std::ranges::all_of(members(), [&](const ValueMap::Member& member) {
                   return other.has(member.first) && member.second.deepEquals(other[member.first]);
               });
    }
    return *this == other;
}

bool Value::operator==(const Value& other) const {
    // Kinds are not converted, so 1 differs from "1"; two lists or maps are equal only when they
    // are the same shared one.
    return _data == other._data;
}

std::vector<std::string> ValueMap::keys() const {
    std::vector<std::string> keys;
    for (const Member& member : _members) {
        keys.push_back(member.first);
    }
    return keys;
}

const Value* ValueMap::find(std::string_view key) const {
    const std::size_t index = indexOf(key);
    // The pointer leads into the vector, so it holds only until a member is added or erased.
    return index < size() ? &_members[index].second : nullptr;
}

void ValueMap::set(std::string_view key, Value member) {
    if (const std::size_t index = indexOf(key); index < size()) {
        _members[index].second = std::move(member);
        return;
    }
    _members.emplace_back(key, std::move(member));
    indexNewMembers();
}

bool ValueMap::erase(std::string_view key) {
    const std::size_t index = indexOf(key);
    if (index == size()) {
        return false;
    }
    _members.erase(_members.begin() + static_cast<std::ptrdiff_t>(index));
    // Members behind the erased one have moved forward, which makes their indexed positions wrong,
    // so the index is built anew. Going from 17 members to 16 leaves it empty, and searches scan
    // again.
    _index.clear();
    indexNewMembers();
    return true;
}

std::size_t ValueMap::indexOf(std::string_view key) const {
    if (_index.empty()) {
        // Most keys that are looked for in a small map are not in it, and most differ from each member in length or
        // in their first character, which is told here before the text is compared.
        const std::size_t length = key.size();
        for (std::size_t index = 0; index < _members.size(); ++index) {
            const std::string& name = _members[index].first;
            if (name.size() == length && (length == 0 || (name[0] == key[0] && name == key))) {
                return index;
            }
        }
        return size();
    }
    // The index holds hashes and positions but no texts, so keys that share a hash are told apart
    // by comparing with the member itself.
    for (auto [entry, last] = _index.equal_range(std::hash<std::string_view>{}(key)); entry != last; ++entry) {
        if (_members[entry->second].first == key) {
            return entry->second;
        }
    }
    return size();
}

void ValueMap::indexNewMembers() {
    if (size() <= LARGEST_UNINDEXED_MAP) {
        return;
    }
    // Each indexed member has one entry, so the index's size is the position of the first member
    // not yet in it. The 17th member brings in positions 0 to 16 at once, and each later one adds
    // only itself.
    for (std::size_t index = _index.size(); index < size(); ++index) {
        _index.emplace(std::hash<std::string_view>{}(_members[index].first), index);
    }
}

} // namespace skyrowan
