#include "engine/audio/AudioDevice.h"

#include <future>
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
        installedDevice() = openingDevice().get();
        useInstalled();
    }
    return installedDevice();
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
        openingDevice().get();
    }
    installedDevice() = device ? std::move(device) : std::make_shared<AudioDevice>();
    useInstalled();
}

void AudioDevice::openHardwareAside() {
    install(nullptr);
    openingDevice() = std::async(std::launch::async, [] {
        std::shared_ptr<AudioDevice> device = openHardware();
        releaseThreadState();
        return device;
    });
}

} // namespace skyrowan
