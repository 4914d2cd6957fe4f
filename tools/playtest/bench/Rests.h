#pragma once

#include "playtest/Report.h"
#include "playtest/driver/Driver.h"

#include <string>
#include <vector>

namespace skyrowan {

/// Starts the game as a player does, in a real window and as a process of its own, brings up a screen on which the
/// player rests by touching the window as a player would (through `xdotool`), and reads from `/proc` what share of a
/// core the whole process then takes over some seconds, and its peaks of memory on the way to the screen and while it
/// stands: what a player's machine pays for the screen, the driver's threads and the sound's included. Without a
/// display it starts a virtual one (`Xvfb`) of the screen's size for the run. Each screen is launched anew, one after
/// the other, so that none shares the machine with another.
struct Rests {
    /// A screen that the player rests on: the save's level, the touches that bring it up (seconds after the launch and
    /// a point of a 540 × 960 window), the moment from which it is measured, and what still moves on it.
    struct Screen {
        std::string name;
        int level = 8;
        struct Tap {
            double atSeconds = 0;
            int x = 0;
            int y = 0;
        };
        std::vector<Tap> taps;
        double fromSeconds = 14;
        std::string moves;
        /// What is typed into the window, seconds after the launch: a key by its name in `xdotool`'s words, or text.
        struct Keys {
            double atSeconds = 0;
            std::string key;
            std::string text;
        };
        std::vector<Keys> keys;
        /// Played from a developer's package, whose console the keys reach.
        bool needsConsole = false;
    };

    static const std::vector<Screen>& all();

    /// How long each screen is measured.
    int seconds = 8;
    int rounds = 1;
    /// By name; all when empty.
    std::vector<std::string> screens;
    /// The content's sources, from which a developer's package is baked for the screens that need the console; when
    /// empty, the `content` folder of the source tree that the program was built in, found above it, or none.
    std::string content;

    void measure(const DriverOptions& options, Report& report) const;
};

} // namespace skyrowan
