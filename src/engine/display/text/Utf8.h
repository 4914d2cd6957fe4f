#pragma once

#include <string>
#include <string_view>

namespace skyrowan {

/// The characters of a UTF-8 text; a malformed sequence gives U+FFFD.
std::u32string decodeUtf8(std::string_view text);

} // namespace skyrowan
