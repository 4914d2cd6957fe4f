#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace skyrowan {

/// The playing time of an mp3 file in seconds, told from its frame headers without decoding. Throws when the bytes
/// are not a run of whole frames.
double mp3Duration(std::string_view bytes);

/// For a process that prepares what its copies share, before any copy or file thread: times the mp3 bytes of a file
/// once, so that `knownMp3Duration` of that file answers without reading it, in this process and in its copies. Bytes
/// that cannot be timed are not kept, and a read of their file fails as it would have.
void mp3DurationAhead(const std::filesystem::path& file, std::string_view bytes);
/// The playing time of a file that was timed ahead, or none.
std::optional<double> knownMp3Duration(const std::filesystem::path& file);

} // namespace skyrowan
