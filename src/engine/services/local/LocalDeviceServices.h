#pragma once

#include "engine/services/DeviceServices.h"

#include <map>

namespace skyrowan {

/// A desktop in a phone's place: it shows nothing, and writes what it is asked to the journal.
class LocalDeviceServices : public DeviceServices {
public:
    /// How the device answers; tests change it.
    struct Script {
        bool isSupported = true;
        bool failsToCreate = false;
        bool isRegistered = true;
        bool isRooted = false;
        std::optional<DeviceDetails> details = DeviceDetails{"Desktop", "Linux", "14", 2024};
    };

    bool isSupported() const override { return script.isSupported; }
    void create() override;
    std::string version() const override { return "1.0"; }

    void registerForNotifications() override;
    bool isRegisteredForNotifications() const override { return script.isRegistered; }
    void schedule(const LocalNotification& notification) override;
    void cancel(int notificationId) override;
    void cancelAll() override;
    void setBadgeNumber(int number) override;
    void vibrate(double seconds) override;

    std::optional<DeviceDetails> details() const override { return script.details; }
    bool isRooted() const override { return script.isRooted; }

    /// The notifications of this run that have not been cancelled, by id.
    const std::map<int, LocalNotification>& pending() const { return _pending; }
    /// Lets a pending notification arrive, as `LOCAL_NOTIFICATION` or as `RESUMED_FROM_NOTIFICATION`.
    void deliver(int notificationId, EventName how);

    Script script;

private:
    std::map<int, LocalNotification> _pending;
};

} // namespace skyrowan
