#pragma once

#include "game/board/EmberHits.h"
#include "game/board/EmberMoves.h"
#include "game/field/blockers/BlockerMobile.h"

#include <vector>

namespace skyrowan {

class ChipAnimation;
class Timer;

/// An ember of one to three layers. Every "eT" spent moves each one jumps onto a random free ball; new ones arrive
/// from above the field as the level's settings allow, when the board's count says so. A hit takes a layer, and only
/// the last counts for "te", as the board says (`EmberHits::hit`); the view plays the blow and does what it is told.
class BlockerEmberMobile : public BlockerMobile, private EmberHits::Hands {
public:
    using Embers = std::vector<Ref<BlockerEmberMobile>>;

    static constexpr std::string_view TYPE_ID = "te";
    static constexpr std::string_view typeEmberRespawn = "BlockerMobile::EMBER";
    static constexpr std::string_view typeEmberMediumRespawn = "BlockerMobile::EMBER_MEDIUM";
    static constexpr std::string_view typeEmberHardRespawn = "BlockerMobile::EMBER_HARD";

    static void initialize() { initializeKind(1); }
    /// Empties the list, and drops the idle timer and the handlers of the plain kind.
    static void deinitialize();
    /// A move was spent since the embers last jumped; what the last level left it at, as a level begins. Setting it
    /// also forgets the balls chosen since the last swap.
    static void setMovesDecrased(bool value);
    /// Set by a boss that throws embers: no kind arrives by itself.
    static void setIsBossCreated(bool value);
    static const Embers& embers();
    /// The targets of this move so far, which no other ember takes.
    static const std::vector<Ref<BallMobile>>& reservedBall();
    static int getCountByType(std::string_view type);

    /// One to three layers.
    void construct(bool fromChild = false, int strength = 1);
    void blow() override;
    void destroy() override;
    Ref<Texture> texture() const override;

    int strength() const { return _strength; }
    int currentMove() const { return _currentMove; }
    void setCurrentMove(int value) { _currentMove = value; }
    /// Asked once a step: whether this one jumps now.
    bool isNessesaryMove();
    void takeAStep();
    void playSoundMoveEmber();
    void playSoundDieEmber();

protected:
    static void initializeKind(int strength);
    /// A new ember of the kind of that many layers.
    static Ref<BlockerEmberMobile> makeKind(int strength);
    void animateRemove() override {}

    /// The kind's picture, fitted into the cell.
    virtual void initView();
    /// The bone view, which takes the picture's place once it is ready.
    virtual void initAnimation();
    virtual std::string textureName() const;
    /// The bone view's skin.
    virtual int emberAnimIndex() const;

private:
    template <int STRENGTH>
    static void onArrival() {
        onArrivalTime(STRENGTH);
    }
    static void onArrivalTime(int strength);
    static void onStateChange();
    static void createEmber(int strength);
    static void onStepTime();
    static void runStep();
    static void afterIdle(Callback<> then);
    static void playIdleAnimations();

    /// The last layer holds the end of the level while it goes.
    void setBusyState() override;
    void setIdleState() override;
    /// Its sound and its view's blow; answers what the blow lasts in its skeleton's file.
    double blowAnimation() override;
    void go() override;
    void takeLayer() override;
    void jump(BallMobile* ball);
    void onMoveAndDestroyEnd();

    int _strength = 1;
    int _currentMove = 0;
    Ref<ChipAnimation> _animation;
};

/// The ember of two layers. A hit leaves an ember of one layer less in its place, and counts for no goal.
class BlockerEmberMediumMobile : public BlockerEmberMobile {
public:
    static void initialize() { initializeKind(2); }
    void construct(bool fromChild = false) { BlockerEmberMobile::construct(fromChild, 2); }
};

/// The ember of three layers.
class BlockerEmberHardMobile : public BlockerEmberMediumMobile {
public:
    static void initialize() { initializeKind(3); }
    void construct(bool fromChild = false) { BlockerEmberMobile::construct(fromChild, 3); }
};

} // namespace skyrowan
