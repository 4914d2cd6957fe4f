/*
 * Checks how the device's id, system name and model are derived from scripted monitor and system
 * services. Each test installs its service before it asks `DeviceHelper`, and the id is read only
 * after `DeviceHelper::setup`. The id cases each run apart in a harness, while the system test
 * changes one installed service between its questions.
 */
#include "game/shell/DeviceHelper.h"

#include "engine/services/MonitorService.h"
#include "engine/services/Services.h"
#include "engine/services/SystemProperties.h"
#include "support/Harness.h"

namespace skyrowan {
namespace {

/// The monitor extension, which knows the device's address.
class ScriptedMonitor : public MonitorService {
public:
    // Takes the argument given to `make`. No value stands for a device whose address cannot be
    // told.
    void construct(std::optional<std::string> mac) { _mac = std::move(mac); }

    bool connect(Text) override { return true; }
    // Without an address the map has no "mac" entry at all, which is the case that ends in
    // "mac_unknown".
    Value getMacAddress() override { return _mac ? Value::map({{"mac", *_mac}}) : Value::map(); }
    void trackError(Text, Text, Text) override {}
    void log(Text) override {}
    void customEvent(Text, Text) override {}

private:
    std::optional<std::string> _mac;
};

/// An operating system that tells what the test wants, and can change its mind.
class ScriptedSystem : public SystemProperties {
public:
    bool isSupported() const override { return supported; }
    bool isAndroid() const override { return android; }
    // Derived from `android`, so the two systems are never both claimed.
    bool isIOS() const override { return !android; }
    bool isOnDevice() const override { return true; }
    Value properties() const override { return described; }

    bool supported = true;
    bool android = true;
    Value described;
};

TEST(DeviceHelper, TheDeviceIdIsTheAddressWithColonsBetweenPairs) {
    // Digits are split into pairs from the left, and an odd one stays alone at the end: "12345"
    // gives "12:34:5". An address that already has colons is left as it is.
    const std::pair<std::optional<std::string>, std::string> cases[] = {
        {"0a1b2c3d4e5f", "0a:1b:2c:3d:4e:5f"}, {"00:11:22", "00:11:22"}, {"12345", "12:34:5"}, {{}, "mac_unknown"}};
    for (const auto& [mac, expected] : cases) {
        const Value id = Harness::runApart({}, [mac](Harness&) {
            Services::install<MonitorService>(make<ScriptedMonitor>(mac));
            DeviceHelper::setup();
            return Value(DeviceHelper::deviceUniqueID());
        });
        EXPECT_EQ(id, expected) << mac.value_or("none");
    }
}

TEST(DeviceHelper, TheSystemIsAskedEachTimeButItsNameOnlyOnce) {
    const Harness game;
    const auto system = make<ScriptedSystem>();
    Services::install<SystemProperties>(system);
    system->described = Value::map({{"os", "Android"}, {"version", "9"}, {"model", "Pixie"}});
    EXPECT_EQ(DeviceHelper::osNameFull(), "Android_9");
    EXPECT_EQ(DeviceHelper::deviceModel(), "Pixie");
    EXPECT_EQ(DeviceHelper::osName(), "android");
    // Without a version the underscore goes too, so no "Android_" is left. The name is put
    // together from the properties at each ask.
    system->described.erase("version");
    EXPECT_EQ(DeviceHelper::osNameFull(), "Android");

    system->android = false;
    system->supported = false;
    // The system now says it is not Android, but the name was remembered when it was first asked
    // for above. The full name and the model are read again and fall back to their unknown values.
    EXPECT_EQ(DeviceHelper::osName(), "android");
    EXPECT_TRUE(DeviceHelper::isMobilePlatform());
    EXPECT_EQ(DeviceHelper::osNameFull(), "os_unknown");
    EXPECT_EQ(DeviceHelper::deviceModel(), "device_unknown");
}

} // namespace
} // namespace skyrowan
