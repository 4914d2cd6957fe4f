#pragma once

#include "engine/core/Object.h"

#include <string>

namespace skyrowan {

class TextField;
class Tween;

/// Counts the number in a text field up, and may swell the text while it does.
class TwinTextController : public Object {
public:
    const Property* findProperty(std::string_view name) const override;

    void construct(TextField* textField, double swellScale = 1, double duration = 0, std::string transition = "linear");
    void destroy();

    const Ref<TextField>& textField() const { return _textField; }
    /// The number that is shown now.
    int value() const { return _value; }
    /// Shows a number without touching a running count.
    void showValue(double number);
    /// Only a rise is counted; a count that runs is sent on to the new number.
    void setValue(int number, bool animated = true);
    double scale() const;
    void setScale(double scale);

private:
    void startCounting();
    void shrinkBack();
    void stop();

    int _value = 0;
    int _finalValue = 0;
    Ref<TextField> _textField;
    Ref<Tween> _tween;
    double _tweenDuration = 0;
    std::string _tweenTransition;
    double _textFieldScale = 1;
    double _textFieldOriginScale = 1;
};

} // namespace skyrowan
