#pragma once

#include <optional>

namespace skyrowan {

class Driver;

/// Passes the tutorial's steps as a player would: by doing what the hand shows, or by touching the skip button.
class TutorialGuide {
public:
    TutorialGuide(Driver& game, bool skips) : _game(game), _skips(skips) {}

    /// Whether a step was on the screen and something was done about it.
    bool act();
    /// A step is on the screen: a player looks at it and does what it shows, and touches nothing else meanwhile.
    static bool isStepShown();

private:
    bool swapAsShown();
    bool touchTarget();
    bool tapButton(const char* path);

    Driver& _game;
    bool _skips;
    /// The step seen last, and the game time when it was first seen.
    int _stepId = -1;
    double _seenSince = 0;
    /// Swaps made as the step's hand shows. On a board that the step was not made for, its swap matches nothing and
    /// comes back, and the step stays.
    int _swapsShown = 0;
};

} // namespace skyrowan
