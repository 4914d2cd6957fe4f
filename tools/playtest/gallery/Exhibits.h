#pragma once

#include <span>
#include <string>
#include <vector>

namespace skyrowan {

class Driver;

/// What is wrong with the layout of an exhibit, each a line that names the element and its text.
struct LayoutFaults {
    /// Texts that overflow their boxes and, of a dialog, texts and buttons that leave the screen.
    std::vector<std::string> clipped;
    /// Texts whose letters show smaller than `SMALLEST_LETTERS` pixels of the screen of 720 × 1280 that the views are
    /// drawn for, as it fits into this one.
    std::vector<std::string> small;
};

/// A screen or a dialog, and the way to it. A new view gets a row in Exhibits.cpp.
struct Exhibit {
    /// The least height of letters that a player reads at arm's length, in pixels of the screen of 720 × 1280.
    static constexpr double SMALLEST_LETTERS = 22;

    /// `Launch` leaves the launch to the exhibit.
    enum class Place { Map, LevelStart, Level, Launch };

    /// Launches the game and brings the exhibit up, and tells what is wrong with its layout.
    LayoutFaults present(Driver& game) const;

    const char* name;
    Place place;
    /// None for the place itself.
    void (*open)(Driver& game) = nullptr;
    /// The class of the dialog that must then come up; none for a screen.
    const char* dialog = nullptr;
};

std::span<const Exhibit> allExhibits();

} // namespace skyrowan
