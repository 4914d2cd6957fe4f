#pragma once

#include "engine/core/Scope.h"
#include "game/map/ScrollView.h"
#include "game/map/episode/EpisodeAvatars.h"
#include "game/map/episode/EpisodeCamera.h"
#include "game/map/episode/EpisodeHistory.h"
#include "game/map/episode/EpisodeLockers.h"
#include "game/map/episode/EpisodeMarkers.h"
#include "game/map/episode/EpisodeRewardBoxes.h"
#include "game/map/episode/EpisodeWalk.h"

#include <optional>
#include <string>
#include <vector>

namespace skyrowan {

class EpisodeData;
class IMapSelector;
class LevelData;
class LevelView;
class LevelViewFriends;
class LobbyLayersController;
class MapDecorationProperties;
class MapEndDecoration;
class MapGraphicManager;
class MapPersonagesController;
class NodeData;
class NodeView;
class RewardBoxView;
class Sprite3D;

/// The map of a realm: its episodes stacked with the highest on top. Only a window of them around the player is built,
/// and the top of that window lies at y 0. The map builds the window; the markers, their scores and stars, the friends'
/// avatars, the piggy banks, the clouds and gates, the camera and the personages' walk are classes of their own in
/// episode/ (`EpisodeMarkers`, `EpisodeHistory`, `EpisodeAvatars`, `EpisodeRewardBoxes`, `EpisodeLockers`,
/// `EpisodeCamera` and `EpisodeWalk`), which the map owns.
class EpisodeView : public ScrollView {
public:
    using Episodes = std::vector<Ref<EpisodeData>>;
    /// The flag is the developer's wish to load the level from a file.
    using LevelHandler = Callback<LevelData*, bool>;
    using NodeHandler = Callback<NodeData*, bool>;

    static constexpr auto CONFIG_NAME = "EpisodeView";

    // Building.

    /// Entry i is episode i + 1. To be set before `activate` and before every `update`.
    void setEpisodesData(Episodes episodes) { _episodesData = std::move(episodes); }
    void setSelectLevelHandler(LevelHandler handler) { _selectLevelHandler = std::move(handler); }
    void setSelectNodeHandler(NodeHandler handler) { _selectNodeHandler = std::move(handler); }
    void setLockTouchHandler(Callback<bool> handler) { _lockTouchHandler = std::move(handler); }

    void activate() override;
    void deactivate() override;
    /// Builds everything anew; `data` may name an "openedEpisode".
    void update(const Value& data = {}) override;
    /// Shows or hides the groups of the friends' avatars; the player's keeps its visibility.
    void setAvatarsVisible(bool visible = true) { _avatars.setVisible(visible); }
    void updateView(bool inverseOrientation = false) override;
    void onAddToStage();
    void dispose() override;

    double backgroundWidth() const;
    int episodeCount() const { return static_cast<int>(_episodesData.size()); }
    /// Ids of the episodes that are built.
    const std::vector<int>& builtEpisodeIds() const;
    /// What stands above the last episode, once the window holds it.
    const Ref<MapEndDecoration>& mapEndDecoration() const { return _mapEndDecoration; }
    /// Where the window's top lies within the whole map.
    double posYDisplacement() const;
    Ref<MapDecorationProperties> getMapDecorationPropertiesByKey(const std::string& name) const;

    // Clouds and gates (EpisodeLockers).

    void openEpisodeContentLocker(int episodeId, Callback<> onOpen = {}) {
        _lockers.open(episodeId, std::move(onOpen));
    }
    void reinitCurrentEpisodeContentLocker(int episodeId) { _lockers.reinit(episodeId); }

    // Markers (EpisodeMarkers).

    /// Nodes come before levels.
    IMapSelector* getSelectorById(const std::string& id, bool ignoreOptional = true) const {
        return _markers.selectorById(id, ignoreOptional);
    }
    LevelView* getLevelView(int levelId) const { return _markers.levelView(levelId); }
    /// On the stage.
    std::optional<Point> getLevelViewPosition(int levelId) const;

    // The camera (EpisodeCamera), from the last marker (`getLastSelector`).

    void scrollToCurrentLevel();
    /// To where the personages last stood in this realm.
    void scrollToCorrectLevel();
    void scrollToSelectorById(const std::string& id, double seconds = 0.5, Callback<> onComplete = {}) {
        _camera.scrollToSelectorById(id, seconds, std::move(onComplete));
    }

    // The friends' avatars (EpisodeAvatars).

    /// Where a group stands at a level's marker, when the marker and the group exist.
    std::optional<Point> getAvatarTargetPosition(const LevelViewFriends* avatar, int levelId) const {
        return _avatars.targetPosition(avatar, levelId);
    }
    const std::vector<Ref<LevelViewFriends>>& friendsAvatars() const { return _avatars.groups(); }
    /// The player's own avatar, when the map has one.
    LevelViewFriends* playerAvatar() const { return _avatars.player(); }

    // The piggy banks (EpisodeRewardBoxes).

