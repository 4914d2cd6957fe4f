/*
 * Builds a patch by walking two configuration values side by side. fill() goes first over the
 * base's keys, to record what changed or vanished, then over the target's, to add what the patch
 * still lacks, and calls itself for nested maps and lists. Keys travel as texts for both kinds, so
 * the helpers turn them back into indices for lists. equal() is the strict comparison that decides
 * whether a nested value needs a patch.
 */
#include "game/console/tools/ConfigDiff.h"

namespace skyrowan {
namespace {

bool isPlain(const Value& value) {
    return value.isNull() || value.isNumber() || value.isString() || value.isBool();
}

/// The keys of a map, or the places of a list, as texts.
std::vector<std::string> keysOf(const Value& value) {
    std::vector<std::string> keys;
    if (value.isMap()) {
        for (const auto& [key, member] : value.members()) {
            keys.push_back(key);
        }
    } else if (value.isList()) {
        for (std::size_t i = 0; i < value.size(); ++i) {
            keys.push_back(std::to_string(i));
        }
    }
    return keys;
}

// For a list, the key must be a decimal text as keysOf() makes it, since std::stoul throws on a
// text that does not start with a number. An index past the end gives an empty Value.
Value memberOf(const Value& value, const std::string& key) {
    if (value.isList()) {
        const std::size_t index = std::stoul(key);
        return index < value.size() ? value.items()[index] : Value();
    }
    return value.isMap() ? value[key] : Value();
}

bool holds(const Value& patch, const std::string& key) {
    if (patch.isList()) {
        const std::size_t index = std::stoul(key);
        return index < patch.size() && !patch.items()[index].isAbsent();
    }
    return patch.has(key);
}

// Changes the content behind a const Value; patch() relies on this, as it returns the very Value
// that fill() was given. A list grows to reach the index, which may leave absent items before it.
void put(const Value& patch, const std::string& key, Value member) {
    if (patch.isList()) {
        ValueList& items = patch.editItems();
        const std::size_t index = std::stoul(key);
        if (items.size() <= index) {
            items.resize(index + 1);
        }
        items[index] = std::move(member);
    } else {
        patch.set(key, std::move(member));
    }
}

/// Loose, as a number equals its decimal text.
bool looselyEqual(const Value& first, const Value& second) {
    if (first.type() == second.type()) {
        return first == second;
    }
    if (first.isNull() || second.isNull()) {
        return false;
    }
    return first.toNumber() == second.toNumber() || first.toString() == second.toString();
}

// From {a:1, b:2} to {a:1, c:3}, the first loop skips a and puts an empty map for b, and the
// second puts c:3, giving {b:{}, c:3}.
void fill(const Value& patch, const Value& base, const Value& target) {
    for (const std::string& key : keysOf(base)) {
        const Value to = memberOf(target, key);
        const Value from = memberOf(base, key);
        if (to.isNull()) {
            put(patch, key, Value::map());
        } else if (isPlain(to)) {
            if (!looselyEqual(to, from)) {
                put(patch, key, to);
            }
        } else if ((to.isMap() || to.isList()) && !ConfigDiff::equal(to, from)) {
            const Value nested = to.isList() ? Value::list() : Value::map();
            // A plain base value has no members to compare, so an empty map takes its place and
            // the second loop copies in the target's members.
            fill(nested, from.isMap() || from.isList() ? from : Value::map(), to);
            put(patch, key, nested);
        }
    }
    for (const std::string& key : keysOf(target)) {
        if (!holds(patch, key) && !ConfigDiff::equal(memberOf(base, key), memberOf(target, key))) {
            put(patch, key, memberOf(target, key));
        }
    }
    // Absent items are the places that put() skipped over, and they become null. From [1,2,3] to
    // [1,5,3], only index 1 is put, so the list is [absent,5] and ends as [null,5].
    if (patch.isList()) {
        for (Value& item : patch.editItems()) {
            if (item.isAbsent()) {
                item = nullptr;
            }
        }
    }
}

} // namespace

Value ConfigDiff::patch(const Value& base, const Value& target) {
    const Value patch = Value::map();
    fill(patch, base, target);
    return patch;
}

bool ConfigDiff::equal(const Value& first, const Value& second) {
    if (isPlain(first)) {
        return first.type() == second.type() && first == second;
    }
    for (const std::string& key : keysOf(first)) {
        if (!equal(memberOf(first, key), memberOf(second, key))) {
            return false;
        }
    }
    // The first loop sees only the keys of the first value, so without this one {a:1} would equal
    // {a:1, b:2}.
    for (const std::string& key : keysOf(second)) {
        if (memberOf(first, key).isNull()) {
            return false;
        }
    }
    return true;
}

} // namespace skyrowan
