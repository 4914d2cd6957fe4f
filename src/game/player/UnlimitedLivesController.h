#pragma once

#include "engine/core/ObjectIds.h"
#include "engine/core/Scope.h"
#include "engine/core/Value.h"

#include <string>

namespace skyrowan {

/// Turns the player's grant of unlimited lives into a running period with a countdown. Times are in seconds.
class UnlimitedLivesController : public UnkeyedObject {
public:
    /// Takes the grant of an answer, and tells whether there was one.
    static bool updateData(const Value& answer);

    /// Starts or ends the period by the player model's grant.
    void init();
    void trackEnable() const;

    bool isUnlimit() const { return _isUnlimit; }
    void setIsUnlimit(bool isUnlimit) { _isUnlimit = isUnlimit; }
    std::string trackType() const { return _isUnlimit ? "unlim" : "default"; }
    /// "mm:ss"; written at every tick.
    const std::string& timeLeft() const { return _timeLeft; }
    double startTime() const { return _startTime; }
    /// What remained when the grant was read.
    double duration() const { return _duration; }
    double total() const { return _total; }

private:
    void tick();

    bool _isUnlimit = false;
    std::string _timeLeft;
    double _startTime = 0;
    double _duration = 0;
    double _total = 0;
    int _ticks = 0;
    Scope _countdown;
};

} // namespace skyrowan
