/*
 * Declares a sprite whose displayed number can be set directly or run by a tween.
 */
#pragma once

#include "engine/display/Sprite.h"

#include <string>

namespace skyrowan {

class TextField;

/// A number that counts from one value to another.
class VisualCounter : public Sprite {
public:
    const Property* findProperty(std::string_view name) const override;

    void construct(double width, double height, const std::string& formatName = {});

    int currentValue() const { return _currentValue; }
    // Takes a double because a tween sets it with values between whole numbers; the fraction is
    // dropped.
    void setCurrentValue(double number);
    void start(int from, int to, double seconds, Callback<> onComplete = {});

private:
    Ref<TextField> _tf;
    int _currentValue = 0;
};

} // namespace skyrowan
