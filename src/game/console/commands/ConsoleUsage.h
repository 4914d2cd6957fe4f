#pragma once

#include <string_view>

namespace skyrowan::console {

/// What a slash command takes, as /help shows it after the command's name; empty for one that takes nothing.
std::string_view usageOf(std::string_view command);

} // namespace skyrowan::console
