#pragma once

#include "engine/core/EventDispatcher.h"

#include <string>

namespace skyrowan {

class Timer;

/// The player of a game's music, which is decoded as it plays: its host's (`Host::music`). Times are in seconds.
class MusicPlayer : public EventDispatcher {
public:
    static constexpr auto LOADED = EventName{"loaded"};
    /// See `AudioError`.
    static constexpr auto FAILED = EventName{"failed"};

    /// Stops, and sends `LOADED` or `FAILED` in a later turn unless another file is loaded first.
    void load(const std::string& path);
    const std::string& path() const { return _path; }

    /// Plays from the beginning that many times, and at least once, as soon as the file is there; then it sends
    /// `Event::COMPLETE`.
    void play(int loops = 1);
    void stop();
    /// Moves within the round that is playing.
    void seek(double position);
    /// Also true while the play waits for its file.
    bool isPlaying() const { return _plays > 0; }

    /// From 0 to 1.
    double volume() const { return _volume; }
    void setVolume(double volume);
    double position() const;
    /// 0 until the file is loaded.
    double duration() const { return _duration; }

private:
    void onRead(std::string bytes, double duration, const std::string& error);
    void fail(const std::string& reason);
    void sound(double position);
    void silence();
    void complete();
    double secondsPlayed() const;

    std::string _path;
    unsigned _loadSerial = 0;
    double _duration = 0;
    double _volume = 1;
    int _plays = 0;
    /// The running time at which the first of the `_plays` began, or would have.
    Milliseconds _startTime = 0;
    Ref<Timer> _ending;
};

} // namespace skyrowan
