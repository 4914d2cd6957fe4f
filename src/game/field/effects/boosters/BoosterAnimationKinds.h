#pragma once

#include "game/field/effects/boosters/BoosterAnimation.h"

#include <optional>

namespace skyrowan {

/// The blow of the single-target booster.
class LolipopAnimation : public BoosterAnimation {
protected:
    bool removesOnComplete() const override { return true; }
};

/// What the single-target booster sends flying, in the colour of the chip that it is aimed at.
class LolipopFlyingAnimation : public LolipopAnimation {
public:
    void alignPivot(std::string_view, std::string_view) override {}

protected:
    std::string getCorrectImageTextureName(const std::string& name) const override { return colored(name); }
    std::string getCorrectPexName(const std::string& name) const override { return colored(name); }

private:
    std::string colored(const std::string& name) const { return name + std::to_string(colorId()); }
};

// These three differ from their base only in the entry that they read.
/// The flying icon of the line destroyers.
class LineDestroyerFlyingAnimation : public BoosterAnimation {};
/// The flying icon of the bomb booster.
class BoosterCandyBombAnimation : public BoosterAnimation {};
/// The look of the swap booster.
class SwapAnimation : public BoosterAnimation {};

/// The base of the animations that travel along a line and leave their fixed parts where they began.
class TravellingBoosterAnimation : public BoosterAnimation {
protected:
    /// The first call notes the start.
    void holdFixedParts(double Point::*axis, void (DisplayObject::*place)(double));

private:
    /// On the screen.
    std::optional<Point> _start;
};

/// Travels along a row.
class BoosterLineDestroyerHorizontalAnimation : public TravellingBoosterAnimation {
public:
    void setX(double x) override;
};

/// Travels along a column.
class BoosterLineDestroyerVerticalAnimation : public TravellingBoosterAnimation {
public:
    void setY(double y) override;
};

} // namespace skyrowan
