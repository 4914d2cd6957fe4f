#include "engine/host/Host.h"
#include "engine/host/Store.h"
#include "engine/services/Journal.h"
#include "engine/services/MonitorService.h"
#include "engine/time/Chance.h"

namespace skyrowan {
namespace {

/// Drawn once and kept: it is a guest's identity, and tells nothing about the machine.
std::string installationAddress() {
    Store& device = Host::instance().store("device");
    if (!device.has("address")) {
        std::array<int, 6> bytes{};
        for (int& byte : bytes) {
            byte = toInt32(Chance::random() * 256);
        }
        device.set("address", fmt::format("{:02x}", fmt::join(bytes, ":")));
    }
    return device.get("address").toString();
}

/// Writes to the journal what the service would be told, keys and receipts aside.
class LocalMonitorService : public MonitorService {
public:
    bool connect(Text) override { return true; }
    Value getMacAddress() override { return Value::map({{"mac", installationAddress()}}); }
    void trackError(Text errorId, Text message, Text stackTrace) override {
        note("trackError", Value::map({{"errorId", errorId}, {"message", message}, {"stackTrace", stackTrace}}));
    }
    void log(Text message) override { note("log", Value::map({{"message", message}})); }
    void customEvent(Text name, Text json) override { note(name, json); }

private:
    static void note(Text event, const Value& data = {}) { Host::instance().journal().write("monitor", event, data); }
};

} // namespace

Ref<MonitorService> MonitorService::createLocal() {
    return make<LocalMonitorService>();
}

} // namespace skyrowan
