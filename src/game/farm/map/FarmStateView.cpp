/*
 * Owns the farm's scroll view and passes the map screen's calls on to it. The helper data set on
 * this view is copied into the scroll view in initEpisodes, so later changes do not reach it;
 * showEpisode then activates it, and hideCurrentEpisode disposes it. The calls in between do
 * nothing or fall back while there is no scroll view. Start-up is reported complete only once
 * loading has ended.
 */
#include "game/farm/map/FarmStateView.h"

#include "engine/time/Clock.h"
#include "engine/time/SystemTime.h"
#include "foundation/Log.h"
#include "game/farm/map/FarmScrollView.h"
#include "game/farm/map/FarmState.h"
#include "game/farm/zones/FarmZoneView.h"
#include "game/farm/zones/FarmZoneViewContainer.h"
#include "game/map/hud/FarmPanel.h"
#include "game/player/helpers/GameHelperData.h"
#include "game/rules/farm/FarmEvents.h"
#include "game/rules/farm/FarmManager.h"
#include "game/shell/DisplayManager.h"
#include "game/shell/MobileRoot.h"
#include "game/ui/panels/StatePanels.h"

namespace skyrowan {

void FarmStateView::init(Callback<> onComplete) {
    panels()->addPanelController(make<FarmOutPanel>());
    MapStateView::init(std::move(onComplete));
}

void FarmStateView::initEpisodes() {
    _scrollView = make<FarmScrollView>();
    _scrollView->setZonesData(_state ? as<FarmState>(_state.get())->zonesData() : std::vector<Ref<FarmZoneData>>());
    _scrollView->setTutorialHelperData(_tutorialHelperData);
    _scrollView->setTutorialMode(_tutorialMode);
    _scrollView->setPredefinedHelperData(_predefinedHelperData);
}

void FarmStateView::showEpisode() {
    if (!_scrollView) {
        return;
    }
    _scrollView->activate();
    addChildAt(_scrollView, 0);
}

void FarmStateView::hideCurrentEpisode() {
    // The member is emptied first, so calls that arrive during the disposal find no scroll view.
    if (const auto scrollView = std::exchange(_scrollView, nullptr)) {
        scrollView->dispose();
        scrollView->removeFromParent();
    }
}

void FarmStateView::checkInitComplete() {
    // Nothing is scheduled when no callback is waiting or the game state is already showing.
    if (!_initComplete || MobileRoot::isInGameState()) {
        return;
    }
    completeWhenLoaded();
}

void FarmStateView::completeWhenLoaded() {
    if (DisplayManager::isLoading()) {
        // Asks again after each period for as long as something loads. Holding the call in the
        // scope lets dispose cancel it.
        _whileInitialising.hold(
            Clock::main().delayCall(callback(this, &FarmStateView::completeWhenLoaded), LOADING_CHECK_PERIOD));
        return;
    }
    // One more period passes after loading has ended: if the checks at 0 and 0.5 still find it
    // loading and the one at 1.0 does not, the callback runs at 1.5.
    _whileInitialising.hold(
        Clock::main().delayCall(callback(this, [this] { _initComplete.callOnce(); }), LOADING_CHECK_PERIOD));
}

void FarmStateView::onAddToStage() {
    Log::info("FarmStateView| add to stage| time : " + std::to_string(SystemTime::runningTime() / 1000.0));
}

DisplayObjectContainer* FarmStateView::specificContainer() {
    return _scrollView ? _scrollView->specificContainer() : this;
}

void FarmStateView::updateEpisodeView(const Value& data) {
    if (_scrollView) {
        _scrollView->update(data);
    }
}

void FarmStateView::updateScrollView(bool inverseOrientation) {
    if (_scrollView) {
        _scrollView->updateView(inverseOrientation);
    }
}

bool FarmStateView::showZoneUpgradePopup(GameHelperData* helper) {
    // The root has to be ready before its instance is used, and the cast gives null when another
    // screen is current.
    const auto* view =
        MobileRoot::isReady() ? as<FarmStateView>(MobileRoot::instance().getCurrentStateView()) : nullptr;
    FarmZoneView* zone = view ? view->getFarmZoneViewByGameHelperData(helper) : nullptr;
    if (!zone) {
        return false;
    }
    zone->showUpgradePopup();
    return true;
}

FarmZoneView* FarmStateView::getFarmZoneViewByGameHelperData(const GameHelperData* data) const {
    if (!data || !_scrollView) {
        return nullptr;
    }
    for (const FarmZoneViewContainer* container : _scrollView->zoneViewContainers()) {
        // A container whose view is not built has none to compare, so a helper outside the loaded
        // zones is not found and showZoneUpgradePopup returns false.
        FarmZoneView* zone = container ? container->view() : nullptr;
        if (zone && zone->gameHelperData() == data) {
            return zone;
        }
    }
    return nullptr;
}

void FarmStateView::dispose() {
    // Has to come before the helper and the mode are cleared below, as both decide whether the
    // popup is requested.
    if (_tutorialHelperData && _tutorialMode == FarmEvents::HELPER_UNLOCK_TUTORIAL_MODE_ON.text()) {
        FarmManager::showStartGamePopupOnReturnFromFarm();
    }
    // Drops a pending loading check or completion, which would otherwise run on a disposed view.
    _whileInitialising.cancel();
    MapStateView::dispose();
    _tutorialHelperData = nullptr;
    _tutorialMode.clear();
}

} // namespace skyrowan
