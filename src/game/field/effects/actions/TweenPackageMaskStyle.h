#pragma once

#include "game/animation/actions/TweenPackage.h"

namespace skyrowan {

/// A tween package that makes its target the mask of an element of the same view, and tweens the mask's threshold.
class TweenPackageMaskStyle : public TweenPackage {
public:
    void stop(bool callCompleteHandler = false, bool resetTarget = false) override;

protected:
    void setTarget(DisplayObject* target) override;
    void startTweenTarget() override;
    void customProcessing(Tween& tween, const TweenConfig& config) override;
    /// What it moves may be seen through another element.
    const Object* onlyChangesLookOf() const override { return nullptr; }
    const Object* onlyChainsLookOf() const override { return nullptr; }

private:
    Ref<DisplayObject> _masked;
    bool _wasMaskedVisible = false;
};

} // namespace skyrowan
