#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Object.h"
#include "engine/time/Animatable.h"
#include "game/records/levelfiles/Grid.h"

#include <optional>

namespace skyrowan {

class BallGingermanAnimation;
class Image;

/// A thread from the top of a column down to a bone of a crawler.
class SpiderWeb : public Object, public Animatable {
public:
    void construct(BallGingermanAnimation* spider, GridPoint cell);
    void remove();

    void updateSpiderPosition(GridPoint cell);
    /// Stretches the thread to where the bone is now.
    void advanceTime(double seconds) override;
    Ref<Animatable> reference() final { return this; }

private:
    void hangInColumn(int column);
    void createView();
    void removeView();

    Ref<Image> _view;
    Ref<BallGingermanAnimation> _spider;
    std::optional<GridPoint> _cell;
};

} // namespace skyrowan
