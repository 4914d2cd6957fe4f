/*
 * Plays a phone's notification services from memory: `schedule` files a notification by id,
 * `cancel` and `cancelAll` take it out, and `deliver` makes it arrive. No timer runs here, so a
 * fire time is only recorded and nothing arrives until `deliver` is called.
 */
#include "engine/services/local/LocalDeviceServices.h"

#include "engine/core/Error.h"
#include "engine/host/Host.h"
#include "engine/services/Journal.h"

namespace skyrowan {
namespace {

void note(std::string_view event, const Value& data = {}) {
    Host::instance().journal().write("device", event, data);
}

} // namespace

Ref<DeviceServices> DeviceServices::createLocal() {
    return make<LocalDeviceServices>();
}

void LocalDeviceServices::create() {
    if (script.failsToCreate) {
        throw Error("The device services did not start.");
    }
}

void LocalDeviceServices::registerForNotifications() {
    script.isRegistered = true;
    note("register");
}

void LocalDeviceServices::schedule(const LocalNotification& notification) {
    // Scheduling an id again replaces the notification that was pending under it.
    _pending[notification.id] = notification;
    note("schedule", Value::map({{"id", notification.id},
                                 {"fireTime", notification.fireTime},
                                 {"repeatSeconds", notification.repeatSeconds},
                                 {"title", notification.title},
                                 {"message", notification.message},
                                 {"extraData", notification.extraData},
                                 {"soundName", notification.soundName}}));
}

void LocalDeviceServices::cancel(int notificationId) {
    // An unknown id erases nothing, but the call is still journalled.
    _pending.erase(notificationId);
    note("cancel", notificationId);
}

void LocalDeviceServices::cancelAll() {
    _pending.clear();
    note("cancelAll");
}

void LocalDeviceServices::setBadgeNumber(int number) {
    note("badge", number);
}

void LocalDeviceServices::vibrate(double seconds) {
    note("vibrate", seconds);
}

void LocalDeviceServices::deliver(int notificationId, EventName how) {
    // This must be a copy, as the erase below destroys the map's entry before the dispatch. An id
    // that is not pending makes `at` throw.
    const LocalNotification notification = _pending.at(notificationId);
    // Erasing before the dispatch lets a listener schedule the same id again without losing it. A
    // notification with `repeatSeconds` of 60 stays pending and can be delivered again.
    if (notification.repeatSeconds == 0) {
        _pending.erase(notificationId);
    }
    dispatch(how, Value::box(notification));
}

} // namespace skyrowan
