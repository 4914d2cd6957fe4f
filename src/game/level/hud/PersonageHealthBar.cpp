/*
 * Shows a health ratio as a cropped picture or a turned mask, together with a percentage text and
 * an icon. setRatio rounds and stores the ratio, updates text and icon, and then either turns the
 * mask or tweens the property scalablePartScale, whose setter crops the picture and rewrites the
 * text at each step. The tween is held in _change, so a new ratio or destroy ends the former one.
 * initViewElements may run repeatedly on the same view and keeps the start scale of a picture it
 * already knows. The discount variant hooks into updatePercentsTF and so follows every step as
 * well.
 */
#include "game/level/hud/PersonageHealthBar.h"

#include "engine/core/Property.h"
#include "engine/display/Image.h"
#include "engine/display/text/TextField.h"
#include "engine/time/Clock.h"
#include "engine/time/Tween.h"
#include "game/level/hud/ProgressBarConfig.h"
#include "game/shell/texts/Language.h"
#include "game/shell/views/MaskingSprite.h"
#include "game/ui/views/DialogView.h"

namespace skyrowan {
namespace {

constexpr std::string_view BAR = "background.ingameProgressBG";
/// The highest percentage of each band.
constexpr int BANDS[] = {15, 30, 75, 100};

int wholePercent(double share) {
    // Halves go up: a share of 0.125 is 12.5 percent and becomes 13.
    return toInt32(roundHalfUp(share * 100));
}

} // namespace

const Property* PersonageHealthBar::findProperty(std::string_view name) const {
    using Self = PersonageHealthBar;
    // The tween in setRatio finds the scale by this name; other names are passed on to the base
    // class.
    static constexpr Property PROPERTIES[] = {
        Property::of<&Self::scalablePartScale, &Self::setScalablePartScale>("scalablePartScale"),
    };
    return Property::find(PROPERTIES, name, PanelController::findProperty(name));
}

void PersonageHealthBar::construct(std::string name) {
    PanelController::construct(name.empty() ? "HealthBar" : std::move(name));
}

void PersonageHealthBar::initView() {
    if (!_hasExternalView) {
        PanelController::initView();
    }
}

void PersonageHealthBar::destroy() {
    _change.cancel();
    PanelController::destroy();
}

void PersonageHealthBar::initViewElements() {
    _config = ProgressBarConfig::named(_name);
    if (_config) {
        // An entry without a usable duration gives 0, which makes a dial jump to its angle;
        // without any entry the member's own default stays.
        _updateDuration = std::isnan(_config->updateDuration) ? 0 : _config->updateDuration;
    }
    if (!_view) {
        return;
    }
    _view->updateMasks();
    // A picture that is bound already may have been cut, and no longer tells its full size.
    if (const auto bar = _view->getImageByName(BAR); bar.get() != _scalablePart.get()) {
        _scalablePart = bar;
        _startScaleX = bar ? bar->scaleX() : 1;
        _lineCapProgress = _view->getImageByName("background.capProgressBar");
        _startYNumber = _lineCapProgress ? _lineCapProgress->y() : 0;
    }
    _mask = applyMask(_scalablePart, "background.progressMask");
    applyMask(_lineCapProgress, "background.progressCapMask");
    // When the view has no separate mask element for the bar, a mask that the element already
    // carries is used.
    if (const auto element = _view->getDisplayByName(BAR); element && !_mask) {
        _mask = element->mask();
    }
    _procentsTF = _view->getTextFieldByName("background.bossCountLives");
    updateIcon();
}

/// Returns the mask that the picture has afterwards.
Ref<DisplayObject> PersonageHealthBar::applyMask(Image* image, std::string_view maskPath) const {
    const Ref<DisplayObject> element = _view->getDisplayByName(maskPath);
    // An image found inside the mask element becomes the mask, with a threshold set; otherwise the
    // element itself does. If the element is missing, the picture keeps the mask it had.
    if (image && element) {
        Image* picture = MaskingSprite::getImageFromDisplayObject(element);
        if (picture) {
            picture->setMaskThreshold();
        }
        image->setMask(picture ? picture : element.get());
    }
    return image ? image->mask() : nullptr;
}

void PersonageHealthBar::setRatio(double ratio) {
    // Ratios are cut to 0..1 and rounded to hundredths, but never down to 0 while health is left:
    // 0.004 becomes 0.01 and 1.7 becomes 1. Negative numbers and NaN fail the first test and give
    // 0.
    _ratio = ratio > 0 ? std::max(1, wholePercent(std::min(ratio, 1.0))) / 100.0 : 0;
    updatePercentsTF(_ratio);
    updateIcon();
    _change.cancel();
    // applyMaskParams returns true for a dial, which it has then already turned, so the picture is
    // scaled for other bars only.
    if (_scalablePart && !applyMaskParams(_updateDuration)) {
        _change.hold(Ref(&Clock::main().tween(this, _updateDuration).animate("scalablePartScale", _ratio)));
    }
}

bool PersonageHealthBar::applyMaskParams(double duration) {
    if (!_mask || !_config || !_config->rotated) {
        return false;
    }
    // From 90 to -90 degrees, a ratio of 0.25 gives 45 degrees, which is then converted to
    // radians.
    const double angle = toRadians(std::lerp(_config->startAngle, _config->endAngle, _ratio));
    if (duration > 0) {
        _change.hold(Ref(&Clock::main().tween(_mask, duration).animate("rotation", angle)));
    } else {
        _mask->setRotation(angle);
    }
    return true;
}

double PersonageHealthBar::scalablePartScale() const {
    return _scalablePart ? _scalablePart->scaleX() / _startScaleX : _ratio;
}

void PersonageHealthBar::setScalablePartScale(double fill) {
    if (!_scalablePart) {
        return;
    }
    // Rounding to hundredths keeps the bar in step with the whole percentage that is written.
    fill = wholePercent(fill) / 100.0;
    // Scale and texture edge shrink together, so the picture is cropped and not squeezed: with a
    // start scale of 2, a fill of 0.5 sets scaleX to 1 and the right edge to 0.5.
    _scalablePart->setScaleX(fill * _startScaleX);
    _scalablePart->setTexCoords(Quad::TOP_RIGHT, fill, 0);
    _scalablePart->setTexCoords(Quad::BOTTOM_RIGHT, fill, 1);
    updatePercentsTF(fill);
    if (_lineCapProgress) {
        // The width is read after the new scale is set. A cap that started at y 200 moves to 120
        // when the bar is 80 wide.
        _lineCapProgress->setY(_startYNumber - _scalablePart->width());
    }
}

std::string PersonageHealthBar::percentText(double share) {
    return Language::getText("boss_healthbar_label", ValueList{wholePercent(share)});
}

void PersonageHealthBar::updatePercentsTF(double value) {
    if (_procentsTF) {
        _procentsTF->setText(percentText(value));
    }
    if (_view) {
        _view->setElementVisible("background.leftPartStripeProgressBarBoss", wholePercent(value) != 0);
    }
}

void PersonageHealthBar::updateIcon() {
    if (!_view) {
        return;
    }
    // Picks the first band that is not below the percentage: 15 gives 15, 16 gives 30, 76 gives
    // 100. A ratio that was set is at most 1, so a band is found.
    const int current = *std::lower_bound(std::begin(BANDS), std::end(BANDS), wholePercent(_ratio));
    for (const int band : BANDS) {
        _view->setElementVisible(fmt::format("background.icon_{}", band), band == current);
    }
}

void PersonageHealthBarDiscount::initViewElements() {
    PersonageHealthBar::initViewElements();
    _discountPercent = _view ? _view->getTextFieldByName("background.bossDisccountLives") : nullptr;
}

void PersonageHealthBarDiscount::updatePercentsTF(double value) {
    PersonageHealthBar::updatePercentsTF(value);
    if (_procentsTF) {
        _procentsTF->setVisible(value != 0);
    }
    if (_discountPercent) {
        _discountPercent->setText(percentText(1 - value));
    }
    if (!_scalablePart || !_procentsTF || !_discountPercent) {
        return;
    }
    // Measured in the picture's own coordinates, the width does not depend on the current crop;
    // the start scale turns it into the full width on show.
    const double fullWidth = _scalablePart->getBounds(_scalablePart).width * _startScaleX;
    if (value == 0) {
        _scalablePart->setScaleX(0);
    }
    // The two texts share the full width: at 200 and a value of 0.7 the first gets 140 and the
    // second 60, starting where the first ends.
    _procentsTF->setWidth(fullWidth * value);
    _discountPercent->setWidth(fullWidth * (1 - value));
    _discountPercent->setX(_procentsTF->x() + _procentsTF->width());
}

} // namespace skyrowan
