#pragma once

#include <string>
#include <string_view>

namespace skyrowan {

/// The names of the booster personage's animations for each booster skin: a base with the skin's suffix.
class SecondaryPersonageHelper {
public:
    SecondaryPersonageHelper() = delete;

    static std::string getMoveInBoosterAnimaName(std::string_view skinName);
    static std::string getWaitBoosterAnimaName(std::string_view skinName);
    static std::string getStartBoosterAnimaName(std::string_view skinName);
    static std::string getFinishBoosterAnimaName(std::string_view skinName);
    static std::string getMoveOutBoosterAnimaName(std::string_view skinName);
};

} // namespace skyrowan
