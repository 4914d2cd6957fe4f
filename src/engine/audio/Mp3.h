#pragma once

#include <string_view>

namespace skyrowan {

/// The playing time of an mp3 file in seconds, told from its frame headers without decoding. Throws when the bytes
/// are not a run of whole frames.
double mp3Duration(std::string_view bytes);

} // namespace skyrowan
