/*
 * Shows a whole number in a text field and lets a tween on the main clock drive it through the
 * property "currentValue".
 */
#include "game/ui/widgets/VisualCounter.h"

#include "engine/core/Property.h"
#include "engine/display/Quad.h"
#include "engine/display/text/TextField.h"
#include "engine/time/Clock.h"
#include "game/shell/display/TextFieldHelper.h"

namespace skyrowan {

// The tween in start() finds the number by this name; other names are passed on to Sprite.
const Property* VisualCounter::findProperty(std::string_view name) const {
    static constexpr Property PROPERTIES[] = {
        Property::of<&VisualCounter::currentValue, &VisualCounter::setCurrentValue>("currentValue"),
    };
    return Property::find(PROPERTIES, name, Sprite::findProperty(name));
}

void VisualCounter::construct(double width, double height, const std::string& formatName) {
    Sprite::construct();
    const auto base = make<Quad>(width, height);
    // Invisible, but it gives the sprite its full size whatever the text.
    base->setAlpha(0);
    addChild(base);
    _tf = TextFieldHelper::createTF(width, height, formatName);
    addChild(_tf);
}

void VisualCounter::setCurrentValue(double number) {
    // A tween passes fractions, which are cut off: 4.7 shows as 4.
    _currentValue = toInt32(number);
    _tf->setText(std::to_string(_currentValue));
}

void VisualCounter::start(int from, int to, double seconds, Callback<> onComplete) {
    // The tween starts from the current value, so this must be set first.
    setCurrentValue(from);
    Clock::main().tween(this, seconds, "easeIn").animate("currentValue", to).setOnComplete(std::move(onComplete));
}

} // namespace skyrowan
