#pragma once

#include "engine/display/Sprite.h"
#include "engine/time/Clock.h"
#include "foundation/Log.h"
#include "game/field/model/BallMobile.h"
#include "game/field/model/FieldConfig.h"
#include "game/field/model/FieldGrids.h"

namespace skyrowan {

/// The play field of one level.
// TODO(match): all but the grids, the clock and the bare exchange of two balls.
class FieldMobile : public Sprite, public FieldGrids {
public:
    static inline bool logEnabled = false;

    static const Ref<FieldConfig>& config() { return FieldConfig::current(); }
    static void log(const auto&... values) {
        if (logEnabled) {
            Log::chlog(Log::CH_FIELD, values...);
        }
    }

    void construct() { Clock::main().add(_clock); }

    Clock& animationClock() { return *_clock; }
    int activeBallsCount() const { return _activeBallsCount; }
    void setActiveBallsCount(int count) { _activeBallsCount = count; }
    void taskBallBlow(BallMobile* ball) { ball->remove(); }
    void flyChips() {}

    bool swapBalls(BallMobile* first, BallMobile* second, bool cancelSwap = false) {
        const GridPoint from = first->position();
        if (!from.isNeighbourOf(second->position())) {
            return false;
        }
        returnAfterSwapBalls = cancelSwap;
        first->setPosition(second->position());
        second->setPosition(from);
        for (BallMobile* ball : {first, second}) {
            balls.set(ball->position(), ball);
            ball->swapBall(true);
        }
        return true;
    }

    Ref<Sprite> layerBallsDecorations = make<Sprite>();
    Ref<Sprite> layerForeground = make<Sprite>();
    bool returnAfterSwapBalls = false;

private:
    Ref<Clock> _clock = make<Clock>();
    int _activeBallsCount = 0;
};

} // namespace skyrowan
