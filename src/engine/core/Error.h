#pragma once

#include <fmt/format.h>

#include <stdexcept>
#include <string>

namespace skyrowan {

/// The one exception type: `throw Error("No level {}", number)`.
class Error : public std::runtime_error {
public:
    explicit Error(const std::string& message) : std::runtime_error(message) {}

    template <class First, class... Rest>
    Error(fmt::format_string<const First&, const Rest&...> format, const First& first, const Rest&... rest)
        : Error(fmt::vformat(format, fmt::make_format_args(first, rest...))) {}
};

} // namespace skyrowan
