#pragma once

#include "engine/core/Value.h"

namespace skyrowan {

/// What the operating system says of itself and of the device. Any call may throw.
class SystemProperties : public Object {
public:
    static Ref<SystemProperties> createLocal();

    virtual bool isSupported() const = 0;
    virtual bool isAndroid() const = 0;
    virtual bool isIOS() const = 0;
    /// False in a simulator.
    virtual bool isOnDevice() const = 0;
    /// A map with "model", "os" and "version".
    virtual Value properties() const = 0;
};

} // namespace skyrowan
