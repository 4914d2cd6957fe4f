#pragma once

#include "game/rules/boosters/BoosterMobile.h"

namespace skyrowan {

/// A booster that adds moves, or steps to the time bombs, one at a time.
class BoosterAddMovesBaseMobile : public BoosterMobile {
public:
    static constexpr int MOVES_TO_ADD = 10;
    static constexpr Milliseconds ADDITION_DELAY = 150;

    void activate(const TouchEvent* event = nullptr) override;
    void cancelPending() override;
    void setMovesToAdd(int moves) { _movesToAdd = moves; }

    /// The next activation is a play-on, and resumes the level.
    bool fromLevelFailed = false;

protected:
    static void addOneMove();
    static void addOneBombStep();

    void activateRespond() override;
    virtual void addMove() {}
    /// Also does what comes with the steps, such as spending the item.
    virtual int getMovesToAdd() { return _movesToAdd; }
    virtual Milliseconds additionDelay() const { return ADDITION_DELAY; }
    void pushCrawlersBack() const;

    int _movesToAdd = MOVES_TO_ADD;
    /// This activation was paid for with the level's start, whatever the other boosters of the start do to the shared
    /// flag before it launches.
    bool _paidWithLevelStart = false;

private:
    void launch();
    void addMoves(int steps);

    Scope _pending;
};

/// Ten more moves.
class BoosterAddMovesMobile : public BoosterAddMovesBaseMobile {
public:
    static constexpr int ID = 2;

    void construct() { identify(ID, getLevelNeed(ID), true); }
    void reset() override;

protected:
    void addMove() override { addOneMove(); }
    int getMovesToAdd() override;
};

/// The ten moves that the play-on sells.
class BoosterAddMovesIngameMobile : public BoosterAddMovesMobile {
public:
    static constexpr int ID = 128;

    void construct() { identify(ID, getLevelNeed(ID), true, BoosterAddMovesMobile::ID); }
};

/// The ten moves that the play-on of an episode sells.
class BoosterAddMovesIngameRealmMobile : public BoosterAddMovesMobile {
public:
    static constexpr int ID = 136;

    void construct() { identify(ID, getLevelNeed(ID), true, BoosterAddMovesMobile::ID); }
};

/// The five moves that the play-on of a bonus level sells at one of its rates.
template <int Rate>
class BoosterAddMovesIngameMobileBL : public BoosterAddMovesMobile {
public:
    static constexpr int ID = 130 + Rate;
    static constexpr int MOVES_TO_ADD = 5;

    void construct() {
        identify(ID, NEVER, true, BoosterAddMovesMobile::ID);
        _movesToAdd = MOVES_TO_ADD;
    }
};

using BoosterAddMovesIngameMobileBL0 = BoosterAddMovesIngameMobileBL<0>;
using BoosterAddMovesIngameMobileBL1 = BoosterAddMovesIngameMobileBL<1>;
using BoosterAddMovesIngameMobileBL2 = BoosterAddMovesIngameMobileBL<2>;
using BoosterAddMovesIngameMobileBL3 = BoosterAddMovesIngameMobileBL<3>;
using BoosterAddMovesIngameMobileBL4 = BoosterAddMovesIngameMobileBL<4>;

/// The moves that a helper grants.
class BoosterAddMovesByHelper : public BoosterAddMovesBaseMobile {
public:
    static constexpr int ID = 100;
    static constexpr Milliseconds ADDITION_DELAY = 600;

    void construct();
    int count() const override { return 1; }
    void activate(const TouchEvent* event = nullptr) override;

protected:
    void addMove() override { addOneMove(); }
    Milliseconds additionDelay() const override { return ADDITION_DELAY; }
    void showDecoration() override {}
};

/// The free play-on.
class Booster3ExtraMovesMobile : public BoosterAddMovesBaseMobile {
public:
    static constexpr int ID = 101;
    static constexpr int MOVES_TO_ADD = 3;

    void construct();
    int count() const override { return 1; }
    /// Both flags hold for the one play-on for which they were set.
    void deactivate(const TouchEvent* event = nullptr) override;

    /// It adds steps to the time bombs in place of moves.
    bool fromTimeBomb = false;
    /// It adds both.
    bool useToAll = false;

protected:
    void addMove() override;
    int getMovesToAdd() override;
};

/// Ten more steps for every time bomb.
class BoosterAddBombTimeMobile : public BoosterAddMovesBaseMobile {
public:
    static constexpr int ID = 111;

    void construct() { identify(ID, getLevelNeed(ID), false); }

protected:
    void addMove() override { addOneBombStep(); }
    int getMovesToAdd() override;
};

} // namespace skyrowan
