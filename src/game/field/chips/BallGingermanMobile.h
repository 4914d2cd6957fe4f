#pragma once

#include "engine/core/Scope.h"
#include "game/board/Crawlers.h"
#include "game/field/match/FieldTimeline.h"
#include "game/field/model/BallMobile.h"

#include <optional>
#include <vector>

namespace skyrowan {

class BallGingermanAnimation;
class CellMobile;

/// The crawler: a coloured ball that digs one cell down its column after every spent move, in its step of the queue.
/// This full kind loses the level at the bottom, and a play-on that adds moves sends it back up. Its step is the
/// board's (`Crawlers::carryOut`), which moves the records and cells; the crawler shows what it is told.
class BallGingermanMobile : public BallMobile, private Crawlers::Stage {
public:
    static constexpr std::string_view GOAL_KEY = "tg";
    static constexpr std::string_view SETTINGS_KEY = "g0";
    static constexpr std::string_view SPAWN_CODE = "4";
    static constexpr std::string_view CONFIG_NAME = "BallGingermanMobile";

    /// At the field's construction and teardown; the teardown destroys the crawlers that are left.
    static void initialize();
    static void deinitialize();
    /// The queue's step, which the board's turn takes (`CrawlerTurn`); the tutorial forces one.
    static void tryTakeStep(bool fromTutorial = false);
    /// The live crawlers, oldest first.
    static const std::vector<Ref<BallGingermanMobile>>& gingermans();

    void construct(int colorId, bool fromChild = false);
    void destroy() override;

    Pairing checkCombination(BallMobile*) override { return NOT_COMBINATED; }
    void swapBall(bool forward = false, double seconds = Swap::SECONDS) override;
    void onSelect() override;
    void remove() override;
    Point centerPosition() const override;
    Ref<Texture> texture() const override;

    void takeAStep();
    /// Only the full kind goes back, and only from the bottom.
    virtual void moveBack(int steps);
    /// No cell of its column below it can take it.
    bool isInLastCell();

protected:
    void addToActiveBalls() override {}
    void removeFromActiveBalls() override {}
    void animateRemove() override;
    void removeView() override;
    /// Its remove action's length, or a plain ball's removal without one.
    double removalSeconds() const override;
    /// Not for a crawler that has gone meanwhile.
    void onRemovalEnd() override;
    void setTaskAvailable() override;
    virtual void initGameLoose();
    virtual void onBallSwap(const Value& data);

    bool isGameLose() const { return _isGameLose; }

private:
    /// Its rule for a chip just spawned (`SpawnTakers`).
    static void takeSpawned(Chip& spawned, std::string_view spawnCode);
    static void checkComplete();
    static double swapDuration();

    void onViewReady(DisplayObject* view);
    void onAddMoves(const Value& data);
    void stayForWall();
    void stay();
    void markStepping();
    void step(Crawlers::Step::Kind kind, GridPoint to);
    void handleBottom();
    void finishStep();

    // What the board tells of its step.
    void setOff(const Crawlers::Step& step) override;
    void pass(const Crawlers::Step& step) override;
    void exchange(GridPoint crawler, GridPoint other) override;
    void changedPlaces(const Crawlers::Step& step) override;
    void move(GridPoint to) override;
    void arrive(const Crawlers::Step& step) override;

    /// Crawlers only ever dig down.
    std::string _direction = "down";
    Ref<BallGingermanAnimation> _animation;
    bool _isGameLose = false;
    bool _isStepping = false;
    /// The chip that it changes places with in its step, and the alphas that it and the crawler come back to.
    Ref<BallMobile> _partner;
    double _partnerAlpha = 1;
    double _ownAlpha = 1;
    /// The board's timeline, whose calls go with the crawler.
    std::optional<FieldTimeline> _timeline;
    Scope _scope;
};

/// The crawler that maps and spawns make: at the bottom it simply leaves, and it never goes back.
class BallGingermanEasy : public BallGingermanMobile {
public:
    void moveBack(int) override {}

protected:
    void initGameLoose() override;
    void blowDispatch() override;
};

} // namespace skyrowan
