#pragma once

#include "engine/core/Object.h"
#include "engine/time/ClockTask.h"

#include <vector>

namespace skyrowan {

class DialogView;
class DisplayObjectContainer;
class ScoresPanelControllerBL;

/// The stars line of the bonus level's dialogs: a bar with three stars and the scores under them, which fills as the
/// score is set and lights each star that it passes.
class LineStarsComplete : public Object {
public:
    static constexpr auto VIEW_NAME = "LineStarsComplete";
    static constexpr double SCORE_TWEEN_SECONDS = 1.5;

    void construct(bool isLandscape);
    void dispose();

    const Ref<DialogView>& view() const { return _view; }
    void activate();
    /// A value that is not a number counts as 0.
    void setPlayerScore(double score, bool animated = false);
    void setTargets(const std::vector<int>& scores);
    /// Scales the line into the holder's bounds, keeping its proportions, and puts it in place of the holder's
    /// placeholder.
    void fitInto(DisplayObjectContainer* holder);

private:
    void removeTween();

    Ref<DialogView> _view;
    Ref<ScoresPanelControllerBL> _controller;
    ClockId _scoreTween = -1;
};

} // namespace skyrowan
