#pragma once

#include "game/board/BlastTimes.h"
#include "game/field/chips/BlastingBall.h"
#include "game/field/model/ChipTypes.h"

namespace skyrowan {

/// A coloured obstacle that clears its row or column when it is hit or matched; maps and spawns make it, not matches.
class BallLineDestroyer : public BlastingBall {
public:
    static constexpr std::string_view GOAL_KEY = "tcb";
    static constexpr std::string_view CONFIG_NAME = BlastTimes::LINE_DESTROYER_ENTRY;

    /// From a blast to its hits, as the board reads it from the entry: once, and at every use in the integration
    /// mode, where the settings change while a level is played.
    static double hitsDelay();

    void destroy() override;
    /// A new view each time: the goal panel flies one of them.
    Ref<DisplayObject> compositeView() override;

protected:
    void construct(int colorId, std::string_view type);

    void removeView() override {}
    double removalSeconds() const override { return 0; }
    void setTaskAvailable() override;
    std::string animationViewName() const override;
    std::string textureName() const override { return viewName(); }
    Firings::Kind firingKind() const override;
    double hitsWait() override { return hitsDelay(); }
    void dressBlast(BlowData& blast) override;
    /// The view entry, which ends with the colour.
    std::string viewName() const;

private:
    bool _isHorizontal = true;
};

class BallLineDestroyerHorizontal : public BallLineDestroyer {
public:
    void construct(int colorId, bool = false) {
        BallLineDestroyer::construct(colorId, ChipTypes::LINE_DESTROYER_HORIZONTAL);
    }
};

class BallLineDestroyerVertical : public BallLineDestroyer {
public:
    void construct(int colorId, bool = false) {
        BallLineDestroyer::construct(colorId, ChipTypes::LINE_DESTROYER_VERTICAL);
    }
};

} // namespace skyrowan
