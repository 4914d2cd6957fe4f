/*
 * Reports itself as supported and records keys, user, session and event calls in the journal under
 * "eventAnalytics", in the order in which they come. That order is not checked: an event logged
 * outside a session is written all the same.
 */
#include "engine/host/Host.h"
#include "engine/services/EventAnalytics.h"
#include "engine/services/Journal.h"

namespace skyrowan {
namespace {

/// Writes to the journal what the service would be told, keys and receipts aside.
class LocalEventAnalytics : public EventAnalytics {
public:
    bool isSupported() const override { return true; }
    std::string version() const override { return std::string(Host::version()); }
    std::string agentVersion() const override { return "local"; }
    void setKeys(Text, Text) override { note("setKeys"); }
    void setLogEnabled(bool enabled) override { note("setLogEnabled", Value::map({{"enabled", enabled}})); }
    void setUserId(Text userId) override { note("setUserId", Value::map({{"userId", userId}})); }
    void startSession() override { note("startSession"); }
    void endSession() override { note("endSession"); }
    // The caller's name becomes the entry's event, so an event named "endSession" without
    // parameters looks just like the entry of `endSession`.
    void logEvent(Text name, const Value& parameters) override { note(name, parameters); }

private:
    static void note(Text event, const Value& data = {}) {
        Host::instance().journal().write("eventAnalytics", event, data);
    }
};

} // namespace

Ref<EventAnalytics> EventAnalytics::createLocal() {
    return make<LocalEventAnalytics>();
}

} // namespace skyrowan
