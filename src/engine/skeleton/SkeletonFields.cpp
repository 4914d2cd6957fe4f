/*
 * Copies the members of one object into a list that keeps their order, then hands them out by key,
 * checked for their kind. An absent member gives the caller's fallback, while a present one of the
 * wrong kind throws. The static converters throw without naming a place; the keyed readers run
 * them through `at`, which puts the key in front of the message.
 */
#include "engine/skeleton/SkeletonFields.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace skyrowan {
namespace {

void require(bool condition, const char* expected) {
    if (!condition) {
        throw Error("expected {}", expected);
    }
}

} // namespace

SkeletonFields::SkeletonFields(const Value& object) {
    if (object.isAbsent()) {
        return;
    }
    require(object.isMap(), "an object");
    for (const auto& [key, member] : object.members()) {
        _members.emplace_back(key, member);
    }
}

// Inherited members are checked too if `inherit` ran before.
void SkeletonFields::allowOnly(std::initializer_list<std::string_view> keys) const {
    for (const auto& [key, member] : _members) {
        if (std::ranges::find(keys, key) == keys.end()) {
            throw Error("unknown key \"{}\"", key);
        }
    }
}

// Own members win: {a: 1, b: 2} inherited by {b: 3, c: 4} gives a: 1, b: 3, c: 4.
void SkeletonFields::inherit(const SkeletonFields& base) {
    std::vector<Member> merged = base._members;
    std::erase_if(merged, [this](const Member& member) { return !value(member.first).isAbsent(); });
    merged.insert(merged.end(), _members.begin(), _members.end());
    _members = std::move(merged);
}

Value SkeletonFields::value(std::string_view key) const {
    const auto found = std::ranges::find(_members, key, &Member::first);
    return found == _members.end() ? Value{} : found->second;
}

double SkeletonFields::number(std::string_view key, double fallback) const {
    const Value member = value(key);
    return member.isAbsent() ? fallback : at(key, [&] { return numberOf(member); });
}

bool SkeletonFields::flag(std::string_view key) const {
    const Value member = value(key);
    at(key, [&] { require(member.isAbsent() || member.isBool(), "true or false"); });
    return member.toBool();
}

std::string SkeletonFields::text(std::string_view key, std::string_view fallback) const {
    const Value member = value(key);
    return member.isAbsent() ? std::string(fallback) : at(key, [&] { return textOf(member); });
}

// A single item is both front and back, so 2 reads as (2, 2). An empty list is present but has no
// items, so it throws.
std::pair<double, double> SkeletonFields::pair(std::string_view key, double fallback) const {
    if (value(key).isAbsent()) {
        return {fallback, fallback};
    }
    return at(key, [items = itemsOf(value(key))] {
        require(items.size() == 1 || items.size() == 2, "[x, y]");
        return std::pair{numberOf(items.front()), numberOf(items.back())};
    });
}

// Infinities and NaN are refused here, which spares the callers a check of their own.
double SkeletonFields::numberOf(const Value& value) {
    require(value.isNumber() && std::isfinite(value.toNumber()), "a number");
    return value.toNumber();
}

std::string SkeletonFields::textOf(const Value& value) {
    require(value.isString(), "a text");
    return value.toString();
}

// "#ff8000" gives 1, about 0.502 and 0. The length is checked before parsing, so the pointer past
// the "#" is valid, and parsing has to reach the end, which refuses "#12345g".
std::array<double, 3> SkeletonFields::colorOf(std::string_view text) {
    constexpr std::string_view FORM = "#rrggbb";
    unsigned rgb = 0;
    const char* const end = text.data() + text.size();
    const bool hasForm = text.size() == FORM.size() && text.starts_with('#');
    require(hasForm && std::from_chars(text.data() + 1, end, rgb, 16).ptr == end, "a colour as #rrggbb");
    return {(rgb >> 16) / 255.0, (rgb >> 8 & 0xFF) / 255.0, (rgb & 0xFF) / 255.0};
}

std::vector<Value> SkeletonFields::itemsOf(const Value& value) {
    if (value.isList()) {
        return value.items();
    }
    return value.isAbsent() ? std::vector<Value>{} : std::vector<Value>{value};
}

} // namespace skyrowan
