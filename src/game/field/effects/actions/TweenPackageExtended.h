#pragma once

#include "game/animation/actions/TweenPackage.h"

namespace skyrowan {

class Context;

/// A tween package that moves an element found by name, or a copy of its target, and can fly it to another element.
class TweenPackageExtended : public TweenPackage {
public:
    /// This kind or the mask's, when the configuration asks for one of them.
    static Ref<TweenPackage> makeFor(const TweenPackageConfig& config);
    /// Has the context make these kinds (`TweenPackageKinds`).
    static void answerKinds(Context& context);

    void stop(bool callCompleteHandler = false, bool resetTarget = false) override;

protected:
    void setTarget(DisplayObject* target) override;
    void startTweenTarget() override;
    void customProcessing(Tween& tween, const TweenConfig& config) override;
    /// What it moves may be seen through another element.
    const Object* onlyChangesLookOf() const override { return nullptr; }
    const Object* onlyChainsLookOf() const override { return nullptr; }

private:
    void liftCopyOntoRoot();
    void scaleToDestination(double factor);

    /// The object that the package was given.
    Ref<DisplayObject> _primeTarget;
    Ref<DisplayObject> _cloneSource;
};

} // namespace skyrowan
