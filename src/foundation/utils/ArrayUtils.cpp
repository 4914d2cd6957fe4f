/*
 * Shuffles and sorts lists held in a Value, working on the items in place; the typed templates of
 * the header convert to and from such lists around the sort.
 */
#include "foundation/utils/ArrayUtils.h"

#include "foundation/utils/ObjectUtils.h"
#include "foundation/utils/StringUtils.h"

#include <compare>

namespace skyrowan {
namespace {

std::weak_ordering compare(const Value& first, const Value& second, unsigned options) {
    if (options & ArrayUtils::NUMERIC) {
        // weak_order gives NaN a fixed place; with a plain comparison it would seem equal to every
        // number and break the order that sorting relies on. NUMERIC is tested first and so
        // overrides CASEINSENSITIVE.
        return std::weak_order(first.toNumber(), second.toNumber());
    }
    if (options & ArrayUtils::CASEINSENSITIVE) {
        return StringUtils::toLowerCase(first.toString()) <=> StringUtils::toLowerCase(second.toString());
    }
    return first.toString() <=> second.toString();
}

} // namespace

Value ArrayUtils::shuffle(const Value& list) {
    shuffle(list.editItems());
    return list;
}

Value ArrayUtils::sortedOn(const Value& list, const std::vector<std::string>& fieldNames, unsigned options) {
    const auto precedes = [&](const Value& first, const Value& second) {
        for (const std::string& name : fieldNames) {
            const auto order =
                compare(ObjectUtils::getValue(first, name), ObjectUtils::getValue(second, name), options);
            if (std::is_neq(order)) {
                // The first field that differs decides. Descending swaps the test instead of
                // reversing the list, so equal elements keep their order both ways.
                return options & DESCENDING ? std::is_gt(order) : std::is_lt(order);
            }
        }
        return false;
    };
    std::stable_sort(list.editItems().begin(), list.editItems().end(), precedes);
    return list;
}

} // namespace skyrowan
