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

    /// While it lives, the log collects nothing: what is reported then is another log's to tell.
    class Pause {
    public:
        explicit Pause(FaultLog* log);
        Pause(const Pause&) = delete;
        Pause& operator=(const Pause&) = delete;
        ~Pause();

    private:
        std::shared_ptr<bool> _isPaused;
    };

private:
    std::shared_ptr<std::vector<Fault>> _faults;
    std::shared_ptr<bool> _isPaused = std::make_shared<bool>(false);
};

} // namespace skyrowan
