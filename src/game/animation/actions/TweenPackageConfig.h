#pragma once

#include "foundation/records/Record.h"

namespace skyrowan {

/// One tween of a package.
class TweenConfig : public Record<TweenConfig> {
public:
    static void describe(Members<TweenConfig>& members);

    /// A single reversed run goes from the configured values back to the present ones.
    bool runsBackwards() const { return reverse && repeatCount == 1; }

    double duration = 0;
    double delay = 0;
    /// 0 is endless.
    int repeatCount = 1;
    bool reverse = false;
    std::string ease = "linear";
    /// The control points of a `BezierTween`.
    std::optional<std::vector<double>> bezier;
    /// End values by name (docs/content.md); without them the tween only takes time.
    Value targetProperties;
};

/// A named set of tweens.
class TweenPackageConfig : public Record<TweenPackageConfig> {
public:
    static void describe(Members<TweenPackageConfig>& members);

    /// Without the null entries of the data.
    void fromObject(const Value& object, bool validate = false) override;
    /// It moves another element than its target, a copy or a mask, which a package of a special kind does
    /// (`TweenPackageKinds`).
    bool asksForSpecialKind() const { return targetName || cloneTarget || maskTargetName; }

    /// One cycle.
    std::vector<Ref<TweenConfig>> tweens;
    /// Of cycles; 0 or less is endless.
    int repeatCount = 1;
    /// Moves this element of a shared view in place of the given target.
    std::optional<std::string> targetName;
    /// Moves a copy, on top of the whole screen.
    bool cloneTarget = false;
    /// Makes the target a mask over this element of its view.
    std::optional<std::string> maskTargetName;
};

} // namespace skyrowan
