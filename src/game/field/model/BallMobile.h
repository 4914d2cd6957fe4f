#pragma once

#include "engine/time/ClockTask.h"
#include "game/board/Blows.h"
#include "game/board/Swap.h"
#include "game/field/model/GameChip.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace skyrowan {

class BlockerMobile;
class Image;
class TouchEvent;
class Tween;
struct Fall;
struct Squash;

/// The plain coloured ball, and the base of everything that lives in the field's grid of balls.
class BallMobile : public GameChip {
public:
    /// A swapped ball's answer to its partner.
    enum Pairing {
        NOT_COMBINATED,
        /// The two have fired together, and the swap counts as a match.
        COMBINATED,
        /// The ball has taken the move over, and will run the match pass again itself.
        BREAK_CHECKING,
    };

    static constexpr std::string_view DIRECTION_RIGHT = "right";
    static constexpr std::string_view DIRECTION_LEFT = "left";
    static constexpr std::string_view DIRECTION_BOTTOM = "bottom";
    static constexpr std::string_view DIRECTION_TOP = "top";
    static constexpr std::string_view DIRECTION_NONE = "none";

    static constexpr double REMOVAL_SECONDS = 0.2;

    /// Provided, so that `make` does not clear the ball first: every member has its initialiser.
    BallMobile() {}

    /// The colour of a goal key such as "b3"; 0 for other keys.
    static int getColorByType(std::string_view goalKey);

    /// A subclass passes `fromChild` and builds its own view.
    void construct(int colorId, bool fromChild = false);
    void destroy() override;

    virtual Pairing checkCombination(BallMobile* /*partner*/) { return NOT_COMBINATED; }
    /// Slides its view to its `position`, which the field has already exchanged, over `seconds`; the swap's end is the
    /// turn's (`TurnLoop::slide`), which comes when that time is up whatever the view does.
    virtual void swapBall(bool forward = false, double seconds = Swap::SECONDS);
    /// A tap on the ball.
    virtual void onSelect();

    /// Not a mere question: a blocker on the ball's cell takes the hit instead, each time that this is asked.
    virtual bool blowEnabled();
    void blow() override;
    /// What the board's blow asks of this view, where a strike reaches the ball's blow on the board.
    std::unique_ptr<Blows::Hands> blowHands();
    /// Fades the ball out, once, and keeps the field busy until it is destroyed.
    virtual void remove();
    /// Gives its cell to the other ball and goes without a blast. Returns the one that stands there afterwards: a ball
    /// that is falling, or has left its cell, stays, and the other is destroyed. See `CreateManager::replaceBall`.
    Ref<BallMobile> replaceBy(BallMobile* other, std::string_view calledFrom = {});
    /// Finishes off a removed ball that has left the display or its slot.
    void checkIsRemoved();
    void activate() { record().activated = true; }
    /// The blocker on its cell; none for a helper's chip.
    Ref<BlockerMobile> blocker() const;

    /// Shows that step of the ball's fall as the board tells it: the ball goes into the step's cell in the step's time,
    /// of which `late` has passed already, and out of a portal's exit it shows one cell above and fades in.
    void showFallStep(const Fall& fall, std::size_t step, double late);
    /// Gravity calls the first as a fall sets off, and the second as it lands.
    virtual void startMoveHandler();
    virtual void playEndFalling();
    void playAnimationCreated(double delay = 0.05);
    Point centerPosition() const override;

    /// Shows the badge of a ball that gives extra time when it is removed.
    void addTime();
    const Ref<Image>& addTimeChip() const { return _addTimeChip; }

    /// Unless this is empty, a swap in any other direction is taken back.
    std::vector<std::string>& allowedSwitches() { return record().allowedSwitches; }
    void setAllowedSwitches(std::vector<std::string> directions) { record().allowedSwitches = std::move(directions); }
    /// It is falling or walking, and cannot be blown.
    bool isMoved() const { return record().isMoved; }
    void setIsMoved(bool value);

