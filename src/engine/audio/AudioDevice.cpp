#include "engine/audio/AudioDevice.h"

#include <chrono>
#include <condition_variable>
#include <future>
#include <mutex>
#include <utility>
#include <vector>

namespace skyrowan {
namespace {

std::shared_ptr<AudioDevice>& installedDevice() {
    static auto device = std::make_shared<AudioDevice>();
    return device;
}

std::future<std::shared_ptr<AudioDevice>>& openingDevice() {
    static std::future<std::shared_ptr<AudioDevice>> device;
    return device;
}

/// The longest that a device opening aside waits for the start to let it begin.
constexpr auto LONGEST_HOLD = std::chrono::seconds(1);

/// Holds the opening of a device aside back: loading the sound library takes the dynamic linker's lock, for tens of
/// milliseconds, and the start's threads and graphics driver need that lock on their way to the first picture.
struct Hold {
    std::mutex mutex;
    std::condition_variable released;
    bool isReleased = true;

    void release() {
        {
            const std::lock_guard lock(mutex);
            isReleased = true;
        }
        released.notify_all();
    }
};

Hold& hold() {
    static Hold hold;
    return hold;
}

/// What waits for the device that is opening aside.
std::vector<std::function<void(AudioDevice&)>>& waitingUses() {
    static std::vector<std::function<void(AudioDevice&)>> uses;
    return uses;
}

void useInstalled() {
    for (const auto& use : std::exchange(waitingUses(), {})) {
        use(*installedDevice());
    }
}

} // namespace

std::shared_ptr<AudioDevice> AudioDevice::current() {
    if (openingDevice().valid()) {
        hold().release();
        installedDevice() = openingDevice().get();
        useInstalled();
    }
    return installedDevice();
}

bool AudioDevice::isSilent() {
    return !openingDevice().valid() && !installedDevice()->takesBytes();
}

void AudioDevice::whenInstalled(std::function<void(AudioDevice&)> use) {
    if (openingDevice().valid()) {
        waitingUses().push_back(std::move(use));
    } else {
        use(*installedDevice());
    }
}

void AudioDevice::install(std::shared_ptr<AudioDevice> device) {
    if (openingDevice().valid()) {
        // A device that was still opening is closed, as it would have been had it been installed first.
        hold().release();
        openingDevice().get();
    }
    installedDevice() = device ? std::move(device) : std::make_shared<AudioDevice>();
    useInstalled();
}

void AudioDevice::openHardwareAside() {
    install(nullptr);
    {
        const std::lock_guard lock(hold().mutex);
        hold().isReleased = false;
    }
    openingDevice() = std::async(std::launch::async, [] {
        {
            std::unique_lock lock(hold().mutex);
            hold().released.wait_for(lock, LONGEST_HOLD, [] { return hold().isReleased; });
        }
        std::shared_ptr<AudioDevice> device = openHardware();
        releaseThreadState();
        return device;
    });
}

void AudioDevice::beginOpening() {
    hold().release();
}

} // namespace skyrowan
