#pragma once

#include "engine/core/Value.h"

#include <compare>
#include <optional>
#include <string_view>

namespace skyrowan {

/// Tests rules over the player's properties, such as {"coin": {"ge": 500}, "ph1": "nem"}. Whatever is unknown or
/// cannot be compared makes a rule fail; nothing throws.
class ConditionsValidator {
public:
    static constexpr std::string_view EQUALS = "e";
    static constexpr std::string_view NOT_EQUALS = "ne";
    static constexpr std::string_view LOWER_THAN = "l";
    static constexpr std::string_view LOWER_OR_EQUALS = "le";
    static constexpr std::string_view GREATER_THAN = "g";
    static constexpr std::string_view GREATER_OR_EQUALS = "ge";
    static constexpr std::string_view IN = "in";
    static constexpr std::string_view NOT_IN = "nin";
    static constexpr std::string_view EMPTY = "em";
    static constexpr std::string_view NOT_EMPTY = "nem";
    static constexpr std::string_view IN_OBJECT = "ino";

    ConditionsValidator() = delete;

    /// Of the first rule that holds, or -1.
    static int getValidConditionIndex(const Value& rules);
    /// An empty rule holds, and a null one does not.
    static bool isValid(const Value& rule);

protected:
    static constexpr auto UNKNOWN_PROPERTY = std::nullopt;

    static std::optional<Value> getPropertyByName(std::string_view name);
    /// Whole days since a time stamp in seconds, by the server's clock; -1 for none.
    static int getDaysAfterDate(double timestamp);
    static bool isPropertyMatch(const Value& property, std::string_view operation, const Value& operand);
    /// Unordered for values that cannot be compared, which every ordering operator refuses.
    static std::partial_ordering compare(const Value& property, const Value& operand);
    static bool isEmpty(const Value& value);
    /// The collection is a list, a map of values, or a text such as "1, 5, 9".
    static bool isInObject(const Value& value, const Value& collection);

private:
    static bool meets(const Value& property, const Value& condition);
    static bool matchesAll(const Value& property, const Value& operations);
    static bool hasMatchingEntries(const Value& property, const Value& wanted);
};

} // namespace skyrowan
