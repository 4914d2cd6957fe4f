#pragma once

#include "engine/core/EventDispatcher.h"

namespace skyrowan {

class Timer;
struct SoundData;

/// One play of a `Sound`, which goes on whether or not anybody keeps the channel.
class SoundChannel : public EventDispatcher {
public:
    /// Sent when the sound has played to its end, never after `stop`.
    static constexpr auto SOUND_COMPLETE = EventName{"soundComplete"};

    static void stopAll();

    void construct(const SoundData& sound, int plays, double volume);

    bool isPlaying() const { return _ending != nullptr; }
    /// From 0 to 1.
    double volume() const { return _volume; }
    void setVolume(double volume);
    /// Also drops the listeners.
    void stop();

private:
    void complete();
    void leave();

    Ref<Timer> _ending;
    double _volume = 1;
    int _voice = 0;
};

} // namespace skyrowan
