#pragma once

#include <span>
#include <string>
#include <vector>

namespace skyrowan {

class Driver;

/// A screen or a dialog, and the way to it. A new view gets a row in Exhibits.cpp.
struct Exhibit {
    /// `Launch` leaves the launch to the exhibit.
    enum class Place { Map, LevelStart, Level, Launch };

    /// Launches the game and brings the exhibit up. Gives the texts that overflow their boxes and, of a dialog, the
    /// texts and buttons that leave the screen.
    std::vector<std::string> present(Driver& game) const;

    const char* name;
    Place place;
    /// None for the place itself.
    void (*open)(Driver& game) = nullptr;
    /// The class of the dialog that must then come up; none for a screen.
    const char* dialog = nullptr;
};

std::span<const Exhibit> allExhibits();

} // namespace skyrowan
