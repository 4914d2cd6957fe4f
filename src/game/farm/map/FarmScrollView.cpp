/*
 * Turns the farm's configs into a column of zone containers and moves the scrolling container to
 * the zone of a chosen helper. activate makes the zone records, the containers and the graphics
 * manager and then scrolls; deactivate takes all of that down, and update does one after the
 * other. The container list is shared with the graphics manager, which sorts it and empties it on
 * clear. At each frame update the manager is asked which zone views should exist.
 */
#include "game/farm/map/FarmScrollView.h"

#include "engine/core/Error.h"
#include "engine/time/Clock.h"
#include "foundation/Log.h"
#include "foundation/config/Config.h"
#include "game/farm/map/FarmGraphicsManager.h"
#include "game/farm/zones/FarmZoneViewContainer.h"
#include "game/map/EpisodeViewConfig.h"
#include "game/player/helpers/GameHelperData.h"
#include "game/player/helpers/GameHelpersManager.h"
#include "game/rules/farm/FarmAnimationsConfig.h"
#include "game/rules/farm/FarmEvents.h"
#include "game/rules/farm/FarmPanelSettings.h"
#include "game/session/Context.h"
#include "game/shell/DisplayManager.h"

#include <cmath>

namespace skyrowan {

void FarmScrollView::initConfig() {
    // A missing entry becomes an empty map, so both config objects exist in any case. The zones
    // and nuances may stay null and are tested where they are used.
    const Value scroll = Config::getFarmConfig(SCROLL_CONFIG);
    _config = make<EpisodeViewConfig>(scroll.isNull() ? Value::map() : scroll);
    const Value animations = Config::getFarmConfig(FarmAnimationsConfig::CONFIG_NAME);
    _animationsConfig = make<FarmAnimationsConfig>(animations.isNull() ? Value::map() : animations);
    _zonesConfig = Config::getFarmConfig(ZONES_CONFIG);
    _nuancesConfig = Config::getFarmConfig(NUANCES_CONFIG);
}

void FarmScrollView::activate() {
    buildZonesData();
    initView();
    initListeners();
    // The position kept by the last deactivate holds only if no zone belongs to the target helper;
    // otherwise scrollToZone replaces it.
    _mapScrollContainer->setY(_rememberedY);
    Log::info("FarmScrollView::activate()");
    scrollToZone(targetHelperId());
    addEventListener(FarmEvents::SCROLL_TO_ITEM, callback(this, &FarmScrollView::onScrollToItem));
}

void FarmScrollView::buildZonesData() {
    // Records handed in through setZonesData are dropped here. The new ones have ids from 0 up,
    // equal to their place in the list.
    _zonesData.clear();
    if (!_zonesConfig.isMap()) {
        return;
    }
    for (std::uint32_t id = 0; id < _zonesConfig.size(); ++id) {
        const auto zone = make<FarmZoneData>();
        zone->zoneId = id;
        _zonesData.push_back(zone);
    }
}

void FarmScrollView::initView() {
    initScrollContainer();
    initZones();
    // The manager sorts the containers when it is constructed, so the zones have to be in the list
    // by now.
    initGraphicManager();
    addChild(_mapScrollContainer);
    scaleView();
}

void FarmScrollView::initZones() {
    // updateView calls this again on a live view; the flag keeps the zones from being added twice
    // until deactivate resets it.
    if (_hasContainers) {
        return;
    }
    if (!_zonesConfig.isMap()) {
        throw Error("IllegalOperationError: Can not get zones config..");
    }
    _hasContainers = true;
    const Value helperPersonage = Config::getAnimationConfig(HELPER_PERSONAGE);
    const Value bossPersonage = Config::getAnimationConfig(BOSS_PERSONAGE);
    const double ratio = static_cast<double>(_config->bgWidth) / std::max(_config->bgHeight, 1);
    const int count = static_cast<int>(_zonesData.size());
    for (int i = 0; i < count; ++i) {
        // Config keys count from one: record 0 reads the header followed by 1. A number without an
        // entry is skipped, but its place in the column stays empty.
        const std::string key = _animationsConfig->zoneConfigHeader + std::to_string(i + 1);
        const Value zoneConfig = _zonesConfig[key];
        if (zoneConfig.isNull()) {
            continue;
        }
        const auto container = make<FarmZoneViewContainer>(zoneConfig, key);
        container->setSize(_config->bgHeight);
        const Value nuances =
            _nuancesConfig.isMap() && !_animationsConfig->zoneConfigHeader.empty() ? _nuancesConfig[key] : Value();
        if (nuances.isNull()) {
            // The zones below stay.
            break;
        }
        const auto zoneNuances = make<FarmZoneNuancesConfig>(nuances);
        if (_tutorialHelperData && !_tutorialMode.empty() && zoneNuances->helperId == _tutorialHelperData->id) {
            container->setTutorialData(_tutorialMode);
        }
        container->setUp(_animationsConfig, helperPersonage, bossPersonage, zoneNuances, ratio, _zonesData[i]);
        // Five records with a height and gap of 500 together put the first zone at 2000 and the
        // fifth at 0. The count includes zones that were not built, so the lower ones do not move
        // when the loop stops early.
        container->setY((count - 1 - i) * (_config->bgHeight + _config->episodeGap));
        container->setX(0);
        _mapScrollContainer->addChildAt(container, 0);
        _containers->push_back(container);
    }
}

void FarmScrollView::initGraphicManager() {
    _graphicsManager = make<FarmGraphicsManager>(_mapScrollContainer, _containers, _config, _episodesYPositions);
}

Rectangle FarmScrollView::getWorldBounds(double bearingWidth) {
    const double count = _zonesConfig.isMap() ? static_cast<double>(_zonesConfig.size()) : 0;
    // Five zones of 500 with one background per episode make 2500, with two 1250. The lower limit
    // of 1 rules out a division by zero.
    const double height = count * (_config->bgHeight + _config->episodeGap) / std::max(_config->bgCountByEpisode, 1);
    return {0, -_mapEndDecorationHeight, bearingWidth, height};
}

void FarmScrollView::setVisibleViewPort(double width, double height) {
    const double visible = height / _multiresolutionScale;
    const double half = std::floor(std::trunc(visible) / 2);
    // The rectangle starts half a screen above the visible part: a height of 1000 at scale 2 shows
    // 500, so it runs from -250 to 500. Zones in that half count as visible for the graphics
    // manager.
    _mapScrollContainer->setVisibleViewport({0, -half, width, visible + half});
}

void FarmScrollView::onEnterFrameUpdate() {
    ScrollView::onEnterFrameUpdate();
    if (_graphicsManager) {
        _graphicsManager->updateQualityBg(false);
    }
}

int FarmScrollView::targetHelperId() const {
    // The tutorial's helper goes before the predefined one, and that before the helper unlocked
    // last. With none of them the id is 0.
    if (_tutorialHelperData) {
        return _tutorialHelperData->id;
    }
    if (_predefinedHelperData) {
        return _predefinedHelperData->id;
    }
    const Ref<GameHelperData> last = context().one<GameHelpersManager>().getLastUnlockedHelper();
    return last ? last->id : 0;
}

void FarmScrollView::scrollToZone(int helperId, bool aimAtItem) {
    if (_zonesData.empty() || !_mapScrollContainer) {
        return;
    }
    for (const FarmZoneViewContainer* zone : *_containers) {
        if (zone->helperId() != helperId) {
            continue;
        }
        // Stage height 1200 at scale 2 leaves 600; with a background height of 500 and a zone at
        // 2000 the container goes to -2000 + 100 = -1900. The zone then spans 100 to 600, ending
        // at the foot of the screen.
        _mapScrollContainer->setY(-zone->y() +
                                  (DisplayManager::stageHeight() / _multiresolutionScale - _config->bgHeight));
        const double aim = aimAtItem ? zone->helperItemPositionX() : zone->helperPositionX();
        // Half of a stage 800 wide at scale 2 is 200, so a target at 350 moves the container to
        // -150.
        _mapScrollContainer->setX(DisplayManager::stageWidth() * 0.5 / _multiresolutionScale - aim);
        break;
    }
    // Runs at once, even if no zone matched, so that the views at the new position need not wait
    // for the next frame.
    onEnterFrameUpdate();
}

void FarmScrollView::onScrollToItem(Event& event) {
    const Value data = event.data();
    if (data.isMap() && data.has("zoneId")) {
        // The number under this key is compared with the zones' helper ids, and the scroll aims at
        // the helper's item.
        scrollToZone(data["zoneId"].toInt(), true);
    }
}

void FarmScrollView::deactivate() {
    Log::info("FarmScrollView::deactivate()");
    removeListeners();
    if (_mapScrollContainer) {
        // Has to be read before the container is given up below; the next activate starts from it.
        _rememberedY = _mapScrollContainer->y();
        removeEventListener(FarmEvents::SCROLL_TO_ITEM, callback(this, &FarmScrollView::onScrollToItem));
    }
    // The manager disposes each zone container and the scroll container once; nothing below touches them again.
    if (_graphicsManager) {
        _graphicsManager->clear(true);
        _graphicsManager = nullptr;
    }
    // Covers a view whose manager was never made; otherwise the manager has emptied this shared
    // list already.
    _containers->clear();
    _hasContainers = false;
    // The member is null from here on, while the local reference keeps the container alive until
    // its tweens are removed.
    if (const auto container = std::exchange(_mapScrollContainer, nullptr)) {
        container->removeFromParent();
        Clock::main().removeTweens(container);
    }
    _episodesYPositions.clear();
    removeChildren(0, -1, true);
}

void FarmScrollView::update(const Value&) {
    try {
        deactivate();
    } catch (const std::exception& error) {
        // A failure while taking the old view down is only logged, and the new one is built
        // regardless.
        Log::error("FarmScrollView::update()", error.what());
    }
    activate();
}

void FarmScrollView::updateView(bool inverseOrientation) {
    initScrollContainer(inverseOrientation);
    initZones();
    scaleView();
    // The zones are kept, but the view returns to the target helper rather than to where the
    // player had scrolled.
    scrollToZone(targetHelperId());
    if (_graphicsManager) {
        // Forced, because the loaded range may look unchanged although the layout is new.
        _graphicsManager->updateQualityBg(true);
    }
}

void FarmScrollView::dispose() {
    deactivate();
    ScrollView::dispose();
}

} // namespace skyrowan
