/*
 * Keeps a range of zone views built around what the viewport shows and has the others disposed.
 * The entry point is updateQualityBg: it measures the visible indices, compares them with the
 * range built last, and rebuilds only when they reach or leave its edges. The container list is
 * shared with the caller, so sorting it in construct and emptying it in clear show there too.
 * construct has to run first, because the other methods use that list without a check.
 */
#include "game/farm/map/FarmGraphicsManager.h"

#include "game/farm/zones/FarmZoneViewContainer.h"
#include "game/map/EpisodeViewConfig.h"
#include "game/map/QuadtreeSprite3D.h"
#include "game/rules/farm/FarmPanelSettings.h"

#include <algorithm>
#include <cstdlib>

namespace skyrowan {

void FarmGraphicsManager::construct(QuadtreeSprite3D* culling, std::shared_ptr<Containers> containers,
                                    EpisodeViewConfig* config, const std::vector<double>& positions) {
    MapGraphicManager::construct(nullptr, config, positions, {});
    _culling = culling;
    _containers = containers ? std::move(containers) : std::make_shared<Containers>();
    // Containers without zone data sort as id 0, towards the end, and the stable sort keeps the
    // order of equal ids.
    std::ranges::stable_sort(*_containers, std::greater(), [](const FarmZoneViewContainer* container) {
        return container->zoneData() ? container->zoneData()->zoneId : 0;
    });
}

FarmGraphicsManager::Window FarmGraphicsManager::measureWindow() const {
    Window window;
    const Ref<QuadtreeSprite3D> culling = _culling.get();
    const int count = static_cast<int>(_containers->size());
    // Without a culling container the window keeps this default: nothing visible, and the last
    // index, the lowest zone id, as the centre.
    window.mostVisible = count - 1;
    if (!culling) {
        return window;
    }
    const Rectangle viewport = culling->visibleViewport();
    double bestHeight = 0;
    for (int index = count - 1; index >= 0; --index) {
        const FarmZoneViewContainer& zone = *(*_containers)[index];
        const double top = std::max(zone.y(), viewport.y);
        const double bottom = std::min(zone.y() + zone.height(), viewport.bottom());
        // With a viewport from 100 to 900 and a zone from 700 to 1100, the overlap is 900 - 700 =
        // 200. A zone that only touches the edge gives 0 and counts as hidden.
        const double shown = bottom - top;
        if (shown <= 0) {
            continue;
        }
        ++window.visibleCount;
        window.lowest = window.lowest < 0 ? index : std::min(window.lowest, index);
        window.highest = std::max(window.highest, index);
        // The walk starts at the last index and the comparison is strict, so of two zones that
        // show equally the one with the higher index wins.
        if (shown > bestHeight) {
            bestHeight = shown;
            window.mostVisible = index;
        }
    }
    return window;
}

bool FarmGraphicsManager::needsRebuild(const Window& window) const {
    if (!_rangeMinMaxOfLoaded) {
        return true;
    }
    // A view that jumps, as a scroll to a far helper does, may show zones past the loaded range without touching
    // its edges: they would stay empty.
    const bool leavesWindow =
        window.lowest >= 0 && (window.lowest < _rangeMinMaxOfLoaded->min || window.highest > _rangeMinMaxOfLoaded->max);
    const int last = static_cast<int>(_containers->size()) - 1;
    // Reaching the edge of the built range is enough to rebuild, so neighbours are ready before
    // they scroll in. With 2 to 6 built, a visible 2 triggers it. The ends of the list are
    // excepted, as nothing lies beyond them and the rebuild would repeat at every update.
    const bool reachesLow = window.lowest >= 0 && window.lowest <= _rangeMinMaxOfLoaded->min && window.lowest != 0;
    const bool reachesHigh =
        window.highest >= 0 && window.highest >= _rangeMinMaxOfLoaded->max && window.highest != last;
    return leavesWindow || reachesLow || reachesHigh;
}

void FarmGraphicsManager::updateQualityBg(bool isForce) {
    if (_containers->empty()) {
        return;
    }
    if (isForce) {
        // Forgetting the range makes needsRebuild answer true whatever is visible.
        _rangeMinMaxOfLoaded.reset();
    }
    const Window window = measureWindow();
    if (needsRebuild(window)) {
        rebuild(window);
    }
}

void FarmGraphicsManager::rebuild(const Window& window) {
    // Three visible zones and one configured neighbour give a reach of 3; around index 5, the
    // views 2 to 8 are built and the others disposed.
    const int reach = std::max(window.visibleCount, _config ? _config->numBgNaighborLoad : 0);
    std::optional<Range> built;
    for (int index = 0; index < static_cast<int>(_containers->size()); ++index) {
        if (std::abs(index - window.mostVisible) > reach) {
            removeDecorationFromMap(index);
            continue;
        }
        // This runs for indices whose view may exist already, and the removal above for ones that
        // may have none, so initView and disposeView have to bear repeated calls.
        createMapDecoration(index);
        built = built ? Range{std::min(built->min, index), std::max(built->max, index)} : Range{index, index};
    }
    _rangeMinMaxOfLoaded = built;
}

std::optional<std::pair<int, int>> FarmGraphicsManager::loadedRange() const {
    if (!_rangeMinMaxOfLoaded) {
        return std::nullopt;
    }
    return std::pair{_rangeMinMaxOfLoaded->min, _rangeMinMaxOfLoaded->max};
}

void FarmGraphicsManager::createMapDecoration(int partIndex) {
    if (partIndex >= 0 && partIndex < static_cast<int>(_containers->size())) {
        (*_containers)[partIndex]->initView();
    }
}

void FarmGraphicsManager::removeDecorationFromMap(int partIndex) {
    if (partIndex >= 0 && partIndex < static_cast<int>(_containers->size())) {
        (*_containers)[partIndex]->disposeView();
    }
}

void FarmGraphicsManager::clear(bool disposeAll, bool needRemoveLowBgAtlas) {
    const Ref<QuadtreeSprite3D> culling = _culling.get();
    while (!_containers->empty()) {
        // The reference keeps the container alive after it leaves the list, until it is detached
        // and disposed below.
        const Ref<FarmZoneViewContainer> container = _containers->back();
        _containers->pop_back();
        // A culled container has no parent, but is still the culling container's member.
        if (culling && culling->isMember(container)) {
            culling->removeChild(container);
        }
        container->removeFromParent();
        container->dispose();
    }
    if (culling) {
        culling->dispose();
    }
    _culling = nullptr;
    MapGraphicManager::clear(disposeAll, needRemoveLowBgAtlas);
}

} // namespace skyrowan
