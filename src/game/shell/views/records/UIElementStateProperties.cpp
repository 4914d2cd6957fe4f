/*
 * Registers the fields of a button's state effects, its glow and its touch margins, and computes
 * the widened touch area. The margins can be given one by one or through shorthands that set
 * several at once.
 */
#include "game/shell/views/records/UIElementStateProperties.h"

namespace skyrowan {

void UIPaddingProperties::describe(Members<UIPaddingProperties>& members) {
    // These three names are write-only shorthands: each hands its one number to several of the
    // margins registered below, and there is no member of its own behind it.
    members.setter("padding", &UIPaddingProperties::setAll);
    members.setter("paddingRL", &UIPaddingProperties::setRightAndLeft);
    members.setter("paddingTB", &UIPaddingProperties::setTopAndBottom);
    members.field("paddingR", &UIPaddingProperties::paddingR);
    members.field("paddingL", &UIPaddingProperties::paddingL);
    members.field("paddingT", &UIPaddingProperties::paddingT);
    members.field("paddingB", &UIPaddingProperties::paddingB);
}

// The margins are shares of the given size, not of `bounds`, so the two may be measured
// differently. With bounds from 0 to 100 across, a width of 100, `paddingL` 0.1 and `paddingR`
// 0.2, the result reaches from -10 to 120. A negative share narrows the area.
Rectangle UIPaddingProperties::widen(const Rectangle& bounds, double width, double height) const {
    return Rectangle::fromEdges(bounds.left() - paddingL * width, bounds.top() - paddingT * height,
                                bounds.right() + paddingR * width, bounds.bottom() + paddingB * height);
}

void UIElementStateProperties::describe(Members<UIElementStateProperties>& members) {
    members.field("states", &UIElementStateProperties::states);
    members.field("isMorphing", &UIElementStateProperties::isMorphing);
    members.field("startProperties", &UIElementStateProperties::startProperties);
    members.field("endProperties", &UIElementStateProperties::endProperties);
    members.field("startDuration", &UIElementStateProperties::startDuration);
    members.field("endDuration", &UIElementStateProperties::endDuration);
    members.field("startDelay", &UIElementStateProperties::startDelay);
    members.field("endDelay", &UIElementStateProperties::endDelay);
    members.field("repeatCount", &UIElementStateProperties::repeatCount);
}

void UIGlowProperties::describe(Members<UIGlowProperties>& members) {
    members.field("color", &UIGlowProperties::color);
    members.field("blurX", &UIGlowProperties::blurX);
    members.field("blurY", &UIGlowProperties::blurY);
    members.field("resolution", &UIGlowProperties::resolution);
    members.field("alpha", &UIGlowProperties::alpha);
}

} // namespace skyrowan
