#include "engine/host/Host.h"
#include "engine/host/Store.h"
#include "engine/services/Journal.h"
#include "engine/services/MonitorService.h"
#include "engine/time/Chance.h"

#include <random>

namespace skyrowan {
namespace {

/// Drawn once for the save folder and kept: it is a guest's identity, and tells nothing about the machine. The
/// system's entropy makes it, so that two copies of the game that run with one seed still have addresses of their
/// own; the draws from the rules' source stay as they were, so that a seed goes on giving the game that it gave.
std::string installationAddress() {
    Store& device = Host::instance().store("device");
    if (!device.has("address")) {
        std::random_device entropy;
        std::array<unsigned, 6> bytes{};
        for (unsigned& byte : bytes) {
            byte = (toUint32(Chance::random() * 256) ^ entropy()) % 256;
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
