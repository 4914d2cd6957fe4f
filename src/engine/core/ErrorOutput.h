#pragma once

#include <fmt/format.h>

#include <string_view>
#include <utility>

namespace skyrowan {

/// Writes a line for whoever reads the process's standard error. A line that cannot be written there (on a full disk
/// under the file that it goes to, or to a terminal that has closed) is lost, and is never a failure of its own: most
/// of these lines tell of trouble that the game goes on through.
void printErrorLine(std::string_view line);

template <class First, class... Rest>
void printErrorLine(fmt::format_string<First, Rest...> format, First&& first, Rest&&... rest) {
    printErrorLine(std::string_view(fmt::format(format, std::forward<First>(first), std::forward<Rest>(rest)...)));
}

} // namespace skyrowan
