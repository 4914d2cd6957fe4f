#pragma once

#include "engine/core/Scope.h"
#include "engine/time/ClockTask.h"
#include "game/field/chips/bomb/BallBombViewController.h"

namespace skyrowan {

class FlyingScalableObjectParams;
class Spotlight;

/// Plays a colour bomb's blast with the bomb jumping into a darkened field and pictures of chips flying.
class BallBombViewControllerV2 : public BallBombViewController {
public:
    void destroy() override;
    void setActionState(Callback<> onDue = {}) override;
    using BallBombViewController::setBlowState;
    void setBlowState(const BombBlast& blast) override;
    bool staggersStrikes() const override { return true; }

protected:
    /// Drop items and wrapped chips get no flight.
    static bool hasFlight(const GameChip* target);
    static Point cellsCenter();

    void startBlowAnimation(BombBlast blast);
    void createSpallAnimation(GameChip* target, bool fromBomb, bool colored) override;
    int getChipColorId() const override;
    bool addObjectToNewParent(DisplayObject* object, DisplayObjectContainer* newParent) override;

    /// Flies the picture from where it stands, as the running blast's state says.
    void playSpallTween(Image* spall, Point end) const;
    double flightSeconds() const;

private:
    void jumpToCenter();
    /// Returns the longest stagger, in units.
    double startColoredTargets(BombBlast& blast, double unit, double delay);
    void startDecorationFlights(const BombBlast& blast);
    void startBlowAllTargets(BombBlast blast);
    void muteForeground(double delay);
    bool isOtherBomb(const GameChip* target) const;
    Point getStartPoint(const GameChip& target, bool fromBomb) const;
    /// The middle of the cells for two bombs, else the target.
    Point getEndPoint(const GameChip& target, bool colored) const;

    void initFlyingConfig(const Value& params, bool fromBomb);
    void initFadeMask(const Value& params, const std::vector<Ref<GameChip>>& holes);
    Rectangle fadeMaskBounds() const;
    void onOrientationChanged();
    void removeFadeMask(bool restoreForeground = true);

    Ref<GameChip> _blower;
    Ref<Spotlight> _fadeMask;
    Ref<FlyingScalableObjectParams> _flyingConfig;
    Scope _maskScope;
    ClockId _muteCall = 0;
    bool _isActionStatePassed = false;
};

} // namespace skyrowan
