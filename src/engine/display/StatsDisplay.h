#pragma once

#include "engine/display/Sprite.h"

namespace skyrowan {

class TextField;

/// A small panel that shows the frame rate and the draw calls of a frame.
class StatsDisplay : public Sprite {
public:
    void construct();

    /// Frames drawn in a second, over the last half second.
    double fps() const { return _fps; }
    void countFrame(int drawCalls);
    void countTime(double seconds);

private:
    void showValues();

    Ref<TextField> _values;
    double _fps = 0;
    double _seconds = 0;
    int _frames = 0;
    int _drawCalls = 0;
};

} // namespace skyrowan
