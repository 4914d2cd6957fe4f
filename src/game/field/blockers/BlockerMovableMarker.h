#pragma once

#include "foundation/records/Record.h"
#include "game/board/Markers.h"
#include "game/field/blockers/BlockerCreamMobile.h"
#include "game/ui/views/DialogView.h"

namespace skyrowan {

class IBoneAnimation;
class IParticleAnimation;

/// The animation entry "BlockerMovableMarker".
class BlockerMovableMarkerConfig : public Record<BlockerMovableMarkerConfig> {
public:
    static void describe(Members<BlockerMovableMarkerConfig>& members);

    std::string viewName = "BlockerMovableMarker";
    std::string particlePath = "BlockerMovableMarker";
    std::string animationPath = "BlockerMovableMarker";
    std::string blowAnimName = "disappearing";
    std::string startMoveAnimName;
    double scale = 1;
};

/// The marker's view, with its bone animation and the particle that trails it as it jumps.
class BlockerMovableMarkerView : public DialogView {
public:
    void construct(Ref<BlockerMovableMarkerConfig> config);
    void dispose() override;

    void setParticleParent(DisplayObjectContainer* container);
    const Ref<IBoneAnimation>& animation() const { return _animation; }
    void startMoveAnimation();
    void stopMoveAnimation();
    /// Plays the blow once, where the bone animation is ready.
    void doBlowAnimation();
    /// How long the blow of a view of those settings lasts, read from the skeleton's file of its animation element;
    /// 0 without one, or while the skeleton is not loaded.
    static double blowSeconds(const BlockerMovableMarkerConfig& config);
    double animScale() const { return _config ? _config->scale : 1; }

private:
    /// Over the marker, where it leaps from.
    void placeParticle();

    Ref<BlockerMovableMarkerConfig> _config;
    Ref<IBoneAnimation> _animation;
    Ref<IParticleAnimation> _particle;
};

/// A target that rides on wrappers and cakes, where nothing hits it, and jumps with the others to those with the
/// most charges; once its carrier is gone it stands alone and the next hit takes it, as the board says (`Markers`).
class BlockerMovableMarker : public BlockerTarget, private Markers::RideHands {
public:
    static const Ref<BlockerMovableMarkerConfig>& config();

    void construct(bool fromChild = false, int data = 0);
    void blow() override;
    void destroy() override;

    /// The wrapper or cake that it rides, or none once it stands alone, as its record names it.
    const Ref<BlockerMobile>& targetBlocker() const { return _targetBlocker; }
    void setTargetBlocker(Ref<BlockerMobile> carrier);
    void playStartMoveAnimation();
    void playStopMoveAnimation();

protected:
    void initAssets(int data) override;
    void addListeners() override;
    void removeListeners() override;
    double blowAnimation() override;
    void playSoundDie() override;
    void playSoundMove();
    void onBallBlow(BallMobile* ball) override;

private:
    void initSprite();
    void onBlockerDestroyed(GameChip* blocker);
    void takeCarrierCell(GridPoint cell) override;
    void onFallsEnded();

    Ref<BlockerMobile> _targetBlocker;
    Ref<BlockerMovableMarkerView> _markerView;
};

} // namespace skyrowan
