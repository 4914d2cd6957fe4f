#pragma once

#include "game/board/Baskets.h"
#include "game/field/blockers/BlockerMobile.h"

namespace skyrowan {

class BlockerBasketAnimation;
class TweenPackage;

/// A basket in one of its four states, from empty (1) to full (4). Matches beside it and blasts on it fill it one
/// state at a time, and a full one leaves the field; left alone for "bT" spent moves it shakes, and then empties by
/// one state, as the board counts them. Each change puts a basket of the next state in its place, which takes over
/// its bone view. What a change, an idle move and a full basket's going do is the board's (`Baskets::change`,
/// `Baskets::afterMove`, `Baskets::blowFull`), and the view carries them out as it is told.
class BlockerBasketFullMobile : public BlockerMobile, private Baskets::IdleHands, private Baskets::FullHands {
public:
    static constexpr int EMPTY = Baskets::EMPTY;
    static constexpr int FULL = Baskets::FULL;

    /// Set by every swap, cleared by the first feeding or idle count of the move.
    /// A move was spent in this level: the baskets that it left alone count it.
    static void setMovesDecrased(bool value);

    /// A basket of a state change builds no view of its own.
    void construct(bool fromChild = false, int basketId = FULL);
    void blow() override;
    void destroy() override;
    Ref<Texture> texture() const override;
    void replaceSprite(Ref<DisplayObject> view) override;

    int basketId() const { return _basketId; }
    const Ref<BlockerBasketAnimation>& animation() const { return _animation; }
    /// Shows that view, or its own when the view is not ready.
    void setAnimation(Ref<BlockerBasketAnimation> animation);
    void shake() override;
    /// One state fuller or emptier; an empty basket does not empty further.
    void replaceBallAfterBlow(bool fill = true);

protected:
    void onBallBlow(BallMobile* ball) override;

private:
    void initView();
    void onViewReady();
    void showPicture();
    void onMoveEnd();
    bool checkBlow() const override { return BlockerMobile::checkBlow(); }
    void blowFull();
    void stopShake();
    void showChange(int state, bool fill) override;
    void handToGoals() override;
    void putNext(bool hit) override;
    void playSoundFill() override;
    void setBusyState() override;
    /// Plays its burst, where it has one and plays blows; answers what the burst lasts.
    double blowAnimation() override;
    void setIdleState() override;
    void go() override;

    int _basketId = FULL;
    Baskets::IdleMoves _idle;
    Ref<BlockerBasketAnimation> _animation;
    Ref<TweenPackage> _shake;
    /// The basket of the next state, between its making and its taking this one's cell.
    Ref<BlockerBasketFullMobile> _next;
};

/// The baskets of the map, by state; they differ only in where they start.
class BlockerBasketAlmostFullMobile : public BlockerBasketFullMobile {
public:
    void construct(bool fromChild = false) { BlockerBasketFullMobile::construct(fromChild, 3); }
};

class BlockerBasketHalfFullMobile : public BlockerBasketFullMobile {
public:
    void construct(bool fromChild = false) { BlockerBasketFullMobile::construct(fromChild, 2); }
};

class BlockerBasketEmptyMobile : public BlockerBasketFullMobile {
public:
    void construct(bool fromChild = false) { BlockerBasketFullMobile::construct(fromChild, 1); }
};

} // namespace skyrowan
