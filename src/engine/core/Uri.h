#pragma once

#include <string>
#include <string_view>

namespace skyrowan {

/// Percent-escapes every byte other than letters, digits and - _ . ! ~ * ' ( ).
std::string encodeURIComponent(std::string_view text);
/// Decodes every percent escape; a "%" that begins none stays.
std::string decodeURIComponent(std::string_view text);

} // namespace skyrowan
