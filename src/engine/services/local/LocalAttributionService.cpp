/*
 * Stands in for an attribution service by writing each command to the journal under "attribution"
 * through `note`. It raises no event in reply, so registering for conversion data or validation
 * results brings none. `trackEvent` files its entry under the caller's own event name, the other
 * commands under a fixed one.
 */
#include "engine/host/Host.h"
#include "engine/services/AttributionService.h"
#include "engine/services/Journal.h"

namespace skyrowan {
namespace {

/// Writes to the journal what the service would be told, keys and receipts aside.
class LocalAttributionService : public AttributionService {
public:
    // Both parameters are unnamed, so the entry can show only that keys were set.
    void setKeys(Text, Text) override { note("setKeys"); }
    void registerForConversionData() override { note("registerForConversionData"); }
    void registerForValidationResults() override { note("registerForValidationResults"); }
    void enableDebugAndSandbox() override { note("enableDebugAndSandbox"); }
    void setUserId(Text userId) override { note("setUserId", Value::map({{"userId", userId}})); }
    void setCurrency(Text code) override { note("setCurrency", Value::map({{"code", code}})); }
    std::string installationId() const override { return "local"; }
    void trackAppLaunch() override { note("trackAppLaunch"); }
    void trackEvent(Text name, Text json) override { note(name, json); }
    // The three unnamed arguments stay out of the entry; the price is text and is written as
    // given, without parsing.
    void validatePurchase(Text, Text, Text, Text price, Text currencyCode, Text json) override {
        note("validatePurchase", Value::map({{"price", price}, {"currencyCode", currencyCode}, {"json", json}}));
    }

private:
    static void note(Text event, const Value& data = {}) {
        Host::instance().journal().write("attribution", event, data);
    }
};

} // namespace

Ref<AttributionService> AttributionService::createLocal() {
    return make<LocalAttributionService>();
}

} // namespace skyrowan
