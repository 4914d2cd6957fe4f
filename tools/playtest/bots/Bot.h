#pragma once

#include "playtest/bots/MoveFinder.h"

#include <random>
#include <string>

namespace skyrowan {

class DialogMobile;
class Driver;

/// Plays the running level by touches. Its chance is its own, so that it does not disturb the game's.
class Bot {
public:
    enum class Style { Goal, Random };
    enum class Outcome { Won, Lost, Refused, Stalled };

    /// As reports spell it.
    static const char* nameOf(Outcome outcome);
    /// The dialog that can be touched now, or null.
    static DialogMobile* readyDialog();

    Bot(Driver& game, Style style, std::uint32_t seed) : _game(game), _style(style), _random(seed) {}

    /// Returns when a dialog tells how the level has ended, and leaves that dialog open.
    Outcome playLevel();
    /// Says whether the field was ready and took a move.
    bool tryMove();

    int moves() const { return _moves; }
    /// Of every field that it has moved on: equal for equal games.
    std::string hash() const;

private:
    static std::optional<Outcome> shownOutcome();
    static bool isFieldReady();
    double worthOf(const Move& move);
    bool swap(const Move& move);
    void remember();

    Driver& _game;
    Style _style;
    std::mt19937 _random;
    std::string _history;
    int _moves = 0;
};

} // namespace skyrowan
