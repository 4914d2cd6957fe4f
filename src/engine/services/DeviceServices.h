#pragma once

#include "engine/core/EventDispatcher.h"

#include <cstdint>
#include <optional>
#include <string>

namespace skyrowan {

/// What a device tells of itself.
struct DeviceDetails {
    std::string model;
    std::string name;
    std::string osVersion;
    /// The year in which such a device would have been a fast one.
    int yearClass = 0;

    std::string toString() const {
        return fmt::format("model: {}, name: {}, OS: {}, year class: {}", model, name, osVersion, yearClass);
    }
};

/// A message that the device shows at a set time.
struct LocalNotification {
    int id = 0;
    /// In seconds since 1970.
    std::int64_t fireTime = 0;
    /// 0 shows it once.
    int repeatSeconds = 0;
    std::string title;
    std::string message;
    Value extraData;
    std::string soundName;

    std::string_view type() const { return repeatSeconds > 0 ? "repeating" : "single"; }
};

/// The phone's local notifications, icon badge, vibration and details.
class DeviceServices : public EventDispatcher {
public:
    /// Both carry a boxed `LocalNotification`: one that fell due while the game ran, or one that the player tapped.
    static constexpr auto LOCAL_NOTIFICATION = EventName{"DeviceServices::LOCAL_NOTIFICATION"};
    static constexpr auto RESUMED_FROM_NOTIFICATION = EventName{"DeviceServices::RESUMED_FROM_NOTIFICATION"};

    static Ref<DeviceServices> createLocal();

    virtual bool isSupported() const = 0;
    /// Comes before all that follows; may throw.
    virtual void create() = 0;
    virtual std::string version() const = 0;

    virtual void registerForNotifications() = 0;
    virtual bool isRegisteredForNotifications() const = 0;
    /// Replaces a pending notification of the same id.
    virtual void schedule(const LocalNotification& notification) = 0;
    virtual void cancel(int notificationId) = 0;
    virtual void cancelAll() = 0;
    virtual void setBadgeNumber(int number) = 0;
    virtual void vibrate(double seconds) = 0;

    virtual std::optional<DeviceDetails> details() const = 0;
    virtual bool isRooted() const = 0;
};

} // namespace skyrowan
