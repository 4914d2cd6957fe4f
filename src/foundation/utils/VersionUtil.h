#pragma once

#include <optional>
#include <string_view>

namespace skyrowan {

/// How two versions are compared.
struct VersionOptions {
    /// Pads the shorter version with zeros, so that "1" equals "1.0".
    bool zeroExtend = false;
};

/// Compares dotted version texts such as "4.4.2".
class VersionUtil {
public:
    /// 1 when `first` is later, 0 when equal, -1 when earlier; none when either is not digits and dots.
    static std::optional<int> versionCompare(std::string_view first, std::string_view second,
                                             VersionOptions options = {});
    static bool isCurrentVersionGreater(std::string_view current, std::string_view target);
    static bool isCurrentVersionGOE(std::string_view current, std::string_view target);
};

} // namespace skyrowan
