/*
 * Connects the game's reporting interfaces to the two tracking services, which the context's
 * TessaryManager owns. answerReports only registers how each interface is to be answered, and a
 * service is looked up when its interface is first asked for. The two init methods give the
 * services their settings, and both receive the same function for level numbers, so the services
 * number levels alike.
 */
#include "game/tracking/TrackGame.h"

#include "engine/host/Host.h"
#include "foundation/Log.h"
#include "foundation/config/Config.h"
#include "game/session/Context.h"
#include "game/session/Tracking.h"
#include "game/shell/AppLifecycleUtil.h"
#include "game/shell/DeviceHelper.h"
#include "game/tracking/Remarketing.h"
#include "game/tracking/SessionReports.h"
#include "game/tracking/TessaryManager.h"
#include "game/tracking/TrackedPlayer.h"

namespace skyrowan {
namespace {

// iOS is tested first, and a platform that is neither iOS nor Android gets an empty code. The view
// points at string literals, so it stays valid.
std::string_view applicationCode() {
    if (AppLifecycleUtil::isIOS()) {
        return "n/a";
    }
    return AppLifecycleUtil::isAndroid() ? "skr" : "";
}

/// Empty when no host is configured.
std::string trackingEndpoint() {
    const std::string host = Config::getProjectConfig("connection")["trackingHost"].toString();
    // Adds a slash only where the host lacks one, so "host" and "host/" both give "host/track/".
    return host.empty() ? "" : host + (host.ends_with('/') ? "" : "/") + "track/";
}

TrackService_1& serviceOne(Context& context) {
    return context.one<TrackGame>().ts1();
}

/// The service is answered by the part of service one that does its work, reached when the service is first asked,
/// as the first report made the tracking then.
template <class Section, class Part>
void answerBy(Context& context, Part& (TrackService_1::*part)()) {
    // The context is captured by reference and must outlive the registered answer; the member
    // pointer is captured by value.
    context.answerWhenAsked<Section>([&context, part]() -> Section& { return (serviceOne(context).*part)(); });
}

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
    context.answerWhenAsked<Reports>([&context]() -> Reports& { return serviceOne(context); });
    answerBy<SessionReports>(context, &TrackService_1::sessions);
    // SessionReports derives from Tracking, and both are answered by the same sessions part, so
    // they share its loading flags.
    answerBy<Tracking>(context, &TrackService_1::sessions);
    answerBy<LevelReports>(context, &TrackService_1::levels);
    answerBy<EconomyReports>(context, &TrackService_1::economy);
    answerBy<SocialReports>(context, &TrackService_1::social);
    answerBy<AdReports>(context, &TrackService_1::ads);
    answerBy<PopupReports>(context, &TrackService_1::popups);
    // The one interface here that service two answers.
    context.answerWhenAsked<Remarketing>([&context]() -> Remarketing& { return context.one<TrackGame>().ts2(); });
}

} // namespace skyrowan
