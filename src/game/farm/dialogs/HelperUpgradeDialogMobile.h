#pragma once

#include "engine/core/Scope.h"
#include "game/ui/dialogs/DialogMobile.h"

#include <vector>

namespace skyrowan {

class BalanceSoftInfoPanel;
class GameHelperData;
class GameHelperUpgradesConfig;
class IBoneAnimation;
class IHelperUpgrader;
class ProgressBarController;
class StateLayout;
class TextField;

/// Buys the next item level of one helper with soft currency: the helper's progress inside its skill level, the next
/// item's task and price, and the balance above the dialog. After a purchase it plays the spend animation and the
/// progress, and closes itself. Its parameters are the player's record of the helper, the helper's upgrade table and
/// the zone that upgrades it.
class HelperUpgradeDialogMobile : public DialogMobile {
public:
    static constexpr auto CLASS = ClassName{"dialogs.mobile.helper::HelperUpgradeDialogMobile"};
    static constexpr auto TAG = "[HelperUpgradeDialogMobile]";
    static constexpr auto CLOSE_BUTTON = "interactiveLayer.buttonClose";
    static constexpr auto MAIN_BUTTON = "interactiveLayer.buttonMain";
    static constexpr auto INFO_BUTTON = "interactiveLayer.progressBar.infoPoint";
    static constexpr auto PROGRESS_BAR = "interactiveLayer.progressBar";
    static constexpr auto SEGMENT = "interactiveLayer.progressBar.progress_";
    static constexpr auto ARROW = "interactiveLayer.bubblesInfo.progressArrow_";
    static constexpr auto LEVEL_UP_PARTICLES = "interactiveLayer.progressBar.example";
    static constexpr auto ITEM_ICON = "interactiveLayer.bubblesInfo.iconHelper";
    static constexpr auto ITEM_COMPLETE = "interactiveLayer.bubblesInfo.iconHelperComplete";
    static constexpr auto TASK_TEXT = "interactiveLayer.bubblesInfo.upgradeTask";
    static constexpr auto LEVEL_TEXT = "background.textTwo";
    static constexpr auto ITEM_COMPLETE_TEXTURE = "helper_item_complete_";
    static constexpr auto ITEM_ICON_PERSONAGE = "GameHelperItemIconPersonage";
    static constexpr auto BALANCE_PANEL = "BalanceSoftInfoPanel";
    static constexpr auto FARM_STATE = "Farm";
    static constexpr auto LEVEL_UP_SOUND = "sound_helper_level_up";
    static constexpr auto ITEM_LEVEL_UP_SOUND = "sound_helper_item_level_up";

    void setIsLandscapeOrientation(bool landscape) override;
    void closeDialog() override;
    void activate() override;
    void deactivate() override;

    // What tests and the gallery read.
    bool isPurchaseUnderWay() const { return _userActed; }
    bool isCloseEnabled() const { return _closeEnabled; }
    int segmentsCount() const { return _segmentsCount; }
    ProgressBarController* progressBar() const { return _progressBar; }

protected:
    void initializeView() override;
    void prepare(const Value& params) override;
    void onHideComplete() override;
    void onBackButtonTriggered() override;

    void prepareBalancePanel();
    bool placeToBlock(DialogView* view, const std::vector<std::string>& layoutNames);
    void removeBalancePanel();

    Ref<BalanceSoftInfoPanel> _balancePanel;
    Ref<StateLayout> _balancePanelStateLayout;

private:
    void findElements();
    void createProgressBar();
    void displayLevel(int position, int size, bool withDescriptions);
    void onMainButton();
    void onInfoButton();
    void onCloseButton();
    void onPurchase(bool success);
    void closeAfterAnimation();
    int positionOf(int itemLevel) const;
    int levelSizeOf(int skillLevel) const;
    double nextItemPrice() const;

    Ref<GameHelperData> _helper;
    Ref<GameHelperUpgradesConfig> _upgrades;
    Ref<Object> _upgraderOwner;
    IHelperUpgrader* _upgrader = nullptr;
    Ref<TextField> _levelText;
    std::string _levelPattern;
    Ref<TextField> _taskText;
    std::string _taskPattern;
    Ref<IBoneAnimation> _itemIcon;
    std::string _itemIconPattern;
    Ref<DisplayObject> _itemComplete;
    int _segmentsCount = 0;
    Ref<ProgressBarController> _progressBar;
    Ref<Object> _levelUpParticles;
    bool _isLevelUpMode = false;
    double _currentPrice = 0;
    bool _userActed = false;
    bool _upgradeSuccess = false;
    bool _closeEnabled = true;
    /// The hide has completed and the zone was told; a later close changes nothing.
    bool _isHidden = false;
    /// The close that follows the spend animation.
    Scope _closingLater;
};

} // namespace skyrowan
