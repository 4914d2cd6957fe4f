#pragma once

#include "engine/core/Error.h"

#include <string>
#include <utility>

namespace skyrowan {

/// Called from the constructor of a class that the process keeps one object of: the second construction of
/// `Owner` throws `refusal`.
template <class Owner>
void claimSingleInstance(const std::string& refusal = "Singleton") {
    static bool claimed = false;
    if (std::exchange(claimed, true)) {
        throw Error(refusal);
    }
}

} // namespace skyrowan
