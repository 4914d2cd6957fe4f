#pragma once

#include "engine/core/ObjectIds.h"
#include "game/shell/monitor/MonitorErrorValidator.h"
#include "game/shell/monitor/MonitorEventTracker.h"

namespace skyrowan {

/// The game's one way to the monitor, on Android only; no failure of the monitor gets past it.
class MonitorWrapper : public UnkeyedObject {
public:
    bool isReady() const;
    std::optional<std::string> macAddress() const;
    void log(std::string_view message) const;
    void trackError(int errorId, std::string_view message, std::string_view stackTrace = {});

    MonitorEventTracker& eventTracker() { return _eventTracker; }
    MonitorErrorValidator& errorValidator() { return _errorValidator; }

private:
    template <class T, class... Args>
    friend Ref<T> make(Args&&... args);
    MonitorWrapper();

    /// Runs the call when the monitor is ready, and logs its failure.
    template <class Call>
    void whenReady(std::string_view failure, const Call& call) const;

    bool _hasExtension = false;
    MonitorEventTracker _eventTracker;
    MonitorErrorValidator _errorValidator;
};

} // namespace skyrowan
