/*
 * Compares dotted versions number by number instead of as text, so that 4.10 is later than 4.9; a
 * version that cannot be read has no order and fails both yes-or-no questions.
 */
#include "foundation/utils/VersionUtil.h"

#include "engine/core/Numbers.h"
#include "foundation/utils/StringUtils.h"

namespace skyrowan {
namespace {

std::optional<std::vector<double>> numbersOf(std::string_view version) {
    std::vector<double> numbers;
    for (const std::string& piece : StringUtils::split(version, ".")) {
        if (piece.empty() || piece.find_first_not_of("0123456789") != std::string::npos) {
            return std::nullopt;
        }
        numbers.push_back(parseNumber(piece));
    }
    return numbers;
}

} // namespace

std::optional<int> VersionUtil::versionCompare(std::string_view first, std::string_view second,
                                               VersionOptions options) {
    auto ours = numbersOf(first);
    auto theirs = numbersOf(second);
    if (!ours || !theirs) {
        return std::nullopt;
    }
    // Without padding, a version that begins the other one is the earlier: 1.2 against 1.2.0 gives
    // -1, and with padding 0.
    if (options.zeroExtend) {
        const std::size_t length = std::max(ours->size(), theirs->size());
        ours->resize(length);
        theirs->resize(length);
    }
    if (ours == theirs) {
        return 0;
    }
    return ours > theirs ? 1 : -1;
}

bool VersionUtil::isCurrentVersionGreater(std::string_view current, std::string_view target) {
    return versionCompare(current, target) == 1;
}

bool VersionUtil::isCurrentVersionGOE(std::string_view current, std::string_view target) {
    // No result counts as -1, so an unreadable version answers false.
    return versionCompare(current, target).value_or(-1) >= 0;
}

} // namespace skyrowan
