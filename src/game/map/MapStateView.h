#pragma once

#include "engine/core/Scope.h"
#include "game/shell/states/StateView.h"

#include <string_view>

namespace skyrowan {

class EpisodeView;
class Image;
class MapState;
class PanelController;
class Quad;
class StatePanels;

/// The map screen: the scrolling map under the panels.
class MapStateView : public StateView {
public:
    /// The view of the current screen, if that is a map.
    static MapStateView* shown();
    /// A picture of the shown episodes around the level's marker, three quarters of the screen wide and high; none
    /// when no map is shown.
    static Ref<Image> snapshotAroundLevel(int levelId);

    void init(Callback<> onComplete) override;
    void restart(Callback<> onComplete) override { onComplete(); }
    void setState(State* state) override;
    void onAddToStage() override;
    void updateOrientation(bool isLandscape) override;
    DisplayObjectContainer* specificContainer() override;
    /// The view serves again after the next `init`.
    void dispose() override;

    /// Rebuilds the map and asks the panels again; `data` may name an "openedEpisode".
    void update(const Value& data = {});
    /// Takes the player to the current marker, on foot only if somebody waits for the arrival.
    void moveAvatar(Callback<> onComplete = {});
    EpisodeView* currentEpisodeView() const { return _currentEpisodeView; }

protected:
    virtual void initEpisodes();
    virtual void showEpisode();
    virtual void hideCurrentEpisode();
    virtual void checkInitComplete();
    virtual void updateEpisodeView(const Value& data);
    virtual void updateScrollView(bool inverseOrientation);

    /// Gives a new map its episodes and handlers.
    void adoptEpisodeView(Ref<EpisodeView> episodeView);
    void lockViewTouch();
    void unlockViewTouch();

    Weak<MapState> _state;

private:
    static constexpr double LONGEST_LOCK_SECONDS = 4;

    void addPanels();
    void addRewardPanel(std::string_view name);
    void onOrientationChanged(bool inverseOrientation);

    Ref<EpisodeView> _episodeView;
    Ref<EpisodeView> _currentEpisodeView;
    Ref<Quad> _lockMask;
    Scope _whileShown;
};

} // namespace skyrowan
