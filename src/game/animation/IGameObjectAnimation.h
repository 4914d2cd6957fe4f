#pragma once

#include "engine/display/Sprite.h"

namespace skyrowan {

/// A presentation that plays once on the field or in the win sequence.
class IGameObjectAnimation : public Sprite {
public:
    /// Builds the parts from the configuration.
    virtual void initialize() {}
    virtual void play() = 0;
    /// To be set before `play`; called when the duration has passed.
    virtual void setOnComplete(Callback<> onComplete) = 0;
    virtual void setDuration(double seconds) = 0;
    virtual void setBorders(const Rectangle&) {}
    Sprite* view() { return this; }

    /// The chip colour that it is made for.
    int colorId() const { return _colorId; }
    virtual void setColorId(int colorId) { _colorId = colorId; }

private:
    int _colorId = 1;
};

} // namespace skyrowan
