#pragma once

#include "engine/core/Value.h"

#include "engine/core/Error.h"

#include <array>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace skyrowan {

/// The members of one object of a skeleton file, read strictly: a member of the wrong kind throws.
class SkeletonFields {
public:
    using Member = std::pair<std::string, Value>;

    /// An absent value reads as an empty object.
    explicit SkeletonFields(const Value& object);

    const std::vector<Member>& members() const { return _members; }
    void allowOnly(std::initializer_list<std::string_view> keys) const;

    /// Puts the other object's members, as far as this one lacks them, in front of its own.
    void inherit(const SkeletonFields& base);

    Value value(std::string_view key) const;
    double number(std::string_view key, double fallback) const;
    bool flag(std::string_view key) const;
    std::string text(std::string_view key, std::string_view fallback = "") const;

    /// `[x, y]`, or one number for both.
    std::pair<double, double> pair(std::string_view key, double fallback) const;

    static double numberOf(const Value& value);
    static std::string textOf(const Value& value);
    static std::array<double, 3> colorOf(std::string_view text);

    /// The items of a list, or else the value itself unless it is absent.
    static std::vector<Value> itemsOf(const Value& value);

    /// Runs the step, and puts the place in front of the text of any error.
    template <typename Step>
    static auto at(std::string_view place, Step step) {
        try {
            return step();
        } catch (const std::exception& error) {
            throw Error(std::string(place) + ": " + error.what());
        }
    }

private:
    std::vector<Member> _members;
};

} // namespace skyrowan
