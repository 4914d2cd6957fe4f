/*
 * Creates background parts for a window of episodes and switches them between blurred and sharp
 * pictures as the view moves. initialize picks the window, and createBackground fills
 * _backgrounds, whose indices the visibility, loading and decoration code share. updateQualityBg
 * measures the view, reports episodes that came into it and calls reload when the loaded range no
 * longer suffices. An arriving texture forces another update, which is how loading spreads from
 * the part in view to its neighbours.
 */
#include "game/map/graphics/MapGraphicManager.h"

#include "foundation/Log.h"
#include "game/map/EpisodeViewConfig.h"
#include "game/map/LobbyLayersController.h"
#include "game/map/decorations/MapDecorationTable.h"
#include "game/map/decorations/MapDecorationsHelper.h"
#include "game/player/LevelHelper.h"
#include "game/records/map/EpisodeData.h"
#include "game/records/map/LevelData.h"
#include "game/records/map/NodeData.h"
#include "game/session/Context.h"
#include "game/shell/DisplayManager.h"
#include "game/ui/widgets/ImageTemplate.h"

#include <algorithm>

namespace skyrowan {
namespace {

// Counts required nodes, or levels with stars when the episode lists no nodes. With 10 nodes and a
// limit of 0.25 the threshold rounds to 3, so 2 complete nodes are low and 3 are not. Nothing
// complete is low under any limit, 0 included.
bool isProgressLow(const EpisodeData& episode, double limit) {
    int total = 0;
    int complete = 0;
    for (const auto& node : episode.nodesData) {
        if (node && node->type != NodeData::NODE_TYPE_OPTIONAL && node->type != NodeData::NODE_TYPE_REALM) {
            ++total;
            complete += LevelHelper::getNodeProgress(node) >= 1;
        }
    }
    if (episode.nodesData.empty()) {
        for (const auto& level : episode.levelsData) {
            ++total;
            complete += level && level->stars > 0;
        }
    }
    return complete == 0 || complete < roundHalfUp(total * limit);
}

/// Offsets that reach above the map push the later ones down instead.
std::vector<int> windowAround(int centre, std::vector<int> offsets, int episodeCount) {
    // Ascending offsets yield descending ids, so the window starts with its highest episode, on
    // which initialize relies.
    std::ranges::sort(offsets);
    std::vector<int> window;
    int shift = 0;
    for (const int offset : offsets) {
        const int wanted = centre - offset - shift;
        // With centre 10 of 10 and offsets -1, 0, 1, the first wanted id is 11, so the shift
        // becomes 1 and the window is 10, 9, 8. At the foot of the map ids are clamped to 1 and
        // repeats dropped, so the window gets shorter there.
        shift = std::max(shift, wanted - episodeCount);
        if (const int id = std::clamp(wanted, 1, episodeCount); std::ranges::count(window, id) == 0) {
            window.push_back(id);
        }
    }
    return window;
}

void blur(ImageTemplate& part) {
    if (part.waitingUHQTexture() || !(part.isHQ() || part.isUHQ())) {
        return;
    }
    // Read before the switch to the blurred picture, which changes the part's state. The asset is
    // released after the switch, when the part no longer shows it.
    const bool holdsAsset = part.isHQ();
    part.setLQTexture();
    if (holdsAsset) {
        part.disposeHQTextureAsset();
    }
}

} // namespace

std::vector<int> MapGraphicManager::getAllowedEpisodesIDs(const Episodes& episodes, std::vector<int> range,
                                                          const std::vector<int>& alterRange, double progressLimit) {
    int centre = topOpenEpisode(episodes);
    // An empty result does not mean that nothing is built: isInWindow takes it as every episode.
    if (centre == 0 || range.empty()) {
        return {};
    }
    // The first episode has none before it, so it stays the centre however low its progress. With
    // centre 5 and low progress, the centre becomes 4, or stays 5 with the other range if there is
    // one.
    if (centre > 1 && isProgressLow(*episodes[centre - 1], progressLimit)) {
        if (alterRange.empty()) {
            --centre;
        } else {
            range = alterRange;
        }
    }
    return windowAround(centre, std::move(range), static_cast<int>(episodes.size()));
}

int MapGraphicManager::topOpenEpisode(const Episodes& episodes) {
    const auto topOpen = std::find_if(episodes.rbegin(), episodes.rend(),
                                      [](const auto& episode) { return episode && episode->isOpen; });
    // The distance from the reverse end is the index plus one, which is the episode's id: index 2
    // gives 3. When none is open, the search ends at rend and the distance is 0.
    return static_cast<int>(episodes.rend() - topOpen);
}

std::vector<int> MapGraphicManager::partNumbersAround(const EpisodeViewConfig& config, int episodeId,
                                                      int episodeCount) {
    std::vector<int> numbers = partNumbersOf(config, episodeId);
    if (episodeId > 1) {
        // Lists run from the top part down, so the episode below adjoins with its first number and
        // the one above with its last. With two parts per episode, episode 2 of 3 gives 4, 3, then
        // 2 and 5.
        if (const std::vector<int> below = partNumbersOf(config, episodeId - 1); !below.empty()) {
            numbers.push_back(below.front());
        }
    }
    if (episodeId < episodeCount) {
        if (const std::vector<int> above = partNumbersOf(config, episodeId + 1); !above.empty()) {
            numbers.push_back(above.back());
        }
    }
    return numbers;
}

void MapGraphicManager::construct(LobbyLayersController* layers, EpisodeViewConfig* config,
                                  const std::vector<double>& episodesYPositions, const Episodes& episodes) {
    initialize(layers, config, episodesYPositions, episodes);
}

void MapGraphicManager::initialize(LobbyLayersController* layers, EpisodeViewConfig* config,
                                   const std::vector<double>& episodesYPositions, const Episodes& episodes) {
    _layers = layers;
    _config = config;
    _episodesYPositions = episodesYPositions;
    _episodesData = episodes;
    // Forgetting the visible episodes makes the next update report those in view again.
    _currentVisibleEpisodeIds.clear();
    _allowedEpisodes = getAllowedEpisodesIDs(episodes, _config->neighborsShowRange, _config->neighborsShowRangeAlter,
                                             _config->progressLimit);
    // Positions are listed from the highest episode down, so an id is found at the count minus the
    // id: episode 7 of 10 is at index 3.
    _displacement = _allowedEpisodes.empty() ? 0 : _episodesYPositions.at(episodes.size() - _allowedEpisodes.front());
    Log::info("MapGraphicManager | updateCurrentEpisodeId | allowedEpisodes:" + Value(_allowedEpisodes).toString());
}

// Asks for the atlas just when it is named and not loaded yet; building goes on without waiting
// for it.
void MapGraphicManager::checkLowTextureAtlas() {
    if (!_bgAtlasLowName.empty() && !DisplayManager::getTextureAtlas(_bgAtlasLowName)) {
        DisplayManager::requestAtlas(_bgAtlasLowName, callback(this, &MapGraphicManager::onLowTextureAtlas));
    }
}

// The parts made before it came show nothing where they wait for their own pictures.
void MapGraphicManager::onLowTextureAtlas() {
    for (const Ref<ImageTemplate>& part : _backgrounds) {
        if (!part->isHQ() && !part->isUHQ()) {
            part->setLQTexture();
        }
    }
    updateQualityBg(true);
}

void MapGraphicManager::createBackground() {
    _backroundWidth = 0;
    // Episodes are added from the lowest up, but the parts within one from its top down. Part
    // indices follow this order, not the part numbers.
    for (int episode = 1; episode <= std::ssize(_episodesData); ++episode) {
        if (!isInWindow(episode)) {
            continue;
        }
        const std::vector<int> heights = partHeightsOf(*_config, episode);
        const std::vector<int> numbers = partNumbersOf(*_config, episode);
        double y = topOf(episode);
        for (std::size_t part = 0; part < heights.size(); ++part) {
            // Each next part lies one unit over the one above, which holds that unit beyond its listed height, so
            // that the seam stays closed and the parts still fill the episode's height.
            const bool isOverlapped = part + 1 < heights.size();
            // The returned height includes the overlap. For two parts of height 100 at scale 1,
            // the first is 101 high and the second starts at 100, so together they fill 200.
            y += createEpisodeBackground(numbers[part], y, heights[part], episode, isOverlapped) - PART_OVERLAP;
        }
    }
}

void MapGraphicManager::initMapAnimationData(int, const std::string& stateID) {
    if (_decorations) {
        _decorations->clear();
    }
    // The background must be built before this, since the table finds the part for a height
    // through partIndexAt. Closed episodes and those outside the window get no decorations.
    _decorations = make<MapDecorationTable>(_layers);
    const std::string realm = stateID.empty() ? context().flags().realm : stateID;
    for (int id = static_cast<int>(_episodesData.size()); id >= 1; --id) {
        if (const EpisodeData* episode = _episodesData[id - 1]; episode && episode->isOpen && isInWindow(id)) {
            _decorations->addEpisode(MapDecorationsHelper::getMapObjectsConfigForEpisode(id, realm), topOf(id),
                                     [this](double y) { return partIndexAt(y); });
        }
    }
    updateQualityBg(true);
}

void MapGraphicManager::updateQualityBg(bool isForce) {
    const Visibility visibility = measureVisibility();
    // The new list is stored before the handlers run, so an update that a handler sets off does
    // not report the same episodes again.
    const std::vector<int> visibleBefore = std::exchange(_currentVisibleEpisodeIds, visibility.episodeIds);
    for (const int id : visibility.episodeIds) {
        if (std::ranges::count(visibleBefore, id) == 0) {
            onVisibleEpisodeChangedCall(id);
        }
    }
    if (isForce || needsReload(visibility)) {
        reload(visibility.mostVisible);
    }
    if (isForce && _decorations) {
        _decorations->playWhatIsInView(true);
    }
}

void MapGraphicManager::updateMapAnimationBounds() {
    if (_decorations) {
        _decorations->followScroll();
    }
}

void MapGraphicManager::clear(bool disposeAll, bool needRemoveLowBgAtlas) {
    if (_decorations) {
        std::exchange(_decorations, nullptr)->clear();
    }
    // The member is emptied before the parts are disposed of, so a call that comes back in
    // meanwhile finds no parts.
    for (const Ref<ImageTemplate>& part : std::exchange(_backgrounds, {})) {
        _layers->removeChild(part);
        if (disposeAll) {
            part->disposeHQTextureAsset();
        }
        part->dispose();
    }
    // Without a loaded range, the next update reloads even when it is not forced.
    _rangeMinMaxOfLoaded.reset();
    _blockScrollingHandler = nullptr;
    _onVisibleEpisodeChanged = nullptr;
    if (needRemoveLowBgAtlas) {
        DisplayManager::removeTexture(_bgAtlasLowName);
        DisplayManager::removeTextureAtlas(_bgAtlasLowName);
    }
}

// Null before initMapAnimationData has made the table and again after clear; the two lookups below
// behave alike.
Ref<DisplayObject> MapGraphicManager::getMapDecoration(const std::string& name) const {
    return _decorations ? _decorations->find(name) : nullptr;
}

Ref<DisplayObject> MapGraphicManager::getMapDecorationForced(const std::string& name) {
    return _decorations ? _decorations->findOrCreate(name) : nullptr;
}

Ref<MapDecorationProperties> MapGraphicManager::getMapDecorationPropertiesByKey(const std::string& name) const {
    return _decorations ? _decorations->findRecord(name) : nullptr;
}

// Each reload calls this again for the parts within reach, so an override must expect parts that
// it has already handled.
void MapGraphicManager::createMapDecoration(int partIndex) {
    if (_decorations) {
        _decorations->createPart(partIndex);
    }
}

void MapGraphicManager::removeDecorationFromMap(int partIndex) {
    if (_decorations) {
        _decorations->removePart(partIndex);
    }
}

void MapGraphicManager::onVisibleEpisodeChangedCall(int episodeId) {
    _onVisibleEpisodeChanged(episodeId);
}

bool MapGraphicManager::isInWindow(int episodeId) const {
    return _allowedEpisodes.empty() || std::ranges::count(_allowedEpisodes, episodeId) > 0;
}

// Turns a layout position into a map position. With positions 0, 100, 200 for episodes 3, 2, 1 and
// a window that starts at 2, episode 2 lies at 0 and episode 1 at 100.
double MapGraphicManager::topOf(int episodeId) const {
    return _episodesYPositions.at(_episodesData.size() - episodeId) - _displacement;
}

std::vector<int> MapGraphicManager::partHeightsOf(const EpisodeViewConfig& config, int episodeId) {
    const auto listed = config.backgroundsHeights.find(std::to_string(episodeId));
    if (listed != config.backgroundsHeights.end() && !listed->second.empty()) {
        return listed->second;
    }
    // A negative count would turn into a huge vector size, so it is raised to 0 and gives no
    // parts.
    return std::vector<int>(std::max(0, config.bgCountByEpisode), config.templateBgHeight);
}

std::vector<int> MapGraphicManager::partNumbersOf(const EpisodeViewConfig& config, int episodeId) {
    int below = 0;
    for (int episode = 1; episode < episodeId; ++episode) {
        below += static_cast<int>(partHeightsOf(config, episode).size());
    }
    std::vector<int> numbers(partHeightsOf(config, episodeId).size());
    for (std::size_t part = 0; part < numbers.size(); ++part) {
        // With 2 parts in episode 1 and 3 in episode 2, the latter's numbers are 5, 4, 3.
        numbers[part] = below + static_cast<int>(numbers.size() - part);
    }
    return numbers;
}

double MapGraphicManager::createEpisodeBackground(int partNumber, double y, int templateHeight, int episodeId,
                                                  bool isOverlapped) {
    const std::string number = std::to_string(partNumber);
    double scaleX = static_cast<double>(_config->bgWidth) / _config->templateBgWidth;
    double scaleY = static_cast<double>(_config->bgHeight) / _config->templateBgHeight;
    // Parts of the template's height keep their proportions; those of another height are stretched
    // by both scales. For a 1000 by 2000 template and an 800 by 1000 background, the former get
    // 0.5 both ways, while a part listed as 600 high becomes 800 by 300.
    if (templateHeight == _config->templateBgHeight) {
        scaleX = scaleY = std::min(scaleX, scaleY);
    }
    // Divided by the scale because the size is multiplied by it below, which leaves exactly
    // PART_OVERLAP map units.
    const double heldBelow = isOverlapped ? PART_OVERLAP / scaleY : 0;
    const Rectangle bounds{0, 0, static_cast<double>(_config->templateBgWidth), templateHeight + heldBelow};
    const auto part = make<ImageTemplate>(_bgTextureName + number, _bgAtlasPrefix + number, _bgTextureLowName + number,
                                          bounds, DisplayManager::fullscreen());
    part->setSize(bounds.width * scaleX, bounds.height * scaleY);
    part->setY(y);
    part->addMeta(ImageTemplate::EPISODE_ID, episodeId);
    _backroundWidth = std::max(_backroundWidth, part->width());
    _backgrounds.push_back(part);
    _layers->addChildAtLayer(part, LobbyLayersController::BACKGROUND);
    // Set once the part is listed and on its layer, because the handler forces an update that
    // measures all listed parts.
    part->setOnTextureReadyHandler(callback(this, &MapGraphicManager::onTextureReady));
    return part->height();
}

// Searches from the end, so where two parts share an edge or overlap, the later index wins. A
// height that no part holds gives -1.
int MapGraphicManager::partIndexAt(double y) const {
    const auto holds = [y](const auto& part) { return y >= part->y() && y <= part->y() + part->height(); };
    return static_cast<int>(_backgrounds.rend() - std::find_if(_backgrounds.rbegin(), _backgrounds.rend(), holds)) - 1;
}

MapGraphicManager::Visibility MapGraphicManager::measureVisibility() const {
    Visibility visibility;
    // Starting below 0 lets a part with no visible height be chosen, so mostVisible names a part
    // even when none is in view. On a tie the higher index stays.
    double bestHeight = -1;
    for (int index = static_cast<int>(_backgrounds.size()) - 1; index >= 0; --index) {
        const ImageTemplate& part = *_backgrounds[index];
        const double height = _layers->visibleViewport().value_or(Rectangle{}).intersection(part.bounds()).height;
        if (height > bestHeight) {
            bestHeight = height;
            visibility.mostVisible = index;
        }
        if (height <= 0) {
            continue;
        }
        // Indices come in descending order, so max keeps the first hit and min follows the latest:
        // parts 4, 3 and 2 in view give 2 to 4.
        visibility.range = Range{index, visibility.range ? visibility.range->max : index};
        const int episodeId = part.getMeta(ImageTemplate::EPISODE_ID).toInt();
        if (std::ranges::count(visibility.episodeIds, episodeId) == 0) {
            visibility.episodeIds.push_back(episodeId);
        }
    }
    return visibility;
}

bool MapGraphicManager::needsReload(const Visibility& visibility) const {
    if (!_rangeMinMaxOfLoaded || !visibility.range) {
        return !_rangeMinMaxOfLoaded;
    }
    const auto [lowest, highest] = *visibility.range;
    // Asks for more as soon as the view touches an end of the loaded range, before it leaves it,
    // except at the first or last part. With 10 parts and 3 to 5 loaded, a view of 4 to 5 reloads.
    return (lowest <= _rangeMinMaxOfLoaded->min && lowest != 0) ||
           (highest >= _rangeMinMaxOfLoaded->max && highest != std::ssize(_backgrounds) - 1);
}

void MapGraphicManager::sharpenInView() {
    // Lifts the hold and reloads once; further calls do nothing until holdSharpening is called
    // again.
    if (std::exchange(_isSharpeningHeld, false)) {
        reload(measureVisibility().mostVisible);
    }
}

void MapGraphicManager::reload(int mostVisible) {
    const int reach = _config->numBgNaighborLoad;
    const int last = static_cast<int>(_backgrounds.size()) - 1;
    // Cut off at the ends of the list: with reach 1, part 0 gives 0 to 1.
    _rangeMinMaxOfLoaded = Range{std::max(0, mostVisible - reach), std::min(last, mostVisible + reach)};
    // The part in view is asked for alone, and its neighbours once it is in (its arrival reloads), so that their
    // decoding neither holds it back nor crowds the map's first frames.
    const bool isInViewSharp = !_isSharpeningHeld && mostVisible <= last && sharpen(*_backgrounds.at(mostVisible));
    for (int index = last; index >= 0; --index) {
        ImageTemplate& part = *_backgrounds.at(index);
        // During a hold, or while the part in view still waits, the neighbours get their
        // decorations but no sharp pictures. Parts out of reach keep both unless cleanOnScroll is
        // set.
        if (std::abs(index - mostVisible) <= reach) {
            if (isInViewSharp) {
                sharpen(part);
            }
            createMapDecoration(index);
        } else if (_config->cleanOnScroll) {
            blur(part);
            removeDecorationFromMap(index);
        }
    }
}

bool MapGraphicManager::sharpen(ImageTemplate& part) {
    // Reloads may follow one another frame by frame, so a part that is already sharp or waiting is
    // not asked for again.
    if (!part.isHQ() && !part.isUHQ() && !part.waitingHQTexture()) {
        _blockScrollingHandler();
        part.setHQTexture();
    }
    // Checked after the request, so a picture that is there at once counts and its neighbours can
    // follow in the same reload.
    return !part.waitingHQTexture();
}

} // namespace skyrowan
