#pragma once

#include <cstdint>

namespace skyrowan {

/// How many copies deep this process stands: none for a process that was started, one more for each fork that made a
/// copy of it. A copy shares its parent's memory until it writes a page of it, so an object that the parent made is
/// better held by a copy than let go where letting it go would write on many pages and free none of them.
class ProcessCopies {
public:
    static std::uint32_t depth();
    /// Called in a new copy, before it does anything else.
    static void noteCopied();
};

} // namespace skyrowan
