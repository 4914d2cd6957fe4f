#pragma once

#include "game/map/MapStateView.h"

#include <string>

namespace skyrowan {

class FarmScrollView;
class FarmZoneView;
class GameHelperData;

/// The farm's screen: its scroll view of zones under the map's panels and the farm's exit panel.
class FarmStateView : public MapStateView {
public:
    static constexpr double LOADING_CHECK_PERIOD = 0.5;

    /// Has the shown farm's zone of this very record open its upgrade dialog; false when there is none.
    static bool showZoneUpgradePopup(GameHelperData* helper);

    void init(Callback<> onComplete) override;
    void onAddToStage() override;
    DisplayObjectContainer* specificContainer() override;
    /// Also clears the tutorial's helper and mode; the helper to show stays.
    void dispose() override;

    void setTutorialHelperData(Ref<GameHelperData> helper) { _tutorialHelperData = std::move(helper); }
    void setTutorialMode(std::string mode) { _tutorialMode = std::move(mode); }
    void setPredefinedHelperData(Ref<GameHelperData> helper) { _predefinedHelperData = std::move(helper); }

    /// The built zone whose helper record is this very object, not an equal one.
    FarmZoneView* getFarmZoneViewByGameHelperData(const GameHelperData* data) const;
    FarmScrollView* scrollView() const { return _scrollView; }

protected:
    void initEpisodes() override;
    void showEpisode() override;
    void hideCurrentEpisode() override;
    void checkInitComplete() override;
    void updateEpisodeView(const Value& data) override;
    void updateScrollView(bool inverseOrientation) override;

private:
    void completeWhenLoaded();

    Ref<FarmScrollView> _scrollView;
    Ref<GameHelperData> _tutorialHelperData;
    std::string _tutorialMode;
    Ref<GameHelperData> _predefinedHelperData;
    Scope _whileInitialising;
};

} // namespace skyrowan
