#pragma once

#include "engine/core/EventDispatcher.h"

namespace skyrowan {

/// The service that tells which campaign brought a player; it answers with events.
class AttributionService : public EventDispatcher {
public:
    using Text = std::string_view;

    static constexpr auto CONVERSION_LOADED = EventName{"AttributionService::CONVERSION_LOADED"};
    static constexpr auto CONVERSION_FAILED = EventName{"AttributionService::CONVERSION_FAILED"};
    static constexpr auto ATTRIBUTION_FAILED = EventName{"AttributionService::ATTRIBUTION_FAILED"};
    static constexpr auto APP_OPENED = EventName{"AttributionService::APP_OPENED"};
    static constexpr auto VALIDATION_PASSED = EventName{"AttributionService::VALIDATION_PASSED"};
    static constexpr auto VALIDATION_FAILED = EventName{"AttributionService::VALIDATION_FAILED"};

    static Ref<AttributionService> createLocal();

    virtual void setKeys(Text developerKey, Text appId) = 0;
    virtual void registerForConversionData() = 0;
    virtual void registerForValidationResults() = 0;
    virtual void enableDebugAndSandbox() = 0;
    virtual void setUserId(Text userId) = 0;
    virtual void setCurrency(Text code) = 0;
    virtual std::string installationId() const = 0;
    virtual void trackAppLaunch() = 0;
    virtual void trackEvent(Text name, Text json) = 0;
    /// The first three are the store's key, signature and data on Android; the pack, transaction and nothing on iOS.
    virtual void validatePurchase(Text key, Text signature, Text data, Text price, Text currencyCode, Text json) = 0;
};

} // namespace skyrowan
