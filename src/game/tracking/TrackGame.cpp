#include "game/tracking/TrackGame.h"

#include "engine/host/Host.h"
#include "foundation/Log.h"
#include "foundation/config/Config.h"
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

} // namespace

TrackGame& TrackGame::instance() {
    static TrackGame game;
    return game;
}

TrackService_1& TrackGame::ts1() const {
    return TessaryManager::instance().track().serviceOne();
}

TrackService_2& TrackGame::ts2() const {
    return TessaryManager::instance().track().serviceTwo();
}

void TrackGame::initTrackService1() {
    // The game itself has no use for the action records.
    ts1().setCallBack(callback([] {}));
    ts1().setGetUniqueLevelNumMethod(&TrackedPlayer::uniqueLevel);
}

void TrackGame::initTrackService2() {
    ts2().initBaseInfo(DeviceHelper::deviceModel(), DeviceHelper::osNameFull(), DeviceHelper::deviceUniqueID(),
                       Host::instance().userAgent());
    ts2().initSendUrls(applicationCode(), trackingEndpoint());
    Log::log(ts2().print());
    ts2().setGetUniqueLevelNumMethod(&TrackedPlayer::uniqueLevel);
}

} // namespace skyrowan
