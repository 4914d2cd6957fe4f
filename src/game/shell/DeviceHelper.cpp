/*
 * Answers questions about the device by putting them to the system service through `ask`, which
 * turns an unsupported service or an exception into an absent value that the callers replace with
 * their fallbacks. The unique id goes another way: `setup` takes it from the monitor's MAC address
 * and keeps it in the game's context, and the getter only reads it back.
 */
#include "game/shell/DeviceHelper.h"

#include "engine/services/Services.h"
#include "engine/services/SystemProperties.h"
#include "foundation/Log.h"
#include "game/session/Context.h"
#include "game/shell/monitor/MonitorWrapper.h"

namespace skyrowan {
namespace {

/// The device's id as the game in play read it.
struct DeviceId {
    std::string deviceUniqueID;
};

DeviceId& deviceId() {
    return context().one<DeviceId>();
}

/// Absent when the service is not supported or fails.
template <class Question>
Value ask(std::string_view member, const Question& question) {
    try {
        const SystemProperties& system = Services::get<SystemProperties>();
        return system.isSupported() ? Value(question(system)) : Value();
    } catch (const std::exception& error) {
        Log::log("DeviceHelper |", member, "| internal error of the extension:", error.what());
        return {};
    }
}

Value systemProperties() {
    return ask("sysProperty", [](const SystemProperties& system) { return system.properties(); });
}

// Sets a colon between pairs of digits: "a1b2c3" becomes "a1:b2:c3". An odd count leaves a single
// digit in the last group.
std::string withColons(const std::string& digits) {
    std::string address;
    for (std::size_t start = 0; start < digits.size(); start += 2) {
        address += (start > 0 ? ":" : "") + digits.substr(start, 2);
    }
    return address;
}

} // namespace

void DeviceHelper::setup() {
    // Set first, so that an exception from `macAddress` leaves this id in place. A monitor that
    // merely has no address throws nothing here, and the id becomes `MAC_DEFAULT` instead.
    deviceId().deviceUniqueID = "1";
    try {
        deviceId().deviceUniqueID = macAddress();
    } catch (const std::exception& error) {
        Log::log("DeviceHelper | deviceUniqueID | internal error of the extension:", error.what());
    }
}

std::string DeviceHelper::macAddress() {
    const std::optional<std::string> address = context().one<MonitorWrapper>().macAddress();
    if (!address) {
        return MAC_DEFAULT;
    }
    return address->find(':') == std::string::npos ? withColons(*address) : *address;
}

const std::string& DeviceHelper::osName() {
    const auto nameOf = [](const SystemProperties& system) {
        return system.isAndroid() ? ANDROID : system.isIOS() ? IOS : WINDOWS;
    };
    // Asked once in the life of the process: whatever the first call gets is kept, even the
    // `WINDOWS` fallback after a failure.
    static const std::string name = ask("osName", nameOf).valueOr(WINDOWS).toString();
    return name;
}

bool DeviceHelper::isMobileDevice() {
    return ask("isMobileDevice", [](const SystemProperties& system) { return system.isOnDevice(); }).toBool();
}

std::string DeviceHelper::deviceModel() {
    const Value properties = systemProperties();
    return properties ? properties["model"].toString() : DEVICE_MODEL_DEFAULT;
}

std::string DeviceHelper::osNameFull() {
    const Value properties = systemProperties();
    if (!properties) {
        return OS_NAME_DEFAULT;
    }
    return properties["os"].toString() + (properties.has("version") ? "_" + properties["version"].toString() : "");
}

const std::string& DeviceHelper::deviceUniqueID() {
    return deviceId().deviceUniqueID;
}

} // namespace skyrowan
