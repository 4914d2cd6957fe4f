#pragma once

#include "engine/core/Faults.h"

#include <memory>
#include <string>
#include <vector>

namespace skyrowan {

/// Collects the faults that are reported while it exists, each different one once.
class FaultLog {
public:
    FaultLog();

    bool empty() const { return _faults->empty(); }
    std::size_t size() const { return _faults->size(); }
    /// Hands over the faults so far, as "kind: detail", and forgets them.
    std::vector<std::string> take();

private:
    std::shared_ptr<std::vector<Fault>> _faults;
};

} // namespace skyrowan
