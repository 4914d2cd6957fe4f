/*
 * Counts a number up in a text field by tweening this object's own value and scale, with an
 * optional swell. `setValue()` either jumps or starts a count; `startCounting()` runs both
 * properties together, `shrinkBack()` undoes the swell, and `stop()` settles on the final number
 * and the original scale.
 */
#include "game/ui/widgets/TwinTextController.h"

#include "engine/core/Property.h"
#include "engine/display/text/TextField.h"
#include "engine/time/Clock.h"
#include "foundation/utils/StringUtils.h"
#include "game/shell/texts/Language.h"

namespace skyrowan {
namespace {

/// Of the count's duration.
constexpr double SHRINK_SHARE = 0.2;

/// The count and its swell only show: no rule reads the number on its way, so a game that nobody sees may leave it
/// until the tween's end.
bool isOnlyLook(const Object&) {
    return true;
}

} // namespace

const Property* TwinTextController::findProperty(std::string_view name) const {
    static constexpr Property PROPERTIES[] = {
        Property::of<&TwinTextController::value, &TwinTextController::showValue>("value").lookWhere<&isOnlyLook>(),
        Property::of<&TwinTextController::scale, &TwinTextController::setScale>("scale").lookWhere<&isOnlyLook>(),
    };
    return Property::find(PROPERTIES, name);
}

void TwinTextController::construct(TextField* textField, double swellScale, double duration, std::string transition) {
    _textField = textField;
    _textFieldScale = swellScale;
    _tweenDuration = duration;
    _tweenTransition = std::move(transition);
}

void TwinTextController::destroy() {
    // Must come before the field is dropped, so that the final number and original scale still
    // reach it.
    stop();
    _textField = nullptr;
    _tweenTransition.clear();
    _value = 0;
}

void TwinTextController::showValue(double number) {
    // Steps that give the same whole number leave the field alone and save formatting it.
    if (std::exchange(_value, toInt32(number)) != toInt32(number) && _textField) {
        _textField->setText(Language::formatNumber(_value));
    }
}

void TwinTextController::setValue(int number, bool animated) {
    _finalValue = number;
    // Only a rise is animated: from 40, a new value of 100 counts up, while 30 or 40 is set at
    // once.
    if (!animated || number <= _value || !_textField) {
        stop();
    } else if (_tween && _tween->isPending()) {
        // A pending tween takes the new goal. Starting another would record the half swollen scale
        // as the original.
        _tween->animate("value", number);
    } else {
        startCounting();
    }
}

double TwinTextController::scale() const {
    return _textField ? _textField->scale() : 1;
}

void TwinTextController::setScale(double scale) {
    if (_textField) {
        _textField->setScale(scale);
    }
}

void TwinTextController::startCounting() {
    _textFieldOriginScale = scale();
    _tween = &Clock::main().tween(this, _tweenDuration, _tweenTransition).animate("value", _finalValue);
    if (_textFieldScale == 1) {
        _tween->setOnComplete(callback(this, &TwinTextController::stop));
    } else {
        // The swell is relative: a field at scale 2 with a swell of 1.5 grows to 3 during the
        // count, then shrinks back to 2 in a fifth of that time.
        _tween->animate("scale", _textFieldOriginScale * _textFieldScale)
            .setOnComplete(callback(this, &TwinTextController::shrinkBack));
    }
}

void TwinTextController::shrinkBack() {
    _tween = &Clock::main()
                  .tween(this, SHRINK_SHARE * _tweenDuration, _tweenTransition)
                  .animate("scale", _textFieldOriginScale)
                  .setOnComplete(callback(this, &TwinTextController::stop));
}

// Also serves as the jump: with no tween running it still writes the final number and the scale.
void TwinTextController::stop() {
    if (const auto running = std::exchange(_tween, nullptr)) {
        running->cancel();
    }
    showValue(_finalValue);
    setScale(_textFieldOriginScale);
}

} // namespace skyrowan
