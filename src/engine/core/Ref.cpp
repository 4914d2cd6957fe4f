/*
 * Cuts the class out of a signature for the error: "[T = Dial]" gives "Dial", and a signature
 * without "T = " is kept from its start.
 */
#include "engine/core/Ref.h"

#include "engine/core/Error.h"

#include <string_view>

namespace skyrowan::detail {

void throwEmptyReference(const char* function) {
    const std::string_view signature = function;
    const std::size_t start = signature.rfind("T = ");
    const std::string_view type = start == std::string_view::npos ? signature : signature.substr(start + 4);
    throw Error("Followed an empty reference to {}", type.substr(0, type.rfind(']')));
}

} // namespace skyrowan::detail
