#pragma once

#include <optional>
#include <string_view>

namespace skyrowan {

/// The playing time of an mp3 file in seconds, told from its frame headers without decoding; nothing when the bytes
/// are not a run of whole frames.
std::optional<double> mp3Duration(std::string_view bytes);

} // namespace skyrowan