    /// Shows the box of the level just won for the first time, which bursts and pays; the answer to the box's event.
    void showRewardAnimation() { _rewardBoxes.showRewardAnimation(); }
    const std::vector<Ref<RewardBoxView>>& rewardBoxViews() const { return _rewardBoxes.views(); }

    // The walk after a won level (EpisodeWalk).

    void movePlayerAvatar(Callback<> onComplete = {}, bool isAnimate = true) {
        _walk.movePlayerAvatar(std::move(onComplete), isAnimate);
    }
    MapPersonagesController* personagesController() const { return _walk.personages(); }

protected:
    void initConfig() override;
    void initView() override;
    void initEpisodesYPositions(double bearingHeight) override;
    void initLayersController() override;
    void initGraphicManager() override;
    Rectangle getWorldBounds(double bearingWidth) override;
    void initListeners() override;
    void removeListeners() override;
    bool isScrollingAllowed() const override;
    void onEnterFrameUpdate() override;
    /// Only while the map is held, glides or scrolls, or a personage walks on it: what its turns keep clear at rest,
    /// the marker of panels that show and the avatars of the heroine, changes only at turns taken anyway.
    bool needsEveryTurn() const override;

    // What the maps of other realms replace.
    /// The part of the backgrounds' texture and atlas names that tells the realm.
    virtual std::string backgroundAlias() const { return {}; }
    /// The names of the backgrounds' textures and atlases; an empty name means none.
    virtual std::string getBgTextureName() const;
    virtual std::string getBgTextureLowName() const;
    virtual std::string getBgTextureHighName() const;
    virtual std::string getBgAtlasPrefix() const;
    virtual std::string getBgAtlasLowName() const;
    virtual std::string getBgAtlasHighPrefix() const;
    virtual void disposeGraphicsManagerResouces();
    virtual int getLastLevelId(bool showCurrent) const;
    /// The level at which the player's avatar stands after a win: the last won level, and the next one when it is open.
    virtual int getAvatarLevelId() const;
    /// Builds the avatars' groups (EpisodeAvatars).
    virtual void initAvatarsView();
    virtual void initLevelsView();
    /// A marker reports a tap twice: at once as a dummy, and for good when it has shown that it was chosen.
    virtual void selectLevel(LevelView* levelView, bool isLocalLevel, bool dummy);
    virtual void selectNode(NodeView* nodeView, bool isLocalLevel);

    void showLastSelector(bool showCurrent = true, bool isAnimated = false, bool updateCurrent = true);
    IMapSelector* getLastSelector(bool showCurrent = true) const;
    void setCurrentLevelView(LevelView* levelView) { _markers.setCurrentLevelView(levelView); }
    void setCurrentNodeView(NodeView* nodeView) { _markers.setCurrentNodeView(nodeView); }

    Episodes _episodesData;
    LevelHandler _selectLevelHandler;
    NodeHandler _selectNodeHandler;
    Callback<bool> _lockTouchHandler;
    Ref<MapGraphicManager> _graphicManager;
    Ref<LobbyLayersController> _lobbyLayersController;

private:
    friend class EpisodeAvatars;
    friend class EpisodeCamera;
    friend class EpisodeHistory;
    friend class EpisodeLockers;
    friend class EpisodeMarkers;
    friend class EpisodeRewardBoxes;
    friend class EpisodeWalk;

    static constexpr int NO_EPISODE = -1;

    void setAngle3D();
    void initMapEndDecoration();
    void updateMapEndDecoration(bool inverseOrientation);
    void disposeScrollContainer();
    bool isInWindow(int episodeId) const;
    /// The episodes of the window from the top down.
    Episodes builtEpisodes(bool openOnly) const;
    /// Within the window; episode 0 begins at the foot of the map.
    double topOfEpisode(int episodeId) const;

    /// The friends' avatars and the gates that they open are built anew.
    void onFriendsData();
    void onUnlockLevelsUpdate() { _lockers.updateHelpersBlocks(); }

    IMapSelector* currentSelector() const { return _markers.current(); }
    /// The receiver of the walk that a finished story starts.
    void walkAutomatically() { _walk.walkAutomatically(); }

    Ref<Sprite3D> _container3D;
    Ref<MapEndDecoration> _mapEndDecoration;
    EpisodeRewardBoxes _rewardBoxes{*this};
    EpisodeMarkers _markers{*this};
    EpisodeHistory _history{*this};
    EpisodeAvatars _avatars{*this};
    EpisodeLockers _lockers{*this};
    EpisodeCamera _camera{*this};
    EpisodeWalk _walk{*this};
    int _openedEpisodeId = NO_EPISODE;
    bool _walksWhenOnStage = false;
    bool _hasLeftScreen = false;
    /// Ends with each rebuild.
    Scope _whileBuilt;
    /// Outlasts a rebuild, since the flow after a win waits for the walk, and ends with the screen.
    Scope _whileShown;
};

} // namespace skyrowan
