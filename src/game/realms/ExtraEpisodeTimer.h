#pragma once

#include "engine/core/EventDispatcher.h"

#include <string>

namespace skyrowan {

class Timer;

/// Counts an episode's minutes down once a second, and tells the episode's manager at each tick and at the end.
class ExtraEpisodeTimer : public Object {
public:
    /// A duration under one second makes no countdown: it never ticks and has no time left.
    void construct(std::string episodeKey, double durationMin, bool isLoop = false);

    /// Sends the events there from now on; nothing without a countdown.
    void activate(EventDispatcher* dispatcher);
    /// Sends nothing any more, while a running countdown goes on counting.
    void disable();
    void start();
    /// Keeps the count, so that `start` goes on from there.
    void stop();
    /// Takes the duration anew and sets the count back.
    void reset();
    int getRemainTimeSec() const;

    const std::string& episodeKey() const { return _episodeKey; }
    void setEpisodeKey(std::string key) { _episodeKey = std::move(key); }
    double durationMin() const { return _durationMin; }
    void setDurationMin(double minutes) { _durationMin = minutes; }
    bool isLoop() const { return _isLoop; }
    void setIsLoop(bool loop) { _isLoop = loop; }
    EventDispatcher* dispatcher() const { return _dispatcher.get(); }
    void setDispatcher(EventDispatcher* dispatcher) { _dispatcher = dispatcher; }

private:
    int ticksOf() const;
    void onTick();
    void onComplete();

    std::string _episodeKey;
    double _durationMin = 0;
    bool _isLoop = false;
    Ref<Timer> _timer;
    Weak<EventDispatcher> _dispatcher;
    bool _isListening = false;
};

} // namespace skyrowan
