/*
 * Shows a named element of the dialog through the target's picture, used as a mask. The target
 * itself is hidden while the element is made visible, and stop() gives the element back the
 * visibility it had before the start. The tweens then act on the mask, including its threshold.
 */
#include "game/field/effects/actions/TweenPackageMaskStyle.h"

#include "engine/display/Image.h"
#include "engine/time/Tween.h"
#include "game/animation/actions/TweenPackageConfig.h"
#include "game/shell/views/MaskingSprite.h"
#include "game/ui/views/DialogView.h"
#include "game/ui/views/UIElement.h"
#include "game/ui/views/UIUtil.h"

namespace skyrowan {

void TweenPackageMaskStyle::setTarget(DisplayObject* target) {
    const auto* container = as<DisplayObjectContainer>(target);
    if (container && container->numChildren() > 0) {
        // Only the first child is considered; if it is not a quad, there is no target.
        _target = as<Quad>(container->getChildAt(0));
    } else {
        _target = container || is<Quad>(target) ? target : nullptr;
    }
}

void TweenPackageMaskStyle::startTweenTarget() {
    TweenPackage::startTweenTarget();
    DialogView* view = UIUtil::getParentDialogView(_target);
    const Ref<UIElement> element = view ? view->getElementByName(*config().maskTargetName) : nullptr;
    _masked = element ? element->display() : nullptr;
    if (!_masked) {
        return;
    }
    // Read before the element is forced visible below, or stop() would have nothing true to
    // restore.
    _wasMaskedVisible = _masked->visible();
    _target->setVisible(false);
    Image* image = MaskingSprite::getImageFromDisplayObject(_target);
    if (image && !image->maskThreshold()) {
        image->setMaskThreshold();
    }
    _masked->setVisible(true);
    _masked->setMask(image);
}

/// The threshold is a property of every quad, so the tween moves it like any other.
void TweenPackageMaskStyle::customProcessing(Tween&, const TweenConfig& tweenConfig) {
    auto* quad = as<Quad>(_target);
    // Gives the tween a number to start from; a threshold already set is left alone.
    if (quad && tweenConfig.targetProperties.has("threshold") && !quad->maskThreshold()) {
        quad->setMaskThreshold(0);
    }
}

void TweenPackageMaskStyle::stop(bool callCompleteHandler, bool resetTarget) {
    // Both values are taken before the base class stops, so a start made by a completion handler
    // cannot replace what is restored here.
    const Ref<DisplayObject> masked = std::exchange(_masked, nullptr);
    const bool wasVisible = _wasMaskedVisible;
    TweenPackage::stop(callCompleteHandler, resetTarget);
    if (masked && !isCaptured()) {
        masked->setVisible(wasVisible);
    }
}

} // namespace skyrowan
