#pragma once

#include <span>
#include <string_view>

namespace skyrowan {

/// Knows the level sets as the baker wrote them, after it had found each of their levels sound: such a set is taken
/// as it stands, and any other text is checked level by level. The build takes the digests into the program, so that
/// an edited package cannot bring digests of its own.
class LevelDigests {
public:
    struct Entry {
        std::string_view set;
        /// The SHA-256 of the set's file, in hexadecimal.
        std::string_view digest;
    };
    static const std::span<const Entry> BAKED;

    /// Whether a text of this digest is the set that the baker checked; an empty digest never is.
    static bool isBaked(std::string_view set, std::string_view digest);
    /// Stands in for the baked digests, for a test of what a start takes unchecked; an empty span restores them.
    static void setDigests(std::span<const Entry> digests);
};

} // namespace skyrowan
