#include "engine/audio/AudioDevice.h"

#include "engine/core/ErrorOutput.h"

#include <chrono>
#include <condition_variable>
#include <exception>
#include <future>
#include <map>
#include <mutex>
#include <utility>
#include <vector>

namespace skyrowan {
namespace {

std::shared_ptr<AudioDevice>& installedDevice() {
    static auto device = std::make_shared<AudioDevice>();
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

/// Stands in for a device that opens on a thread of its own, so that nobody waits for it: what it is asked before
/// it stands is kept and done, in the same order, by the opening thread once it does, and afterwards it passes every
/// ask on. Only decoding, which runs on the file threads, waits for the device.
class DeviceOpeningAside final : public AudioDevice {
public:
    using Use = std::function<void(AudioDevice&)>;

    explicit DeviceOpeningAside(std::function<std::shared_ptr<AudioDevice>()> open) {
        {
            const std::lock_guard lock(hold().mutex);
            hold().isReleased = false;
        }
        _opening = std::async(std::launch::async, [this, open = std::move(open)] {
            {
                std::unique_lock lock(hold().mutex);
                hold().released.wait_for(lock, LONGEST_HOLD, [] { return hold().isReleased; });
            }
            stand(open());
        });
    }

    ~DeviceOpeningAside() override { waitUntilOpen(); }

    /// Waits for the opening thread to end, letting it begin first.
    void waitUntilOpen() {
        if (_opening.valid()) {
            hold().release();
            _opening.get();
        }
    }

    /// Runs `use` with the device that opened: at once if it stands, otherwise on the opening thread once it does.
    void whenOpen(Use use, bool beginsOpening = false) {
        const std::lock_guard lock(_mutex);
        if (_device) {
            use(*_device);
            return;
        }
        _asks.push_back(std::move(use));
        if (beginsOpening) {
            hold().release();
        }
    }

    /// Whether the device stands; before then, whether it is expected to take bytes: the machine's output does.
    bool takesBytes() const override {
        const std::lock_guard lock(_mutex);
        return !_device || _device->takesBytes();
    }

    void shareOutput() override {
        whenOpen([](AudioDevice& device) { device.shareOutput(); });
    }

    std::shared_ptr<AudioClip> decode(const std::string& bytes) override {
        std::shared_ptr<AudioDevice> device;
        {
            std::unique_lock lock(_mutex);
            if (!_device) {
                hold().release();
                _stood.wait(lock, [this] { return _device != nullptr; });
            }
            device = _device;
        }
        return device->decode(bytes);
    }

    int play(const std::shared_ptr<AudioClip>& clip, int plays, double volume) override {
        const std::lock_guard lock(_mutex);
        if (_device) {
            return _device->play(clip, plays, volume);
        }
        // Ids below NO_VOICE are the plays asked for before the device stood; a device gives none lower.
        const int voice = --_lastWaitingVoice;
        _asks.emplace_back([this, voice, clip, plays, volume](AudioDevice& device) {
            _waitingVoices[voice] = device.play(clip, plays, volume);
        });
        hold().release();
        return voice;
    }

    void setVolume(int voice, double volume) override {
        whenOpen([this, voice, volume](AudioDevice& device) { device.setVolume(voiceOnDevice(voice), volume); }, true);
    }

    void stop(int voice) override {
        whenOpen(
            [this, voice](AudioDevice& device) {
                device.stop(voiceOnDevice(voice));
                _waitingVoices.erase(voice);
            },
            true);
    }

    /// Before the device stands, bytes that it refuses are reported when it does, since their length was read.
    void loadMusic(std::string bytes) override {
        const std::lock_guard lock(_mutex);
        if (_device) {
            _device->loadMusic(std::move(bytes));
            return;
        }
        _asks.emplace_back([bytes = std::move(bytes)](AudioDevice& device) mutable {
            try {
                device.loadMusic(std::move(bytes));
            } catch (const std::exception& refusal) {
                printErrorLine("The music could not be played: {}", refusal.what());
            }
        });
        hold().release();
    }

    /// Music asked for before the device stands begins as far in as it would have been had it stood.
    void playMusic(int plays, double fromSeconds) override {
        whenOpen(
            [plays, fromSeconds, asked = std::chrono::steady_clock::now()](AudioDevice& device) {
                const std::chrono::duration<double> late = std::chrono::steady_clock::now() - asked;
                device.playMusic(plays, fromSeconds + late.count());
            },
            true);
    }

    void setMusicVolume(double volume) override {
        whenOpen([volume](AudioDevice& device) { device.setMusicVolume(volume); }, true);
    }

    void stopMusic() override {
        whenOpen([](AudioDevice& device) { device.stopMusic(); }, true);
    }

private:
    /// On the opening thread.
    void stand(std::shared_ptr<AudioDevice> device) {
        if (!device) {
            device = std::make_shared<AudioDevice>();
        }
        {
            const std::lock_guard lock(_mutex);
            for (const Use& use : std::exchange(_asks, {})) {
                use(*device);
            }
            _device = std::move(device);
        }
        _stood.notify_all();
    }

    /// Under the lock.
    int voiceOnDevice(int voice) const {
        if (voice >= NO_VOICE) {
            return voice;
        }
        const auto found = _waitingVoices.find(voice);
        return found == _waitingVoices.end() ? NO_VOICE : found->second;
    }

    mutable std::mutex _mutex;
    std::condition_variable _stood;
    std::shared_ptr<AudioDevice> _device;
    std::vector<Use> _asks;
    std::map<int, int> _waitingVoices;
    int _lastWaitingVoice = NO_VOICE;
    std::future<void> _opening;
};

std::shared_ptr<DeviceOpeningAside>& openingDevice() {
    static std::shared_ptr<DeviceOpeningAside> device;
    return device;
}

} // namespace

std::shared_ptr<AudioDevice> AudioDevice::current() {
    return installedDevice();
}

bool AudioDevice::isSilent() {
    return !installedDevice()->takesBytes();
}

void AudioDevice::whenInstalled(std::function<void(AudioDevice&)> use) {
    if (openingDevice()) {
        openingDevice()->whenOpen(std::move(use));
    } else {
        use(*installedDevice());
    }
}

void AudioDevice::install(std::shared_ptr<AudioDevice> device) {
    if (const std::shared_ptr<DeviceOpeningAside> opening = std::exchange(openingDevice(), nullptr)) {
        // A device that was still opening is closed, as it would have been had it been installed first.
        opening->waitUntilOpen();
    }
    installedDevice() = device ? std::move(device) : std::make_shared<AudioDevice>();
}

void AudioDevice::openAside(std::function<std::shared_ptr<AudioDevice>()> open) {
    install(nullptr);
    openingDevice() = std::make_shared<DeviceOpeningAside>(std::move(open));
    installedDevice() = openingDevice();
}

void AudioDevice::openHardwareAside() {
    openAside([] {
        std::shared_ptr<AudioDevice> device = openHardware();
        releaseThreadState();
        return device;
    });
}

void AudioDevice::beginOpening() {
    hold().release();
}

} // namespace skyrowan
