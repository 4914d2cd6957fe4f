/*
 * Keeps the one shared pointer through which the rest of the engine reaches the time in use, and
 * makes a time's main clock on demand.
 */
#include "engine/time/HostTime.h"

#include "engine/time/Clock.h"
#include "engine/time/Timer.h"

namespace skyrowan {
namespace {

std::shared_ptr<HostTime>& used() {
    // Built at the first call, so a time exists before any host sets one.
    static std::shared_ptr<HostTime> time = std::make_shared<HostTime>();
    return time;
}

} // namespace

HostTime& HostTime::inUse() {
    return *used();
}

const std::shared_ptr<HostTime>& HostTime::inUseShared() {
    return used();
}

void HostTime::setInUse(std::shared_ptr<HostTime> time) {
    used() = std::move(time);
}

HostTime::Use::Use(std::shared_ptr<HostTime> time) : _time(used(), std::move(time)) {}

HostTime::HostTime() = default;

HostTime::~HostTime() = default;

Clock& HostTime::mainClock() {
    if (!_mainClock) {
        _mainClock = make<Clock>();
    }
    return *_mainClock;
}

} // namespace skyrowan
