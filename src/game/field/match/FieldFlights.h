#pragma once

#include "game/board/Chip.h"
#include "game/field/match/FieldMobile.h"

#include <map>

namespace skyrowan {

class ColorQuadMask;

/// One copy of a chip on its way to a goal's counter.
struct FlyingChipParams {
    Ref<DisplayObject> chipView;
    std::string key;
    /// The counter, with its corner in the foreground layer; none makes the flight end at once.
    std::optional<Rectangle> targetPosition;
    /// The copy's size on arrival; none leaves it unscaled.
    std::optional<Point> tweenWidthHeight;
    Callback<> completeHandler;
    Ref<FlyingObjectConfig> flyConfig;
};

/// Flies the copies of the chips that the board hands to the goals (`GoalHandOver`), and all else that leaves or
/// crosses the field. Flights end with its clock.
class FieldFlights : public Object {
public:
    using FlightEnd = FieldMobile::FlightEnd;

    void construct(FieldMobile* field);
    void destroy();

    /// Sends a copy of the ball to each goal that the board hands it to, and removes it.
    void taskBallBlow(BallMobile* ball, bool needCollectSimple, FlyingObjectConfig* flyConfig);
    void taskBlockerBlow(BlockerMobile* blocker, FlyingObjectConfig* flyConfig);
    void taskMarkerBlow(GlassMobile* glass, FlyingObjectConfig* flyConfig);
    void taskSpecialRootBlow(GameChip* root, FlyingObjectConfig* flyConfig);
    /// The ball leaves the board, its removal over: the copies that waited for its view to play its end set off.
    void ballLeaves(BallMobile* ball);

    Ref<DisplayObject> getChipFlyingObject(GameChip* chip);
    /// The arrival sends `FLYING_BLOWED` for a simple ball, else `FLYING_BLOCKER_BLOWED`.
    void startFly(DisplayObject* copy, const std::string& key, int taskFlag, bool isSimpleBall, bool saveSize,
                  FlyingObjectConfig* flyConfig, const Value& meta);
    void flyChips();

    /// These two dispose the object at its end. A duration of 0 is that of a flight to the goals.
    void bossActionFly(DisplayObject* object, FlightEnd onEnd, Point end);
    /// Answers how long it flies: that long, or the field's flight where that is none.
    double actionFly(DisplayObject* object, FlightEnd onEnd, Point start, Point end, double seconds);
    /// From the moves counter, and to it.
    void spendMovesEffectFly(DisplayObject* object, FlightEnd onEnd, Point end, const TweenConfig* tween);
    void addMovesEffectFly(DisplayObject* object, FlightEnd onEnd, Point start, const TweenConfig* tween);
    void markerFly(DisplayObject* object, std::optional<Point> start, Point end, double seconds, Callback<> onComplete);

private:
    /// A copy that sets off as its ball leaves the board.
    struct Departure {
        std::string key;
        Ref<FlyingObjectConfig> flyConfig;
    };

    void flyToObstacleGoal(BallMobile* ball, const std::string& key, FlyingObjectConfig* flyConfig, bool afterItsEnd);
    void flyAsBlocker(GameChip* chip, const std::string& key, FlyingObjectConfig* flyConfig);
    void aim(FlyingChipParams& flight, Rectangle counter, bool saveSize) const;
    void fly(const FlyingChipParams& flight);
    double flyConfigured(const FlyingChipParams& flight, double seconds);
    void flyThrough(DisplayObject* object, Point via, Point end, double seconds, Callback<> onEnd);
    void removeFlyingBall(DisplayObject* copy, const std::string& key);
    void removeFlyingBlocker(DisplayObject* copy, const std::string& key);

    void adoptEffect(DisplayObject* object);
    Point movesCounterFor(const DisplayObject* object) const;
    void shoot(DisplayObject* object, FlightEnd onEnd, Point start, Point end, const TweenConfig* tween);

    Weak<FieldMobile> _field;
    std::vector<FlyingChipParams> _queue;
    /// By the balls' ids.
    std::map<Chip::Id, std::vector<Departure>> _leaving;
    Ref<ColorQuadMask> _mask;
    double _flightSeconds = 0;
    double _helperFlightSeconds = 0;
    bool _isDestroyed = false;
};

} // namespace skyrowan
