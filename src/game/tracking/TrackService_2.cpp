/*
 * Posts remarketing events as web forms, one request at a time. Both initialisers have to succeed
 * before anything is sent. An event that arrives while a request is in flight waits in a pool held
 * in memory, and each response starts the next waiting one. Failed events stay in the pool,
 * marked, until refreshSendNotifications releases them.
 */
#include "game/tracking/TrackService_2.h"

#include "engine/host/Host.h"
#include "engine/host/Http.h"
#include "engine/time/SystemTime.h"
#include "foundation/Log.h"
#include "game/session/Context.h"
#include "game/shell/texts/DateText.h"

#include <algorithm>

namespace skyrowan {

// Changes nothing when one of the first three texts is empty. The user agent may be empty.
bool TrackService_2::initBaseInfo(Text deviceModel, Text operatingSystem, Text deviceId, Text userAgent) {
    if (deviceModel.empty() || operatingSystem.empty() || deviceId.empty()) {
        return false;
    }
    _deviceModel = deviceModel;
    _operatingSystem = operatingSystem;
    _deviceId = deviceId;
    _userAgent = userAgent;
    // isInit tests for exactly 2, so each of the two initialisers should succeed once; a repeated
    // success counts too.
    ++_initCount;
    return true;
}

bool TrackService_2::initSendUrls(Text applicationCode, Text host, Text protocol) {
    if (applicationCode.empty() || host.empty()) {
        return false;
    }
    _applicationCode = applicationCode;
    // A scheme written into the host is not taken: only this machine is reached without HTTPS.
    const std::size_t scheme = host.find("://");
    // Skips the three characters of the separator: found at position 4, the host starts at 7.
    _host = scheme == Text::npos ? host : host.substr(scheme + 3);
    // A given protocol wins. The loopback test needs _host without its scheme, so the line above
    // has to run first.
    _protocol = !protocol.empty() ? protocol : Http::isLoopback(_host) ? "http://" : "https://";
    ++_initCount;
    return true;
}

void TrackService_2::sendOrder(Text product, const Value& tier, Text receipt, Text skill, unsigned level, Text location,
                               Text refer, int branch) {
    const unsigned levelId = _uniqueLevel ? _uniqueLevel(level, {}, false, true) : level;
    send(ORDER, Value::map({{"p", product},
                            {"t", tier},
                            {"r", receipt},
                            {"l", levelId},
                            {"loc", location},
                            {"ref", refer},
                            {"set", branch},
                            {"s", skill}}));
}

// Clears the failure marks and starts one event; the responses then carry on with the others in
// turn.
void TrackService_2::refreshSendNotifications() {
    for (Send& pooled : _pool) {
        pooled.error = false;
    }
    sendNextFromPool();
}

std::string TrackService_2::print() const {
    const auto shown = [](Text text) { return text.empty() ? "null" : text; };
    return fmt::format("OS: {}, Device: {}, DeviceUniqueID: {}, UserAgent: {}, Link: {}{}{}", shown(_operatingSystem),
                       shown(_deviceModel), shown(_deviceId), shown(_userAgent), shown(_protocol), shown(_host),
                       shown(_applicationCode));
}

// Events sent before both initialisers have succeeded are dropped, not pooled.
void TrackService_2::send(Text event, const Value& ownFields) {
    if (!isInit()) {
        return;
    }
    const Value baseFields =
        Value::map({{"_o", _operatingSystem}, {"_i", _deviceId}, {"_n", _deviceModel}, {"ua", _userAgent}});
    const Value vars = Value::map();
    // Own fields come second, so they replace a base field of the same name. Fields with an empty
    // text are left out of the form.
    for (const Value& fields : {baseFields, ownFields}) {
        for (const auto& [name, value] : fields.members()) {
            if (!value.toString().empty()) {
                vars.set(name, value);
            }
        }
    }
    postOrPool({std::string(event), vars});
}

void TrackService_2::postOrPool(Send send) {
    if (_inFlight) {
        pool(std::move(send), false);
        return;
    }
    // Nothing is put between host and application code, so one of them has to bring the separator.
    // The request is built before the event is moved into _inFlight.
    const HttpRequest request{_protocol + _host + _applicationCode + "/" + send.event, Http::encodeForm(send.vars)};
    // Set before sending, since onResponse reads the event from here and further events must see
    // that a request is running.
    _inFlight = std::move(send);
    context().host().http().send(request, skyrowan::callback(this, &TrackService_2::onResponse));
}

// Stamps the local time at each pooling, so an event that fails again carries the time of its
// latest return.
void TrackService_2::pool(Send send, bool error) {
    send.datetime = DateText::local(SystemTime::now());
    send.error = error;
    _pool.push_back(std::move(send));
}

void TrackService_2::sendNextFromPool() {
    // Takes the earliest entry in the pool that is not marked as failed.
    const auto next = std::ranges::find(_pool, false, &Send::error);
    if (next == _pool.end()) {
        return;
    }
    // Moved out before the erase, which invalidates the iterator. Only events that have waited get
    // a "datetime" field.
    Send send = std::move(*next);
    _pool.erase(next);
    send.vars.set("datetime", send.datetime);
    postOrPool(std::move(send));
}

// The reply listener is not called for a SecurityError. An event it sends during its call still
// finds a request in flight, so it is pooled and can go out at the end of this method.
void TrackService_2::onResponse(const HttpResponse& response) {
    if (response.outcome == HttpResponse::Outcome::SecurityError) {
        Log::log("[CORVANE] complete: SecurityError");
    } else {
        Log::log((response.ok() ? "[CORVANE] complete: " : "[CORVANE] error: ") + _inFlight->event);
        _onReply(response);
    }
    if (!response.ok()) {
        // The mark keeps sendNextFromPool below from repeating the failed event at once, which
        // could go on without end.
        pool(*_inFlight, true);
    }
    // Has to come before the next send; otherwise postOrPool would see a request in flight and put
    // the event back into the pool.
    _inFlight.reset();
    sendNextFromPool();
}

} // namespace skyrowan
