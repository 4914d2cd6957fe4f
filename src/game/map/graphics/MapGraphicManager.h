#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Geometry.h"

#include <optional>
#include <string>
#include <vector>

namespace skyrowan {

class DisplayObject;
class EpisodeData;
class EpisodeViewConfig;
class ImageTemplate;
class LobbyLayersController;
class MapDecorationProperties;
class MapDecorationTable;

/// Builds the backgrounds of the few episodes around the player's, sharpens those near the view, and has their
/// decorations made and moved.
class MapGraphicManager : public Object {
public:
    using Episodes = std::vector<Ref<EpisodeData>>;

    /// The map units by which each next background part of an episode lies over the part above it. A part that the
    /// next one overlaps holds those units below its listed height, so an episode's parts fill the sum of its heights.
    static constexpr double PART_OVERLAP = 1;

    /// The episodes to build, the highest first, as offsets from the top open one; empty for all. While the progress
    /// in that episode is below the limit, the other range holds, or else the episode before it counts.
    static std::vector<int> getAllowedEpisodesIDs(const Episodes& episodes, std::vector<int> range,
                                                  const std::vector<int>& alterRange = {}, double progressLimit = 0);
    /// The design heights of an episode's background parts, its top part first.
    static std::vector<int> partHeightsOf(const EpisodeViewConfig& config, int episodeId);
    /// The numbers of an episode's background parts, its top part first. Parts are numbered from the foot of the map
    /// up, across its episodes, so the episode's top part has its highest number.
    static std::vector<int> partNumbersOf(const EpisodeViewConfig& config, int episodeId);
    /// The top open episode, around which the window is chosen and at which the map opens; 0 when none is open.
    static int topOpenEpisode(const Episodes& episodes);
    /// The parts that the map's first picture may show when it opens at the episode: the episode's own, and the part of
    /// each episode beside it that adjoins it.
    static std::vector<int> partNumbersAround(const EpisodeViewConfig& config, int episodeId, int episodeCount);

    void construct(LobbyLayersController* layers, EpisodeViewConfig* config,
                   const std::vector<double>& episodesYPositions, const Episodes& episodes);
    /// Chooses the window by the progress as it is now.
    void initialize(LobbyLayersController* layers, EpisodeViewConfig* config,
                    const std::vector<double>& episodesYPositions, const Episodes& episodes);

    // A build takes these three steps in this order.
    void checkLowTextureAtlas();
    void createBackground();
    /// The realm is by default the current one.
    void initMapAnimationData(int numLayer = 0, const std::string& stateID = "");
    /// Until `sharpenInView`, the parts keep their blurred pictures: a view that is built before it is placed holds
    /// them, so that the part that it opens on is the first to be asked for.
    void holdSharpening() { _isSharpeningHeld = true; }
    void sharpenInView();

    // While the map moves, these two follow at every frame.
    virtual void updateQualityBg(bool isForce = false);
    void updateMapAnimationBounds();

    virtual void clear(bool disposeAll = false, bool needRemoveLowBgAtlas = false);

    Ref<DisplayObject> getMapDecoration(const std::string& name) const;
    /// Makes it, when it is registered but not yet there.
    Ref<DisplayObject> getMapDecorationForced(const std::string& name);
    Ref<MapDecorationProperties> getMapDecorationPropertiesByKey(const std::string& name) const;

    // The number of a part follows each of these, but for the low-quality atlas.
    void setBgTextureName(std::string name) { _bgTextureName = std::move(name); }
    void setBgTextureLowName(std::string name) { _bgTextureLowName = std::move(name); }
    void setBgTextureHighName(std::string name) { _bgTextureHighName = std::move(name); }
    void setBgAtlasPrefix(std::string name) { _bgAtlasPrefix = std::move(name); }
    void setBgAtlasLowName(std::string name) { _bgAtlasLowName = std::move(name); }
    void setBgAtlasHighPrefix(std::string name) { _bgAtlasHighPrefix = std::move(name); }

    /// Called before a part asks for its sharp picture. `clear` drops both handlers.
    void setBlockScrollingHandler(Callback<> handler) { _blockScrollingHandler = std::move(handler); }
    const Callback<int>& onVisibleEpisodeChanged() const { return _onVisibleEpisodeChanged; }
    void setOnVisibleEpisodeChanged(Callback<int> handler) { _onVisibleEpisodeChanged = std::move(handler); }

    /// Empty when every episode is built.
    const std::vector<int>& allowedEpisodes() const { return _allowedEpisodes; }
    /// The layout y of the window's top, which lies at y 0 of the map.
    double displacement() const { return _displacement; }
    double backroundWidth() const { return _backroundWidth; }

protected:
    /// Indices of parts.
    struct Range {
        int min;
        int max;
    };

    virtual void createMapDecoration(int partIndex);
    virtual void removeDecorationFromMap(int partIndex);
    virtual void onVisibleEpisodeChangedCall(int episodeId);

    Ref<EpisodeViewConfig> _config;
    std::vector<int> _currentVisibleEpisodeIds;
    std::optional<Range> _rangeMinMaxOfLoaded;

private:
    struct Visibility {
        std::optional<Range> range;
        int mostVisible = 0;
        std::vector<int> episodeIds;
    };

    bool isInWindow(int episodeId) const;
    double topOf(int episodeId) const;
    double createEpisodeBackground(int partNumber, double y, int templateHeight, int episodeId, bool isOverlapped);
    int partIndexAt(double y) const;
    Visibility measureVisibility() const;
    bool needsReload(const Visibility& visibility) const;
    void reload(int mostVisible);
    /// Asks for the part's sharp picture unless it has it or waits for it; whether it has it now.
    bool sharpen(ImageTemplate& part);
    void onTextureReady() { updateQualityBg(true); }
    void onLowTextureAtlas();

    Ref<LobbyLayersController> _layers;
    std::vector<double> _episodesYPositions;
    Episodes _episodesData;
    std::vector<Ref<ImageTemplate>> _backgrounds;
    Ref<MapDecorationTable> _decorations;
    std::string _bgTextureName;
    std::string _bgTextureLowName;
    std::string _bgTextureHighName;
    std::string _bgAtlasLowName;
    std::string _bgAtlasPrefix;
    std::string _bgAtlasHighPrefix;
    Callback<> _blockScrollingHandler;
    Callback<int> _onVisibleEpisodeChanged;
    std::vector<int> _allowedEpisodes;
    double _displacement = 0;
    double _backroundWidth = 0;
    bool _isSharpeningHeld = false;
};

} // namespace skyrowan
