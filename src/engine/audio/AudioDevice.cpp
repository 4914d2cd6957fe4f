#include "engine/audio/AudioDevice.h"

#include <future>
#include <utility>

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

} // namespace

std::shared_ptr<AudioDevice> AudioDevice::current() {
    if (openingDevice().valid()) {
        installedDevice() = openingDevice().get();
    }
    return installedDevice();
}

void AudioDevice::install(std::shared_ptr<AudioDevice> device) {
    if (openingDevice().valid()) {
        // A device that was still opening is closed, as it would have been had it been installed first.
        openingDevice().get();
    }
    installedDevice() = device ? std::move(device) : std::make_shared<AudioDevice>();
}

void AudioDevice::openHardwareAside() {
    install(nullptr);
    openingDevice() = std::async(std::launch::async, &AudioDevice::openHardware);
}

} // namespace skyrowan
