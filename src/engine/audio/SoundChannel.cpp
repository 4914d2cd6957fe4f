#include "engine/audio/SoundChannel.h"

#include "engine/audio/AudioDevice.h"
#include "engine/audio/Sound.h"
#include "engine/time/Timer.h"

namespace skyrowan {
namespace {

std::vector<Weak<SoundChannel>>& playingChannels() {
    static std::vector<Weak<SoundChannel>> channels;
    return channels;
}

} // namespace

void SoundChannel::stopAll() {
    // A channel whose timer was cancelled under it (as a host's end cancels them all) is gone without leaving.
    std::erase_if(playingChannels(), [](const Weak<SoundChannel>& channel) { return !channel; });
    for (const Weak<SoundChannel>& channel : std::vector(playingChannels())) {
        channel->stop();
    }
}

void SoundChannel::construct(const SoundData& sound, int plays, double volume) {
    _volume = volume;
    _voice = AudioDevice::current()->play(sound.clip, plays, volume);
    _ending = &Timer::after(toInt64(sound.duration * plays * 1000), callback(this, &SoundChannel::complete));
    playingChannels().push_back(this);
}

void SoundChannel::setVolume(double volume) {
    _volume = volume;
    AudioDevice::current()->setVolume(_voice, volume);
}

void SoundChannel::stop() {
    AudioDevice::current()->stop(_voice);
    leave();
    removeEventListeners();
}

void SoundChannel::complete() {
    // The device lags a little behind the timer, so its voice is left to ring out.
    leave();
    dispatch(SOUND_COMPLETE);
    removeEventListeners();
}

void SoundChannel::leave() {
    if (_ending) {
        std::exchange(_ending, nullptr)->cancel();
        std::erase(playingChannels(), this);
    }
}

} // namespace skyrowan
