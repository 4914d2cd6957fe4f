#pragma once

#include "engine/core/Value.h"

namespace skyrowan {

class TrackParams;

/// Hands records to the event analytics service, whose errors are only logged.
class FlurryWrapper : public Object {
public:
    using Text = std::string_view;

    void construct(Text userId, Text androidKey, Text iosKey);

    bool isSupported() const;
    bool isReady() const { return isSupported() && _isSetUp; }

    void setUserId(Text userId);
    void sendCustomEvent(const TrackParams& record);
    void logEvent(Text eventName, const Value& parameters);
    void activateHandler();
    void deactivateHandler();

private:
    void setup(Text userId, Text androidKey, Text iosKey);

    bool _isSetUp = false;
};

} // namespace skyrowan
