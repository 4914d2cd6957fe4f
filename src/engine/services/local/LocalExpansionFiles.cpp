#include "engine/services/ExpansionFiles.h"

#include "engine/host/Files.h"
#include "engine/host/Host.h"
#include "engine/time/Timer.h"

namespace skyrowan {
namespace {

/// A folder of the package, which is always delivered and mounts at once; there is no archive to unzip. Its events
/// never come within the call: at the next turn, or, in a loop that takes files as they arrive, as the package's files
/// do and in the order asked for, so that a start which waits for the mount goes on before the next frame is drawn
/// rather than after it.
class LocalExpansionFiles : public ExpansionFiles {
public:
    bool isSupported() const override { return true; }
    std::string version() const override { return "local"; }
    void setup() override { sendLater(CONNECTED); }
    std::string authorisationStatus() const override { return "authorised"; }
    void requestAuthorisation() override { sendLater(AUTHORISATION_CHANGED, authorisationStatus()); }
    void addFile(const ExpansionFile&) override {}
    bool isDelivered() const override { return true; }
    void download() override { sendLater(DOWNLOAD_COMPLETE); }
    std::string mountedPath(const ExpansionFile&) const override { return folder() + "expansion"; }
    std::string folder() const override {
        return std::filesystem::absolute(Host::instance().files().resolve("")).string();
    }

    bool mount(const ExpansionFile&) override {
        sendLater(MOUNT_STATE_CHANGED, MOUNTED);
        return true;
    }

    void unzip(const std::string&, const std::string&, Callback<bool> onDone) override {
        Timer::after(0, callback([onDone] { onDone(false); }));
    }

private:
    void sendLater(EventName name, const Value& data = {}) {
        Files& files = Host::instance().files();
        if (!files.isTakenAsItArrives()) {
            // A host that repeats a game exactly keeps the turn at which each event comes.
            Timer::after(0, callback(this, [this, name, data] { dispatch(name, data); }));
            return;
        }
        files.runInBackground([] {}, callback(this, [this, name, data](const std::string&) { dispatch(name, data); }));
    }
};

} // namespace

Ref<ExpansionFiles> ExpansionFiles::createLocal() {
    return make<LocalExpansionFiles>();
}

} // namespace skyrowan
