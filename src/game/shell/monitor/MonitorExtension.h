#pragma once

#include "engine/core/ObjectIds.h"
#include "game/shell/monitor/CustomEventData.h"

namespace skyrowan {

/// The thin front of the monitor service; a call that fails is told to the monitor's log and thrown on.
class MonitorExtension : public UnkeyedObject {
public:
    static constexpr auto EXTENSION_ID = "com.lumenfold.ane.Monitor";
    static constexpr auto TAG = "[MonitorExtension]";

    bool isInited() const { return _isInited; }
    bool isSupported() const;

    void trackError(int errorId, std::string_view message, std::string_view stackTrace) const;
    void log(std::string_view message) const;
    std::optional<std::string> macAddress();
    /// Returns the parameters as they were sent, or null.
    Value customEvent(std::string_view eventName, const CustomEventData& data) const;

private:
    template <class T, class... Args>
    friend Ref<T> make(Args&&... args);
    MonitorExtension();

    template <class Call>
    void callService(std::string_view operation, const Call& call) const;

    bool _isInited;
    std::optional<std::string> _macAddress;
};

} // namespace skyrowan
