/*
 * Runs a countdown on a timer that ticks every 1000 milliseconds. start() and each tick go through
 * show(), which writes the number and, at zero or below, hides what it should and stops the
 * ticker.
 */
#include "game/ui/widgets/VisualTimer.h"

#include "engine/display/text/TextField.h"
#include "engine/time/Timer.h"

namespace skyrowan {

void VisualTimer::construct(TextField* textField, DisplayObject* decoration, bool hideDecorationOnComplete) {
    update(textField, decoration);
    _hidesAtEnd = hideDecorationOnComplete;
    // The count begins with the number already in the text, or 0 without a text field.
    _secondsLeft = textField ? toInt32(parseNumber(textField->text())) : 0;
}

void VisualTimer::update(TextField* textField, DisplayObject* decoration) {
    _textField = textField;
    _decoration = decoration;
}

void VisualTimer::start(int secondsLeft) {
    if (!_textField) {
        return;
    }
    pause();
    // Held before the first show(), so that a start with nothing left can cancel it at once.
    _ticker.hold(Ref(&Timer::every(1000, callback(this, [this] { show(_secondsLeft - 1); }))));
    show(secondsLeft > 0 ? secondsLeft : _secondsLeft);
}

void VisualTimer::stop() {
    pause();
    _secondsLeft = 0;
}

void VisualTimer::remove() {
    stop();
    update(nullptr);
}

void VisualTimer::setSecondsLeft(int seconds) {
    _secondsLeft = seconds;
    if (_textField) {
        _textField->setText(std::to_string(seconds));
    }
}

void VisualTimer::show(int seconds) {
    setSecondsLeft(seconds);
    if (seconds > 0) {
        return;
    }
    // The text field is hidden along with the decoration; either may be missing.
    for (DisplayObject* part : {as<DisplayObject>(_textField), _decoration.get()}) {
        if (part && _hidesAtEnd) {
            part->setVisible(false);
        }
    }
    stop();
}

} // namespace skyrowan