    /// The view's texture name, without the colour.
    const std::string& clipName() const { return _clipName; }
    void setClipName(std::string_view text) { _clipName = text; }
    /// Cleared on chips that must not count for a goal.
    bool canBeInTask() const { return record().canBeInTask; }
    void setCanBeInTask(bool value) { record().canBeInTask = value; }
    /// Its swap tween is running.
    bool isSwapped() const { return record().isSwapped; }
    void setIsSwapped(bool value) { record().isSwapped = value; }
    /// It is part of a matched run.
    bool inLine() const { return record().inLine; }
    void setInLine(bool value) { record().inLine = value; }
    bool inVerticalLine() const { return record().inVerticalLine; }
    void setInVerticalLine(bool value) { record().inVerticalLine = value; }
    /// The head cell of that run, as "column_row".
    const std::string& headCombinationID() const { return record().headCombinationID; }
    void setHeadCombinationID(std::string_view text) { record().headCombinationID = text; }
    /// A special chip that the next match pass will blow.
    bool activated() const { return record().activated; }
    void setActivated(bool value) { record().activated = value; }
    bool blowDelay() const { return record().blowDelay; }
    void setBlowDelay(bool value) { record().blowDelay = value; }
    bool isBigBlow() const { return record().isBigBlow; }
    void setIsBigBlow(bool value) { record().isBigBlow = value; }
    bool noScoresForBall() const { return record().noScoresForBall; }
    void setNoScoresForBall(bool value) { record().noScoresForBall = value; }
    bool isFlying() const { return record().isFlying; }
    void setIsFlying(bool value) { record().isFlying = value; }
    /// The cell through which it came in from a spawn point; none for a chip of the map or of a match.
    const std::optional<GridPoint>& spawnEntry() const { return record().spawnEntry; }
    void setSpawnEntry(GridPoint cell) { record().spawnEntry = cell; }

protected:
    virtual void addToActiveBalls();
    virtual void removeFromActiveBalls();
    /// Hands the ball to the goals, which remove it.
    virtual void taskBallBlow();
    /// Shows that a strike reached the ball, before the board judges its blow; a plain ball shows nothing then.
    virtual void showStruck() {}
    virtual void blowDispatch();
    void animateRemove() override;
    void removeView() override;
    /// How long its removal holds it on the board before it leaves, on the board's clock: a plain ball's fade. 0 leaves
    /// at once.
    virtual double removalSeconds() const { return REMOVAL_SECONDS; }
    /// It leaves the board: destroyed, it no longer counts as active, and its blow is told.
    virtual void onRemovalEnd();
    void setTaskAvailable() override;

    bool isInGrid() const;
    void removeBallFromBallsMatrix();
    /// As its view's end ends: the copies that wait for that set off for their goals.
    void leaveTheBoard();
    /// Plays that blow animation at the ball's centre, after its blow delay.
    void requestBlowAnimation(const std::string& name, int skin);

    /// What the board's blow asks of the ball's view: its cover's hit, which the blocker's view carries out, the
    /// hand-over, which the ball's kind flies, and what its kind shows as it is struck.
    class BlowHands final : public Blows::Hands {
    public:
        explicit BlowHands(BallMobile& ball) : _ball(ball) {}

        void hitCover(std::string_view blower) override;
        void handOver() override;
        void showStruck() override;
        Grid<int>& marks() override;

    private:
        BallMobile& _ball;
    };

private:
    void onAllBallsFell() {}

    Tween& tweenSquash(const Squash& squash);
    Tween& playLandingPhase(std::size_t index);
    /// Where the squashes of a fall leave the view at their end; a play that nobody sees goes there at once.
    void standAtRest();
    void bounceArrows(double seconds, double lift);
    Point restOfView() const;

    void onTouch(TouchEvent& event);
    void resetDrag();
    void processDrag();
    void swapByDrag();
    void swapByTap(BallMobile* selected);
    bool forbids(GridPoint step) const;

    Ref<Image> _addTimeChip;
    /// The drag on the ball since it was last reset, in its own coordinates.
    double _ballTouchDeltaX = 0;
    double _ballTouchDeltaY = 0;
    ClockId _fallingTweenId = 0;
    std::string _clipName;
    bool _haveTime = false;
    bool _removing = false;
    /// The fall-started mark: its squash has begun, and the landing has not.
    bool _isDestination = false;
};

} // namespace skyrowan
