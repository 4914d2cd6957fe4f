#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace skyrowan {

/// Which sides of its cell each wall symbol closes.
class StaticBorderID {
public:
    using Masks = std::map<std::string, unsigned, std::less<>>;

    static constexpr unsigned LEFT = 1;
    static constexpr unsigned UP = 2;
    static constexpr unsigned RIGHT = 4;
    static constexpr unsigned DOWN = 8;
    /// Matches pass the wall; swaps and falls do not.
    static constexpr unsigned MATCH = 16;

    StaticBorderID() = delete;

    /// 0 for a symbol that is no wall.
    static unsigned maskOf(std::string_view symbol);
    /// Whoever keeps the table keeps all of it, even past a `destroy`.
    static const std::shared_ptr<const Masks>& dicStaticBorderID();
    /// Drops the table until it is next read.
    static void destroy() { _masks.reset(); }

private:
    static inline std::shared_ptr<const Masks> _masks;
};

} // namespace skyrowan
