#pragma once

#include "engine/core/Event.h"

#include <string>

namespace skyrowan {

/// A second of an episode's countdown, or its end; sent on the dispatcher of the episode's manager.
class ExtraEpisodeTimerEvent : public Event {
public:
    static constexpr auto TICK = EventName{"tick"};
    static constexpr auto COMPLETE = EventName{"complete"};

    ExtraEpisodeTimerEvent(EventName name, std::string episodeKey, double timeRemainSec, bool isLoop)
        : Event(name), _episodeKey(std::move(episodeKey)), _timeRemainSec(timeRemainSec), _isLoop(isLoop) {}

    const std::string& episodeKey() const { return _episodeKey; }
    void setEpisodeKey(std::string key) { _episodeKey = std::move(key); }
    double timeRemainSec() const { return _timeRemainSec; }
    void setTimeRemainSec(double seconds) { _timeRemainSec = seconds; }
    bool isLoop() const { return _isLoop; }
    void setIsLoop(bool loop) { _isLoop = loop; }

private:
    std::string _episodeKey;
    double _timeRemainSec = 0;
    bool _isLoop = false;
};

} // namespace skyrowan
