#pragma once

#include "engine/core/Event.h"
#include "game/session/GameEvents.h"
#include "game/shell/states/State.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace skyrowan {

class DialogMobile;
class EpisodeData;
struct MapRecordsKey;
class LevelData;
class NodeData;

/// The screen of the main map, and the base of the other realms' maps. It answers taps on markers with the right start
/// dialog, and its statics are how the whole game starts a level. An empty realm always means the current one.
class MapState : public State {
public:
    using Realm = const std::string&;
    /// What a start dialog calls on "play": the level, the chosen boosters, more fields for the request, the realm.
    using StartHandler = Callback<LevelData*, const std::vector<int>&, const Value&, Realm>;

    static constexpr auto ID = "Lobby";
    static constexpr auto ON_MAP_STATE_ENTER = GameEvents::MAP_STATE_ENTER;

    /// The level last started, except in a background episode.
    static const Ref<LevelData>& currentLevelData();
    static void showLastLevelStart(Realm realm = {});
    static void startGame(LevelData* level, const std::vector<int>& boosters = {}, const Value& additionalParams = {},
                          Realm realm = {});
    static void startGameFirstTime(LevelData* level, const std::vector<int>& boosters = {},
                                   const Value& additionalParams = {});
    /// What the level screen needs for the current level besides its own atlases.
    static std::vector<std::string> getActualIngameAtlases();
    /// Goes straight to the level screen, without a request.
    static void runLocalLevel(const Value& level);

    /// Lent by the developers' tools: takes the runner of levels and hands it a level from elsewhere.
    using LevelSource = std::function<void(Callback<const Value&> runLevel)>;
    /// Serves a developer's tap with Ctrl held while local tests are on.
    static void setLocalLevelPicker(LevelSource picker);
    /// Handed to the next map state that is made, once.
    static void setEditorBridge(LevelSource bridge);

    void construct(std::string stateId = ID);

    void init() override;
    void start(Callback<> onComplete, const Value& arguments = {}) override;
    void onEnter() override;
    void onExit() override;
    AssetsDescriptor* necessaryAssets() override;

    void selectLevel(LevelData* level, bool isLocalLevel = false, Realm realm = {});
    void selectNode(NodeData* node, bool isLocalLevel = false, Realm realm = {});
    /// Built anew at every call.
    const std::vector<Ref<EpisodeData>>& episodesData();
    /// The last built, or built now when none were: the records of every level are built when the map is first
    /// started or shown, not when its state is made, which for a new player is long before.
    const std::vector<Ref<EpisodeData>>& builtEpisodesData();
    /// The last built, unless the play has changed what they are built from since: a view made while the progress
    /// stands takes them without the records of every level being built again.
    const std::vector<Ref<EpisodeData>>& currentEpisodesData();

protected:
    virtual void initView();
    virtual void showLevelStart(LevelData* level, const StartHandler& onStart, Realm realm = {});
    void baseStart(Callback<> onComplete, const Value& arguments) { State::start(std::move(onComplete), arguments); }

private:
    /// Offers more lives when there are none, unless the play of one of the levels was paid for already: a win owed
    /// there was bought with the life of the play that bought it.
    static bool checkLives(std::span<const int> levelIds);
    static void onPlayAnswer(const Value& answer);
    static void trackLevelStart();
    static void onBackButtonTriggered();
    static void showNodeStartRealm(Realm realm);
    static void playOptionalLevel(const NodeData& node);

    void showNodeStart(NodeData* node, const StartHandler& onStart, Realm realm);
    void showNodeStartLevel(NodeData* node, const StartHandler& onStart, Realm realm);

    /// What the game in play keeps of its starts of levels, in its context.
    struct Starts {
        Ref<LevelData> currentLevelData;
        /// Of the play request that is under way.
        std::string ingameRealm;
        LevelSource localLevelPicker;
        LevelSource editorBridge;
    };
    static Starts& starts();

    std::vector<Ref<EpisodeData>> _episodesData;
    /// What `_episodesData` were built from; none before they are.
    std::shared_ptr<const MapRecordsKey> _episodesKey;
    /// How many copies deep the process stood that built `_episodesData` (`ProcessCopies`).
    std::uint32_t _episodesCopyDepth = 0;
};

} // namespace skyrowan
