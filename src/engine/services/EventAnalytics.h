#pragma once

#include "engine/core/Value.h"

namespace skyrowan {

/// The analytics service that counts named events by session. Any call may throw.
class EventAnalytics : public Object {
public:
    using Text = std::string_view;

    static Ref<EventAnalytics> createLocal();

    virtual bool isSupported() const = 0;
    virtual std::string version() const = 0;
    virtual std::string agentVersion() const = 0;
    virtual void setKeys(Text iosKey, Text androidKey) = 0;
    virtual void setLogEnabled(bool enabled) = 0;
    virtual void setUserId(Text userId) = 0;
    virtual void startSession() = 0;
    virtual void endSession() = 0;
    virtual void logEvent(Text name, const Value& parameters) = 0;
};

} // namespace skyrowan
