#include "engine/audio/AudioDevice.h"

#include <utility>

namespace skyrowan {
namespace {

std::shared_ptr<AudioDevice>& installedDevice() {
    static auto device = std::make_shared<AudioDevice>();
    return device;
}

} // namespace

std::shared_ptr<AudioDevice> AudioDevice::current() {
    return installedDevice();
}

void AudioDevice::install(std::shared_ptr<AudioDevice> device) {
    installedDevice() = device ? std::move(device) : std::make_shared<AudioDevice>();
}

} // namespace skyrowan
