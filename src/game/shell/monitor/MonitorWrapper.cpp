/*
 * Passes log lines, errors and custom events on to MonitorExtension and turns the exceptions of
 * those calls into log lines. The constructor settles once, by the platform and by whether the
 * extension can be fetched, if there is anything to talk to. Later calls go through whenReady,
 * which asks isReady afresh and then has attempt make the call. Custom events come in by the
 * function handed to the event tracker, and errors have to pass the error validator first.
 */
#include "game/shell/monitor/MonitorWrapper.h"

#include "foundation/Log.h"
#include "game/session/Context.h"
#include "game/shell/AppLifecycleUtil.h"
#include "game/shell/monitor/MonitorExtension.h"

namespace skyrowan {
namespace {

void note(std::string_view text) {
    Log::log(fmt::format("[MonitorWrapper] {} ", text));
}

// The extension is fetched inside the try, so an exception from getting it is logged in the same
// way as one from the call itself.
template <class Call>
void attempt(std::string_view failure, const Call& call) {
    try {
        call(context().one<MonitorExtension>());
    } catch (const std::exception& error) {
        note(fmt::format("{} {}", failure, error.what()));
    }
}

void noteEvent(std::string_view eventName, const CustomEventData& data) {
    note(fmt::format("***\nCustom event: {}", eventName));
    for (const Value& parameters : {data.booleanParams, data.dateParams, data.numberParams, data.stringParams}) {
        for (const auto& [name, value] : parameters.members()) {
            note(name + " : " + value.toString());
        }
    }
    note("***");
}

} // namespace

template <class Call>
void MonitorWrapper::whenReady(std::string_view failure, const Call& call) const {
    if (isReady()) {
        attempt(failure, call);
    }
}

MonitorWrapper::MonitorWrapper() {
    _eventTracker.setTrackCustomEventFunction([this](std::string_view eventName, const CustomEventData& data) {
        whenReady("custom event failed", [&](MonitorExtension& extension) {
            noteEvent(eventName, data);
            extension.customEvent(eventName, data);
        });
    });
    if (!AppLifecycleUtil::isAndroid()) {
        note("not supported");
        return;
    }
    // The lambda needs no argument: that it runs at all shows that the extension could be fetched.
    // If fetching throws, _hasExtension stays false and later calls are dropped.
    attempt("init failed", [this](MonitorExtension&) { _hasExtension = true; });
}

bool MonitorWrapper::isReady() const {
    // The flag is tested first, so that off Android the extension is not even asked for.
    return _hasExtension && context().one<MonitorExtension>().isSupported() &&
           context().one<MonitorExtension>().isInited();
}

std::optional<std::string> MonitorWrapper::macAddress() const {
    // Stays empty when the monitor is not ready or the call throws, so callers cannot tell these
    // cases from a missing address.
    std::optional<std::string> address;
    whenReady("get mac address failed", [&](MonitorExtension& extension) { address = extension.macAddress(); });
    return address;
}

void MonitorWrapper::log(std::string_view message) const {
    whenReady("ane log error", [&](MonitorExtension& extension) { extension.log(message); });
}

void MonitorWrapper::trackError(int errorId, std::string_view message, std::string_view stackTrace) {
    const MonitorErrorData error{errorId, std::string(message), std::string(stackTrace)};
    if (!_errorValidator.validate(error)) {
        log("trackError failed - invalid error data or cooldown");
        return;
    }
    whenReady("track error failed", [&](MonitorExtension& extension) {
        extension.trackError(errorId, message, stackTrace);
        // Reached only once the extension's trackError has returned: an error that was not sent,
        // because it threw or the monitor was not ready, is not reported to the validator as sent.
        _errorValidator.onSent(error);
    });
}

} // namespace skyrowan
