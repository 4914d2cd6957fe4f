#pragma once

#include "foundation/records/Record.h"

#include <string>
#include <vector>

namespace skyrowan {

/// How far an element's touch area reaches beyond its edges, in fractions of its size.
class UIPaddingProperties : public Record<UIPaddingProperties> {
public:
    static void describe(Members<UIPaddingProperties>& members);

    /// The bounds, widened by the margins of an object of that size.
    Rectangle widen(const Rectangle& bounds, double width, double height) const;

    double paddingR = 0;
    double paddingL = 0;
    double paddingT = 0;
    double paddingB = 0;

private:
    void setAll(double share) { paddingR = paddingL = paddingT = paddingB = share; }
    void setRightAndLeft(double share) { paddingR = paddingL = share; }
    void setTopAndBottom(double share) { paddingT = paddingB = share; }
};

/// What a button plays while it is in certain states: a tween of its own properties, or a glow.
class UIElementStateProperties : public Record<UIElementStateProperties> {
public:
    static void describe(Members<UIElementStateProperties>& members);

    /// Of `ButtonState`.
    std::vector<std::string> states;
    /// False for a glow, whose properties are `UIGlowProperties`.
    bool isMorphing = true;
    Value startProperties;
    Value endProperties;
    double startDuration = 0;
    double endDuration = 0;
    double startDelay = 0;
    /// Before each repetition.
    double endDelay = 0;
    /// Every second run goes backwards; 0 never ends.
    unsigned repeatCount = 1;
};

/// The glow of a button's state.
class UIGlowProperties : public Record<UIGlowProperties> {
public:
    static void describe(Members<UIGlowProperties>& members);

    unsigned color = 0xffff00;
    double blurX = 1;
    double blurY = 1;
    double resolution = 1;
    double alpha = 1;
};

} // namespace skyrowan
