#pragma once

#include "game/board/Blockers.h"
#include "game/board/EmberJumps.h"
#include "game/field/blockers/ICompositeChip.h"
#include "game/field/match/FieldTimeline.h"
#include "game/field/model/GameChip.h"

#include <optional>
#include <vector>

namespace skyrowan {

class BallMobile;
struct GameChipBlowAnimationProperties;

/// An obstacle that takes a cell. Each hit calls `blow`; a kind with layers calls this class's only for the last, whose
/// rule is the board's (`Blockers::blow`), and the view hands itself to the goals and leaves as it is told.
class BlockerMobile : public GameChip, private Blockers::Hands, private EmberJumps::Stage, private EmberJumps::FlyIn {
public:
    // Ways to put a blocker on the field in play. Each takes the ball of its cell away without blowing it.
    static void addBlocker(BlockerMobile* blocker);
    static void addBlockerAndDestroyBall(BlockerMobile* blocker);
    /// A picture of the blocker flies to the ball, and the board has it take the ball's cell once the flight is over
    /// (`EmberJumps::flyIn`); nothing happens without a ball.
    static void moveToAndDestroy(BlockerMobile* blocker, BallMobile* ball, double seconds = 1);
    /// The blocker leaves its cell for the ball's, following the ball if that moves; the board carries the jump out
    /// on its timeline (`EmberJumps`), and the blocker's view only flies where it is told.
    static void swapAndDestroyBall(BlockerMobile* target, BallMobile* ball, double seconds = 1,
                                   const Value& transition = {});
    /// The transition is a name, or a list of one for x and one for y; an axis whose entry is null stays.
    static void doSwapAnimation(DisplayObject* view, Callback<> onComplete, Point end, double seconds = 0.25,
                                const Value& transition = {});

    /// A kind sets its type, goal key and view afterwards, and then calls `setTaskAvailable` again.
    void construct(bool fromChild = false, int data = 0);
    /// Once only, and only while it stands in the grid: to the goals, destroyed, and `BLOCKER_BLOWED`.
    void blow() override;
    void destroy() override;
    /// The field calls it once it has decided whether a copy flies to the goals.
    virtual void remove() {}

    bool isFlying() const { return _isFlying; }
    void setIsFlying(bool value) { _isFlying = value; }

protected:
    virtual void addListeners();
    virtual void removeListeners();
    void setTaskAvailable() override;
    /// The board's timeline, on the field's clock, which keeps the blocker until each of its calls is made.
    Timeline& timeline();
    /// It is the blocker of its cell.
    bool checkBlow() const override;
    /// The field's copy of it flies to its goal, where a goal still counts it, with the fly entry of its class.
    void handToGoals() override;
    /// Handed to the goals, and `BLOCKER_BLOWED_TASK`, for a hit that counts before its blow.
    void taskBlockerBlow();
    /// A blown ball hits it by its kind's rule on the board.
    virtual void onBallBlow(BallMobile* ball);

    /// The blown ball hits it by its kind's rule.
    bool isHitBy(const BallMobile* ball) const;
    /// Sends the event with {"type": its type}.
    void announce(EventName name) const;
    /// The kind's blow animation at its middle, after its blow delay.
    GameChipBlowAnimationProperties blowAnimationRequest(int skin = DEFAULT_COLOR_ID) const;
    /// Raises or lowers what the end of the level waits for, while there is a field.
    static void changeFlyChipsCount(int by);

private:
    void takeOff() override;
    const Chip& target() const override;
    double flyPicture(double seconds) override;
    void arrive(GridPoint cell) override;
    bool aimAtFreeBall() override;
    void setOff(double seconds, bool first) override;
    void land(GridPoint cell) override;

    bool _isFlying = false;
    /// The ball that its jump or its flight is aimed at, and the jump's path for its first leg.
    Ref<BallMobile> _jumpTarget;
    Value _jumpTransition;
    std::optional<FieldTimeline> _timeline;
};

/// A hole in the field, which nothing hits.
class BlockerWholeMobile : public BlockerMobile {
public:
    void construct();
    void blow() override {}

protected:
    void setTaskAvailable() override {}
};

} // namespace skyrowan
