/*
 * Passes user, events and session changes to the event analytics service, but only on Android or
 * iOS and once set up. Calls that need the service check `isReady` and run inside `attempt`, so a
 * standard exception is logged and the game goes on.
 */
#include "game/tracking/analytics/FlurryWrapper.h"

#include "engine/services/EventAnalytics.h"
#include "engine/services/Services.h"
#include "foundation/Log.h"
#include "game/shell/AppLifecycleUtil.h"
#include "game/tracking/TrackParams.h"

namespace skyrowan {
namespace {

EventAnalytics& service() {
    return Services::get<EventAnalytics>();
}

// Catches what derives from `std::exception` and returns false for it; anything else passes
// through.
template <class Call>
bool attempt(std::string_view operation, const Call& call) {
    try {
        call();
        return true;
    } catch (const std::exception& error) {
        Log::log(fmt::format("[FlurryWrapper] {} {} ", operation, error.what()));
        return false;
    }
}

} // namespace

void FlurryWrapper::construct(Text userId, Text androidKey, Text iosKey) {
    // The result of `attempt` is stored over the flag that `setup` raised itself, so a throw out
    // of `setup` leaves the wrapper off and later calls do nothing.
    _isSetUp = isSupported() && attempt("setup", [&] { setup(userId, androidKey, iosKey); });
    setUserId(userId);
}

void FlurryWrapper::setup(Text userId, Text androidKey, Text iosKey) {
    Log::log("[FlurryWrapper] version", service().version(), "agent", service().agentVersion());
    // Raised early because `setUserId` and `activateHandler` below ask `isReady` and would
    // otherwise do nothing.
    _isSetUp = true;
    if (!userId.empty()) {
        setUserId(userId);
    }
    // A failure in here is logged and its result dropped, so it does not turn the wrapper off.
    attempt("setKeyAndStartSession", [&] {
        service().setKeys(iosKey, androidKey);
        activateHandler();
    });
    service().setLogEnabled(true);
}

bool FlurryWrapper::isSupported() const {
    return (AppLifecycleUtil::isAndroid() || AppLifecycleUtil::isIOS()) && service().isSupported();
}

void FlurryWrapper::setUserId(Text userId) {
    if (isReady()) {
        attempt("setUserId", [&] { service().setUserId(userId); });
    }
}

void FlurryWrapper::sendCustomEvent(const TrackParams& record) {
    const Value parameters = Value::map();
    for (const Dict& param : record.params()) {
        parameters.set(param.propName(), param.data());
    }
    logEvent(record.eventName(), parameters);
}

void FlurryWrapper::logEvent(Text eventName, const Value& parameters) {
    if (isReady()) {
        attempt("logEvent", [&] { service().logEvent(eventName, parameters); });
    }
}

void FlurryWrapper::activateHandler() {
    if (isReady()) {
        attempt("startSession", [] { service().startSession(); });
    }
}

void FlurryWrapper::deactivateHandler() {
    if (isReady()) {
        attempt("endSession", [] { service().endSession(); });
    }
}

} // namespace skyrowan
