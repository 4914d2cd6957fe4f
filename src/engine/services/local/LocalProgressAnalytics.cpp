/*
 * Turns progress and payment reports into journal entries under "progressAnalytics", one for each
 * call, through `note`. No level or session is remembered between calls, so repeated or missing
 * ones are recorded as they come.
 */
#include "engine/host/Host.h"
#include "engine/services/Journal.h"
#include "engine/services/ProgressAnalytics.h"

namespace skyrowan {
namespace {

/// Writes to the journal what the service would be told, keys and receipts aside.
class LocalProgressAnalytics : public ProgressAnalytics {
public:
    // Both arguments are unnamed and stay out of the journal; the entry shows only that the call
    // was made.
    void init(Text, Text) override { note("init"); }
    void setUserId(Text userId) override { note("setUserId", Value::map({{"userId", userId}})); }
    void setCurrentLevel(int level) override { note("setCurrentLevel", Value::map({{"level", level}})); }
    void startSession() override { note("startSession"); }
    void endSession() override { note("endSession"); }
    // Name and parameters go through unwrapped, so only the data tells an event named "levelUp"
    // from an entry of `levelUp`.
    void customEvent(Text name, const Value& parameters) override { note(name, parameters); }
    // The resources are nested whole, so a "level" among them cannot clash with the level itself:
    // level 5 with 20 gold gives {"level": 5, "resources": {"gold": 20}}.
    void levelUp(int level, const Value& resources) override {
        note("levelUp", Value::map({{"level", level}, {"resources", resources}}));
    }
    // Amount and price are whole numbers here, whereas `realPayment` takes a fractional price;
    // 4.99 passed to this method would be cut to 4.
    void inAppPurchase(Text id, Text type, int amount, int price, Text currency) override {
        note("inAppPurchase",
             Value::map({{"id", id}, {"type", type}, {"amount", amount}, {"price", price}, {"currency", currency}}));
    }
    void realPayment(Text transactionId, double price, Text product, Text currencyCode) override {
        note("realPayment", Value::map({{"transactionId", transactionId},
                                        {"price", price},
                                        {"product", product},
                                        {"currencyCode", currencyCode}}));
    }
    void socialNetworkConnect() override { note("socialNetworkConnect"); }
    void socialNetworkPost(Text reason) override { note("socialNetworkPost", Value::map({{"reason", reason}})); }

private:
    static void note(Text event, const Value& data = {}) {
        Host::instance().journal().write("progressAnalytics", event, data);
    }
};

} // namespace

Ref<ProgressAnalytics> ProgressAnalytics::createLocal() {
    return make<LocalProgressAnalytics>();
}

} // namespace skyrowan
