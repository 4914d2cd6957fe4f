#pragma once

#include "engine/core/Value.h"

namespace skyrowan {

/// Our own collector of errors and events, which also knows the device's address. Any call may throw.
class MonitorService : public Object {
public:
    using Text = std::string_view;

    static Ref<MonitorService> createLocal();

    /// False when the device has no such extension.
    virtual bool connect(Text extensionId) = 0;
    /// A map whose "mac" is the address.
    virtual Value getMacAddress() = 0;
    virtual void trackError(Text errorId, Text message, Text stackTrace) = 0;
    virtual void log(Text message) = 0;
    virtual void customEvent(Text name, Text json) = 0;
};

} // namespace skyrowan
