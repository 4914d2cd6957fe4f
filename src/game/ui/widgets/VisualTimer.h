#pragma once

#include "engine/core/Scope.h"

namespace skyrowan {

class DisplayObject;
class TextField;

/// Counts whole seconds down in a text field, from the number that stands in it.
class VisualTimer : public Object {
public:
    void construct(TextField* textField, DisplayObject* decoration = nullptr, bool hideDecorationOnComplete = false);
    /// Moves to the elements of a rebuilt view; the count stays.
    void update(TextField* textField, DisplayObject* decoration = nullptr);
    /// Without a positive number it goes on from where it stood.
    void start(int secondsLeft = 0);
    void pause() { _ticker.cancel(); }
    void stop();
    void remove();

    int secondsLeft() const { return _secondsLeft; }
    void setSecondsLeft(int seconds);

private:
    void show(int seconds);

    Ref<TextField> _textField;
    Ref<DisplayObject> _decoration;
    Scope _ticker;
    int _secondsLeft = 0;
    bool _hidesAtEnd = false;
};

} // namespace skyrowan
