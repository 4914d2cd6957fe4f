#include "engine/core/Callback.h"

namespace skyrowan::detail {

CallbackIdentity CallbackIdentity::ofLambda(const Object* receiver) {
    static std::uintptr_t lastSerial = 0;
    // No function lies at address 0, so a serial number in the second word is never taken for one.
    return {const_cast<Object*>(receiver), {0, ++lastSerial}};
}

bool CallbackIdentity::operator==(const CallbackIdentity& other) const {
    return receiver.get() == other.receiver.get() && function == other.function;
}

} // namespace skyrowan::detail
