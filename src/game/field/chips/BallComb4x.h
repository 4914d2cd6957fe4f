#pragma once

#include "game/field/chips/BlastingBall.h"
#include "game/field/model/ChipTypes.h"

namespace skyrowan {

/// A striped chip, which clears its row or its column; the kinds below differ only in their type.
class BallComb4x : public BlastingBall {
public:
    static constexpr std::string_view GOAL_KEY = "ts";

    /// A short particle effect along the stripe: the emitter's name, its texture's name, and where along the chip it
    /// plays, as a share of the chip's length (0 when absent).
    void createIdleAnimation(const Value& parameters = {}) override;

protected:
    void construct(int colorId, std::string_view type);

    std::string animationViewName() const override;
    std::string textureName() const override;
    Firings::Kind firingKind() const override;
    void dressBlast(BlowData& blast) override;
    void setTaskAvailable() override;

private:
    bool _isHorizontal = true;
};

class BallComb4xHorizontal : public BallComb4x {
public:
    void construct(int colorId) { BallComb4x::construct(colorId, ChipTypes::COMB_4X_HORIZONTAL); }
};

class BallComb4xVertical : public BallComb4x {
public:
    void construct(int colorId) { BallComb4x::construct(colorId, ChipTypes::COMB_4X_VERTICAL); }
};

class BallComb4xLimitedHorizontal : public BallComb4xHorizontal {
public:
    void construct(int colorId) { BallComb4x::construct(colorId, ChipTypes::COMB_4X_LIMITED_HORIZONTAL); }
};

class BallComb4xLimitedVertical : public BallComb4xVertical {
public:
    void construct(int colorId) { BallComb4x::construct(colorId, ChipTypes::COMB_4X_LIMITED_VERTICAL); }
};

} // namespace skyrowan
