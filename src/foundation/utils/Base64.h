#pragma once

#include <string>
#include <string_view>

namespace skyrowan {

/// Standard Base64; bytes travel in strings.
class Base64 {
public:
    static std::string encode(std::string_view bytes);
    /// Lenient: skips what is not of the alphabet, and ends at the first padding.
    static std::string decode(std::string_view text);
};

} // namespace skyrowan
