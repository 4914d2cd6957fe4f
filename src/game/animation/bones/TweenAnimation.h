#pragma once

#include "engine/core/Scope.h"
#include "game/animation/bones/BoneAnimationAdapter.h"

namespace skyrowan {

class JuggleSkeleton;

/// A bone animation on a pose-tween skeleton: the type "juggle". Every play cuts the one before it.
class TweenAnimation : public BoneAnimationAdapter {
public:
    void construct();
    /// One that is built already stays so, and only notifies.
    void init(Callback<IBoneAnimation*> onComplete = nullptr) override;
    void setData(const BoneAnimationAssets& assets) override;

    void playOnce(const std::string& animationName, Callback<> onComplete = nullptr, bool isRestartSame = true,
                  bool playImmediately = true) override;
    void playAnimation(const std::string& animationName, int repeatCount = 0, bool isRestartSame = true) override;
    /// The bones stay where they are; the name is not used.
    void gotoAndStop(const std::string& animationName = {}) override;
    bool hasAnimation(std::string_view animationName) const override;
    bool playing() const override;
    void setSkin(const std::string& skinName) override;

    /// A listener that is added twice counts once.
    void addListener(std::string_view type, BoneListener listener) override;

    Animatable* skeleton() const override;
    JuggleSkeleton* juggleSkeleton() const { return _skeleton; }

protected:
    void requestAssets() override;
    void takeDown() override;

private:
    void build(const BoneAnimationAssets& assets);
    /// Leaves the stopped state for a play that is to happen, and says whether it can.
    bool beginPlay(const std::string& animationName, bool isRestartSame);
    void onParseError(const std::string& assetName);

    Ref<JuggleSkeleton> _skeleton;
    Scope _parseErrorWatch;
};

} // namespace skyrowan
