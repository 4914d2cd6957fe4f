#pragma once

#include "engine/core/Scope.h"
#include "game/field/model/BallMobile.h"

#include <vector>

namespace skyrowan {

class TextField;

/// The time bomb: a coloured ball whose counter goes down with every spent move; at 0, with moves left, the level is
/// lost unless a play-on adds time. A blast or a booster that destroys it gives 3000 points and counts for "tt"; its
/// strike is the board's (`Blows::strikeScoring`), and its view shows its blast as the strike reaches it. How many
/// stand, and their spawning, are the board's (`TimeBombs`).
class BallTimebombMobile : public BallMobile {
public:
    static constexpr std::string_view GOAL_KEY = "tt";
    static constexpr std::string_view MAP_KEY = "B";
    static constexpr std::string_view CONFIG_NAME = "BallTimebombMobile";
    static constexpr std::string_view TEXT_FORMAT = "TimebombTextFormat";
    static constexpr int MOST_MOVES = 100;

    /// At the field's construction; the boss's flag stays as it is.
    static void initialize();
    /// A boss that throws bombs turns the spawning off while it lives.
    static void setIsBossCreated(bool value);

    void construct(int colorId, bool fromChild = false);
    void destroy() override;

    /// Struck as any strike is, on the board (`Blows::strikeChip`).
    void blow() override;
    int movesLeft() const { return _movesLeft; }
    /// Kept within 0 to 100; shows the new value.
    void setMovesLeft(int value);
    void createIdleAnimation(const Value& parameters = {}) override;
    void correctSize(double sideMargin = -1) override;
    Ref<Texture> texture() const override;

protected:
    void setTaskAvailable() override;
    /// Its blast and sound, as a strike reaches it.
    void showStruck() override;
    void animateRemove() override;

private:
    static void onNewTurnReadyForSpawn();

    void createView();
    void createCounter();
    void placeMovingPart();
    void onSwapSuccess() { _canCountdown = true; }
    void onNewTurnReady();
    void onAddTime(const Value& moves);
    void onStateChange();
    bool canExplodeNow() const;
    void explode();
    void startLoss();

    int _movesLeft = 0;
    bool _canCountdown = false;
    bool _isWaitingToExplode = false;
    Ref<DisplayObject> _view;
    Ref<TextField> _bombTimeTF;
    Ref<DisplayObject> _movingPart;
    Scope _scope;
};

} // namespace skyrowan
