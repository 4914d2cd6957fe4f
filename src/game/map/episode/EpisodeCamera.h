#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Geometry.h"

#include <optional>
#include <string>

namespace skyrowan {

class EpisodeView;
class IMapSelector;

/// Where the map's scroll container stands: it centres a marker, a point or the heroine, framing the markers about
/// her, and is lifted above what it focuses while an episode is being opened.
class EpisodeCamera {
public:
    explicit EpisodeCamera(EpisodeView& map) : _map(map) {}

    void scrollToSelectorById(const std::string& id, double seconds, Callback<> onComplete);
    void scrollToSelector(const IMapSelector* selector, double seconds = 0, Callback<> onUpdate = {});
    /// False when the heroine stands nowhere yet.
    bool scrollToPersonage();
    void focusOnPersonage();

    /// How far the camera is lifted above what it focuses.
    double focusLift() const { return _focusLift; }
    void setFocusLift(double lift) { _focusLift = lift; }
    /// Keeps the container's height as the map is taken down, for the developer's integration mode.
    void rememberPosition(double y) { _lastY = y; }

private:
    void scrollToPoint(Point focus, double seconds = 0, Callback<> onUpdate = {});
    void scrollContainerTo(Point target, double seconds, Callback<> onUpdate);
    std::optional<Point> personageFocus() const;
    /// Where the scroll container shows that point of the map in the middle of the screen.
    Point containerPositionFor(Point focus) const;
    /// The x that the camera centres for a focus: its own, moved as little as keeps whole on the screen every marker
    /// on the screen's height about it, or else on the middle half of that height, where they fit side by side.
    double framedX(Point focus, double halfWidth, double halfHeight) const;

    EpisodeView& _map;
    double _focusLift = 0;
    double _lastY = 0;
};

} // namespace skyrowan
