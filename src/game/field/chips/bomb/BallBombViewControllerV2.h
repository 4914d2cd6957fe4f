#pragma once

#include "engine/core/Scope.h"
#include "engine/time/ClockTask.h"
#include "game/field/chips/bomb/BallBombViewController.h"

namespace skyrowan {

class FlyingScalableObjectParams;
class Spotlight;

/// Plays a colour bomb's blast with the bomb jumping into a darkened field and pictures of chips flying, their
/// strikes staggered at random.
class BallBombViewControllerV2 : public BallBombViewController {
public:
    void destroy() override;
    void setActionState(Callback<> onDue = {}) override;
    double blastStateSeconds(bool colored) const override;
    void showBlast(const BombBlast& blast, const BombStrikes::Plan& plan) override;
    /// In a blast of two bombs a struck target only hides: the flights to them are decorations.
    void showFlight(GameChip* target, const BombBlast& blast) override;

protected:
    /// Drop items and wrapped chips get no flight.
    static bool hasFlight(const GameChip* target);
    static Point cellsCenter();

    void createSpallAnimation(GameChip* target, bool fromBomb, bool colored) override;
    int getChipColorId() const override;
    bool addObjectToNewParent(DisplayObject* object, DisplayObjectContainer* newParent) override;

    /// Flies the picture from where it stands, as the running blast's state says.
    void playSpallTween(Image* spall, Point end) const;
    double flightSeconds() const;

private:
    void jumpToCenter();
    void muteForeground(double delay);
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
};

} // namespace skyrowan
