#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Geometry.h"

#include <optional>
#include <string>
#include <vector>

namespace skyrowan {

class DisplayObject;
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

    /// Once the map is on the stage with its panels, and until the player scrolls it, moves it as little as keeps the
    /// player's marker clear of them, again whenever they change; the map is placed before its screen shows and lays
    /// out the panels.
    void keepMarkerClearOnceShown();

    /// How far the camera is lifted above what it focuses.
    double focusLift() const { return _focusLift; }
    void setFocusLift(double lift) { _focusLift = lift; }
    /// Keeps the container's height as the map is taken down, for the developer's integration mode.
    void rememberPosition(double y) { _lastY = y; }

private:
    /// A thing that the camera keeps clear or in sight, with its bounds in the scroll container found once where they
    /// stand wherever the container does.
    struct Measured {
        const DisplayObject* object;
        /// None where a part of it is tilted: the perspective moves those bounds with the container.
        std::optional<Rectangle> ownBounds;
    };
    static Measured measured(const DisplayObject& object);

    void scrollToPoint(Point focus, double seconds = 0, Callback<> onUpdate = {});
    void scrollContainerTo(Point target, double seconds, Callback<> onUpdate);
    std::optional<Point> personageFocus() const;
    /// Where the scroll container shows that point of the map in the middle of the screen.
    Point containerPositionFor(Point focus) const;
    /// The x that the camera centres for a focus: its own, moved as little as keeps whole on the screen every marker
    /// on the screen's height about it, or else on the middle half of that height, where they fit side by side.
    double framedX(Point focus, double halfWidth, double halfHeight) const;
    /// The container's position moved as little as keeps the player's marker and the heroine clear of the screen's
    /// panels (the HUD's buttons) and whole on it, across or up and down, where the world scrolls so, with room about
    /// the panels where a way keeps it; the position itself where it cannot.
    Point clearOfPanels(Point position) const;
    /// The same with that much room about each panel: none where no way shows them whole with the markers before and
    /// after hers in sight, or, with no room, where no way clears them.
    std::optional<Point> wayClearOf(Point position, const std::vector<Measured>& kept,
                                    const std::vector<Rectangle>& panels, double room) const;
    /// The shifts, then each shift across joined with each shift up or down.
    static std::vector<Point> withPairs(std::vector<Point> shifts);
    /// The shifts of the container that would carry each of them just out of each panel that it touches or comes within
    /// the room of, and back over each edge of the screen that it crosses. The map is tilted, so a step of the
    /// container moves a thing on the stage by a factor of its own, which a probe measures.
    std::vector<Point> waysClear(const std::vector<Measured>& kept, const std::vector<Rectangle>& panels, double room,
                                 const Rectangle& screen, Point start) const;
    /// The player's marker and the heroine, those of them that the map shows.
    std::vector<Measured> keptClear() const;
    /// Where a child of the scroll container would stand on the stage with the container at that position.
    Rectangle boundsAt(const Measured& measured, Point position) const;
    /// The stage's rectangles of the panels that the map's screen shows.
    std::vector<Rectangle> panelBounds() const;

    EpisodeView& _map;
    double _focusLift = 0;
    double _lastY = 0;
    bool _clearsPanelsWhenShown = false;
    /// The panels, the marker and the heroine on the stage as the map was last cleared.
    std::vector<Rectangle> _clearedPlacing;
};

} // namespace skyrowan
