/*
 * Answers every query about the system with fixed values, so that a desktop run passes for an
 * Android 13 phone; nothing is read from the machine, and callers get the object through the
 * factory.
 */
#include "engine/services/SystemProperties.h"

namespace skyrowan {
namespace {

/// The desktop in its role as a phone.
class LocalSystemProperties : public SystemProperties {
public:
    bool isSupported() const override { return true; }
    bool isAndroid() const override { return true; }
    bool isIOS() const override { return false; }
    bool isOnDevice() const override { return true; }
    Value properties() const override {
        return Value::map({{"model", "Desktop"}, {"os", "Android"}, {"version", "13"}});
    }
};

} // namespace

Ref<SystemProperties> SystemProperties::createLocal() {
    return make<LocalSystemProperties>();
}

} // namespace skyrowan
