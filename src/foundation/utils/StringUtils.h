#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace skyrowan {

/// Formats and cuts texts.
class StringUtils {
public:
    /// Parts digits into groups of three from the right: "1 234 567".
    static std::string dividePerGrade(std::string_view text, std::string_view divider = " ");
    /// Fills the digits with zeros up to the length, which the sign does not count towards: "-005".
    static std::string int2String(int value, int length = 1);
    /// Writes seconds into the first "SS", "MM", "HH" and "dd" of a pattern; without "HH", "MM" takes all minutes.
    static std::string getTimeString(int time, std::string_view pattern);
    /// Removes every blank, not only those at the ends.
    static std::string trim(std::string_view text);

    /// Keeps empty pieces, so that there is always at least one.
    static std::vector<std::string> split(std::string_view text, std::string_view separator);
    static std::string replaceFirst(std::string_view text, std::string_view what, std::string_view with);
    static std::string replaceAll(std::string_view text, std::string_view what, std::string_view with);
    static bool contains(std::string_view text, std::string_view part) { return text.find(part) != text.npos; }
    /// Changes ASCII letters only.
    static std::string toLowerCase(std::string_view text);
};

} // namespace skyrowan
