/*
 * Passes errors, log lines and custom events to the monitor service. The constructor connects
 * once, and its result decides whether later calls reach the service or do nothing. Events arrive
 * as typed maps and leave as one flat JSON object.
 */
#include "game/shell/monitor/MonitorExtension.h"

#include "engine/core/Json.h"
#include "engine/host/Host.h"
#include "engine/services/MonitorService.h"
#include "engine/services/Services.h"
#include "game/session/Context.h"
#include "game/shell/texts/DateText.h"

namespace skyrowan {
namespace {

MonitorService& service() {
    return Services::get<MonitorService>();
}

// The maps are joined in the order numbers, strings, booleans, dates, so for a name that occurs
// twice the later kind wins.
Value flattened(const CustomEventData& data) {
    const Value parameters = Value::map();
    for (const Value& plain : {data.numberParams, data.stringParams, data.booleanParams}) {
        for (const auto& [name, value] : plain.members()) {
            parameters.set(name, value);
        }
    }
    for (const auto& [name, moment] : data.dateParams.members()) {
        // A date without a moment is left out, since there is nothing to format.
        if (!moment.isNull()) {
            parameters.set(name, DateText::utcStamp(moment.to<Milliseconds>()));
        }
    }
    return parameters;
}

} // namespace

MonitorExtension::MonitorExtension() : _isInited(service().connect(EXTENSION_ID)) {
    if (!_isInited) {
        Host::trace(fmt::format(
            "{} ERROR - Extension context is null. Please check if extension.xml is setup correctly.", TAG));
    }
}

bool MonitorExtension::isSupported() const {
    return context().host().manufacturer().find("Android") != std::string_view::npos;
}

// Does nothing without a connection. A failure is logged with the operation's name and then thrown
// on, so callers must still expect exceptions.
template <class Call>
void MonitorExtension::callService(std::string_view operation, const Call& call) const {
    if (!_isInited) {
        return;
    }
    try {
        call();
    } catch (const std::exception& error) {
        log(fmt::format("{}{} failed : {} ", TAG, operation, error.what()));
        throw;
    }
}

void MonitorExtension::trackError(int errorId, std::string_view message, std::string_view stackTrace) const {
    callService("trackError", [&] { service().trackError(std::to_string(errorId), message, stackTrace); });
}

void MonitorExtension::log(std::string_view message) const {
    if (_isInited) {
        service().log(message);
    }
}

std::optional<std::string> MonitorExtension::macAddress() {
    // Only an address that was found is kept; while there is none, each call asks the service
    // again.
    if (!_macAddress) {
        callService("get macAddress",
                    [&] { _macAddress = service().getMacAddress()["mac"].to<std::optional<std::string>>(); });
    }
    return _macAddress;
}

// Returns the flat parameters that were sent, or null when there is no connection or no event
// name.
Value MonitorExtension::customEvent(std::string_view eventName, const CustomEventData& data) const {
    if (!_isInited || eventName.empty()) {
        return nullptr;
    }
    const Value parameters = flattened(data);
    callService("customEvent", [&] { service().customEvent(eventName, Json::write(parameters)); });
    return parameters;
}

} // namespace skyrowan
