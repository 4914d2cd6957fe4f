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

TrackService_1& serviceOne(Context& context) {
    return context.one<TrackGame>().ts1();
}

/// The service is answered by the part of service one that does its work, reached when the service is first asked,
/// as the first report made the tracking then.
template <class Section, class Part>
void answerBy(Context& context, Part& (TrackService_1::*part)()) {
    context.answerWhenAsked<Section>([&context, part]() -> Section& { return (serviceOne(context).*part)(); });
}

/// Tracking's answer to what the game tells the remarketing endpoint: the context's second service. Service two is a
/// game object, whose id the objects made after it count on, and a service's id stands apart from the game's, so it
/// cannot answer the service itself; these hand each call to it.
class RemarketingAnswer final : public Remarketing {
public:
    bool isInit() override { return ts2().isInit(); }
    void sendInstall() override { ts2().sendInstall(); }
    void sendEnterGame() override { ts2().sendEnterGame(); }
    void sendFBLogin(Text userId) override { ts2().sendFBLogin(userId); }
    void sendOrder(Text product, const Value& tier, Text receipt, Text skill, unsigned level, Text location, Text refer,
                   int branch) override {
        ts2().sendOrder(product, tier, receipt, skill, level, location, refer, branch);
    }
    void refreshSendNotifications() override { ts2().refreshSendNotifications(); }
    const std::string& bankCalledFrom() override { return ts2().bankCalledFrom(); }
    void setBankCalledFrom(Text place) override { ts2().setBankCalledFrom(place); }
    std::string print() override { return ts2().print(); }

private:
    static TrackService_2& ts2() { return context().one<TrackGame>().ts2(); }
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
    context.answerWhenAsked<Reports>([&context]() -> Reports& { return serviceOne(context); });
    answerBy<SessionReports>(context, &TrackService_1::sessions);
    answerBy<Tracking>(context, &TrackService_1::sessions);
    answerBy<LevelReports>(context, &TrackService_1::levels);
    answerBy<EconomyReports>(context, &TrackService_1::economy);
    answerBy<SocialReports>(context, &TrackService_1::social);
    answerBy<AdReports>(context, &TrackService_1::ads);
    answerBy<PopupReports>(context, &TrackService_1::popups);
    context.provide<Remarketing, RemarketingAnswer>();
}

} // namespace skyrowan
