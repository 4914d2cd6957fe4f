/*
 * Decides whether the player fits a rule, a map from property names to conditions that must all
 * hold. Each name is looked up in a table of readers, which fetch the present value from the user
 * model, the stored application data or the payment helpers. Each condition then runs through a
 * table of operators, whose comparisons share one partial order. Nothing is cached here, so a rule
 * may give another answer at the next call.
 */
#include "game/player/ConditionsValidator.h"

#include "foundation/utils/StringUtils.h"
#include "game/player/AppUserModel.h"
#include "game/player/LevelHelper.h"
#include "game/player/PaymentConditionsHelper.h"
#include "game/player/PaymentPrices.h"
#include "game/records/save/BonusLevelUserContract.h"
#include "game/session/Context.h"
#include "game/shell/Main.h"
#include "game/shell/storage/ApplicationDataManager.h"

#include "game/session/ServerClock.h"
#include <algorithm>
#include <cmath>
#include <compare>

namespace skyrowan {
namespace {

constexpr std::string_view DEFAULT_TIME_STRING = "0000-00-00T00:00:00.000Z";
constexpr std::string_view EPOCH_PREFIX = "1970-00-01T";
// In seconds. A time stamp up to this one, such as the 0 of an unset date, counts as no date.
constexpr double EARLIEST_TIMESTAMP = 1000;
constexpr double SECONDS_PER_DAY = 86400;

/// Rules may be tested before the first answer has made the model.
Ref<AppUserModel> player() {
    return Main::userModel();
}

// Without a bonus level record the answer is 0, which `getDaysAfterDate` turns into -1.
double lastFreeBonusLevel() {
    const auto bonusLevel = player()->bonusLevelData();
    return bonusLevel ? bonusLevel->lastFreeStart : 0;
}

/// Texts, truth values and lists count as the numbers that they read as.
bool isLooselyEqual(const Value& a, const Value& b) {
    // Null equals only null, and so never reaches the conversions below.
    if (a.isNull() || b.isNull()) {
        return a.isNull() && b.isNull();
    }
    if (a.type() == b.type() || a.isMap() || b.isMap()) {
        return a == b;
    }
    // Two lists share a type and were handled above, so just one side is a list here. It becomes
    // text and the comparison starts over: as texts against a text, as numbers against a number.
    if (a.isList() || b.isList()) {
        return a.isList() ? isLooselyEqual(a.toString(), b) : isLooselyEqual(a, b.toString());
    }
    return a.toNumber() == b.toNumber();
}

// The reader is a plain function pointer, so the table can be a constant and only the property
// asked for is computed.
struct PlayerProperty {
    std::string_view name;
    Value (*read)();
};

} // namespace

// The search stops at the first rule that holds, so the order of the list is its priority: when
// the second and third of three rules hold, the answer is 1.
int ConditionsValidator::getValidConditionIndex(const Value& rules) {
    const auto found = std::ranges::find_if(rules.items(), isValid);
    return found == rules.items().end() ? -1 : static_cast<int>(found - rules.items().begin());
}

// An empty rule holds because `all_of` is true over no entries. Testing stops at the first entry
// that fails, so the properties after it are not read.
bool ConditionsValidator::isValid(const Value& rule) {
    return !rule.isNull() && std::ranges::all_of(rule.members(), [](const ValueMap::Member& entry) {
        const auto property = getPropertyByName(entry.first);
        return property != UNKNOWN_PROPERTY && meets(*property, entry.second);
    });
}

std::optional<Value> ConditionsValidator::getPropertyByName(std::string_view name) {
    // The date properties give -1 when there is no date, so {"dlp": {"l": 3}} holds for such a
    // player too. The digits in names count from 1 and the indices from 0: "ph1" reads pack 0 and
    // "ph2" pack 1.
    static constexpr PlayerProperty PROPERTIES[] = {
        {"coin", [] { return Value(player()->balance()); }},
        {"soft", [] { return Value(player()->softCurrency()); }},
        {"life", [] { return Value(player()->lives()); }},
        {"fspn", [] { return Value(player()->freeSpins()); }},
        {"dlp", [] { return Value(getDaysAfterDate(ApplicationDataManager::lastPaymentDate())); }},
        {"bns", [] { return Value(getDaysAfterDate(lastFreeBonusLevel())); }},
        {"dcr", [] { return Value(getDaysAfterDate(ApplicationDataManager::installDate())); }},
        {"ph", [] { return Value(PaymentConditionsHelper::getPaymentHistory()); }},
        {"po", [] { return Value(context().get<PaymentPrices>().overallPayment()); }},
        {"lul", [] { return Value(LevelHelper::getLastAvailableLevelId(Realms::REGULAR)); }},
        {"ph1", [] { return Value(PaymentConditionsHelper::getBoughtPackId(0)); }},
        {"ph2", [] { return Value(PaymentConditionsHelper::getBoughtPackId(1)); }},
        {"pd1", [] { return Value(getDaysAfterDate(PaymentConditionsHelper::getPaymentDate(0))); }},
        {"pd2", [] { return Value(getDaysAfterDate(PaymentConditionsHelper::getPaymentDate(1))); }},
        {"payDateGap", [] { return Value(PaymentConditionsHelper::getPaymentDateGap(0)); }},
    };
    const auto* found = std::ranges::find(PROPERTIES, name, &PlayerProperty::name);
    if (found == std::end(PROPERTIES)) {
        return UNKNOWN_PROPERTY;
    }
    return found->read();
}

// Counts spans of 24 hours, not calendar days: 129600 seconds are a day and a half and give 1, and
// 23:00 is 0 days before the next 01:00.
int ConditionsValidator::getDaysAfterDate(double timestamp) {
    const double seconds = context().get<ServerClock>().seconds() - timestamp;
    return timestamp > EARLIEST_TIMESTAMP ? toInt32(seconds / SECONDS_PER_DAY) : -1;
}

// Equality is looser than order: the number 5 equals the text "5", but 5 against "7" is unordered,
// since only two numbers or two texts can be ranked.
std::partial_ordering ConditionsValidator::compare(const Value& a, const Value& b) {
    if (isLooselyEqual(a, b)) {
        return std::partial_ordering::equivalent;
    }
    if (a.isNumber() && b.isNumber()) {
        const auto order = a.toNumber() <=> b.toNumber();
        // Two numbers are unordered only when one is NaN. That counts as equivalent, so "e", "le"
        // and "ge" hold and "ne", "l" and "g" do not.
        return order == std::partial_ordering::unordered ? std::partial_ordering::equivalent : order;
    }
    // Texts are ranked by their characters, so "10" comes before "9".
    if (a.isString() && b.isString()) {
        return a.toString() <=> b.toString();
    }
    return std::partial_ordering::unordered;
}

bool ConditionsValidator::isEmpty(const Value& value) {
    // Zero is a value like any other; only NaN is an empty number.
    if (value.isNumber()) {
        return std::isnan(value.toNumber());
    }
    if (value.isString()) {
        const std::string text = value.toString();
        return text.empty() || text == DEFAULT_TIME_STRING || text.starts_with(EPOCH_PREFIX);
    }
    return value.size() == 0;
}

bool ConditionsValidator::isInObject(const Value& value, const Value& collection) {
    // The text "1, 5, 9" becomes the list "1", "5", "9", in which the number 5 is found by loose
    // equality. Spaces inside an entry go as well: "a b" is searched as "ab".
    if (collection.isString()) {
        return isInObject(value, StringUtils::split(StringUtils::replaceAll(collection.toString(), " ", ""), ","));
    }
    const auto isEqual = [&value](const Value& element) { return compare(element, value) == 0; };
    // Of a map the values are searched, not the keys.
    return std::ranges::any_of(collection.items(), isEqual) ||
           std::ranges::any_of(collection.members(), isEqual, &ValueMap::Member::second);
}

bool ConditionsValidator::meets(const Value& property, const Value& condition) {
    // A bare text names the operator itself, as in "nem". It is passed on as the operand too,
    // which "em" and "nem" ignore.
    if (condition.isString()) {
        return isPropertyMatch(property, condition.toString(), condition);
    }
    return !condition.isNull() && !condition.isList() && matchesAll(property, condition);
}

// The operations are joined by "and": {"ge": 5, "l": 10} holds for 5 and 9 but not for 10.
bool ConditionsValidator::matchesAll(const Value& property, const Value& operations) {
    return std::ranges::all_of(operations.members(), [&property](const ValueMap::Member& operation) {
        return isPropertyMatch(property, operation.first, operation.second);
    });
}

bool ConditionsValidator::isPropertyMatch(const Value& property, std::string_view operation, const Value& operand) {
    using Operands = const Value&;
    using Operator = std::pair<std::string_view, bool (*)(Operands, Operands)>;
    // "ne" asks for below or above because an unordered result also passes `!= 0`, and values that
    // cannot be compared would then count as different. "nin" is the plain opposite of "in", so it
    // holds for a value that cannot be compared with the collection's elements.
    static constexpr Operator OPERATORS[] = {
        {EQUALS, [](Operands a, Operands b) { return compare(a, b) == 0; }},
        {NOT_EQUALS, [](Operands a, Operands b) { return compare(a, b) < 0 || compare(a, b) > 0; }},
        {LOWER_THAN, [](Operands a, Operands b) { return compare(a, b) < 0; }},
        {LOWER_OR_EQUALS, [](Operands a, Operands b) { return compare(a, b) <= 0; }},
        {GREATER_THAN, [](Operands a, Operands b) { return compare(a, b) > 0; }},
        {GREATER_OR_EQUALS, [](Operands a, Operands b) { return compare(a, b) >= 0; }},
        {IN, isInObject},
        {NOT_IN, [](Operands a, Operands b) { return !isInObject(a, b); }},
        {EMPTY, [](Operands a, Operands) { return isEmpty(a); }},
        {NOT_EMPTY, [](Operands a, Operands) { return !isEmpty(a); }},
        {IN_OBJECT, hasMatchingEntries},
    };
    const auto* found = std::ranges::find(OPERATORS, operation, &Operator::first);
    return found != std::end(OPERATORS) && found->second(property, operand);
}

// Looks one level deeper: {"ino": {"7": {"ge": 2}}} needs the property to have an entry "7" of at
// least 2. Empty maps are refused at both levels, as `all_of` would accept them.
bool ConditionsValidator::hasMatchingEntries(const Value& property, const Value& wanted) {
    return !wanted.members().empty() && std::ranges::all_of(wanted.members(), [&property](const auto& entry) {
        const auto& [name, operations] = entry;
        return property.has(name) && !operations.members().empty() && matchesAll(property[name], operations);
    });
}

} // namespace skyrowan
