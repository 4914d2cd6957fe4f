#include "game/tracking/TrackGame.h"

#include "engine/host/Host.h"
#include "foundation/Log.h"
#include "foundation/config/Config.h"
#include "game/session/Context.h"
#include "game/session/Tracking.h"
#include "game/shell/AppLifecycleUtil.h"
#include "game/shell/DeviceHelper.h"
#include "game/tracking/TessaryManager.h"
#include "game/tracking/TrackedPlayer.h"

namespace skyrowan {
namespace {

std::string_view applicationCode() {
    if (AppLifecycleUtil::isIOS()) {
        return "n/a";
    }
    return AppLifecycleUtil::isAndroid() ? "skr" : "";
}

/// Empty when no host is configured.
std::string trackingEndpoint() {
    const std::string host = Config::getProjectConfig("connection")["trackingHost"].toString();
    return host.empty() ? "" : host + (host.ends_with('/') ? "" : "/") + "track/";
}

/// Tracking's answer to what the lower folders report.
class TrackingAnswer final : public Tracking {
public:
    void trackCompleteLoad(double seconds) override { ts1().trackCompleteLoad(seconds); }
    void trackDriverInfo(std::string_view driver, bool isHardware) override {
        ts1().trackDriverInfo(driver, isHardware);
    }
    void trackNotificationsRestriction(std::string_view deviceName, std::string_view deviceModel,
                                       std::string_view restrictionTag) override {
        ts1().trackNotificationsRestriction(deviceName, deviceModel, restrictionTag);
    }
    void onResumedFromLocalNotification(const Value& properties) override {
        ts1().onResumedFromLocalNotification(properties);
    }
    void onBalanceUpdated(double oldBalance, double newBalance) override {
        ts1().onBalanceUpdated(oldBalance, newBalance);
    }
    void unlimLivesEnabled(unsigned level) override { ts1().unlimLivesEnabled(level); }

private:
    static TrackService_1& ts1() { return context().one<TrackGame>().ts1(); }
};

} // namespace

TrackService_1& TrackGame::ts1() const {
    return context().one<TessaryManager>().track().serviceOne();
}

TrackService_2& TrackGame::ts2() const {
    return context().one<TessaryManager>().track().serviceTwo();
}

void TrackGame::initTrackService1() {
    // The game itself has no use for the action records.
    ts1().setCallBack(callback([] {}));
    ts1().setGetUniqueLevelNumMethod(&TrackedPlayer::uniqueLevel);
}

void TrackGame::initTrackService2() {
    ts2().initBaseInfo(DeviceHelper::deviceModel(), DeviceHelper::osNameFull(), DeviceHelper::deviceUniqueID(),
                       context().host().userAgent());
    ts2().initSendUrls(applicationCode(), trackingEndpoint());
    Log::log(ts2().print());
    ts2().setGetUniqueLevelNumMethod(&TrackedPlayer::uniqueLevel);
}

void TrackGame::answerReports(Context& context) {
    context.provide<Tracking, TrackingAnswer>();
}

} // namespace skyrowan
