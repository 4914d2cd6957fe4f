#pragma once

#include "playtest/driver/Driver.h"

namespace skyrowan {

/// Draws as a window would when its options ask for a renderer: every frame, or one frame in `drawEvery`.
class WatchedDriver : public Driver {
public:
    explicit WatchedDriver(DriverOptions options, int drawEvery = 1)
        : Driver(std::move(options)), _drawEvery(std::max(drawEvery, 1)) {}

private:
    void turn() override {
        Driver::turn();
        if (++_turns % _drawEvery == 0) {
            host().draw();
        }
    }

    int _drawEvery;
    std::int64_t _turns = 0;
};

} // namespace skyrowan
