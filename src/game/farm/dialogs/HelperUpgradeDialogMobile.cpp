/*
 * Drives one purchase from the layout's elements to the report to the zone. Initialising the view
 * reads the text patterns and builds the progress bar; prepare then takes the helper's record and
 * fills the view. The main button hands the purchase to the upgrader, whose answer comes back to
 * onPurchase, where the bar moves on and a delayed close is scheduled. _userActed and
 * _upgradeSuccess carry the outcome from there to onHideComplete, which tells the upgrader how the
 * dialog ended.
 */
#include "game/farm/dialogs/HelperUpgradeDialogMobile.h"

#include "engine/display/Button.h"
#include "engine/display/Image.h"
#include "engine/display/text/TextField.h"
#include "engine/time/Clock.h"
#include "foundation/Log.h"
#include "foundation/config/Config.h"
#include "game/animation/bones/IBoneAnimation.h"
#include "game/animation/particles/IParticleAnimation.h"
#include "game/bank/dialogs/InfoSoftCurrencyDialogMobile.h"
#include "game/farm/dialogs/HelperUpgradeInfoDialogMobile.h"
#include "game/farm/dialogs/ProgressBarController.h"
#include "game/farm/zones/FarmHelperController.h"
#include "game/farm/zones/IHelperUpgrader.h"
#include "game/player/helpers/GameHelperData.h"
#include "game/player/helpers/GameHelperUpgradesConfig.h"
#include "game/player/helpers/GameHelpersManager.h"
#include "game/player/helpers/GameHelpersUpgradeConfigWrapper.h"
#include "game/rules/helpers/GameHelperUpgradeManager.h"
#include "game/server/SoftCurrencyManager.h"
#include "game/session/Context.h"
#include "game/shell/DisplayManager.h"
#include "game/shell/MobileRoot.h"
#include "game/shell/layout/LayoutBlock.h"
#include "game/shell/sound/Sounds.h"
#include "game/shell/states/StateLayout.h"
#include "game/shell/states/StatePanelsConfig.h"
#include "game/shell/states/StateViewHelper.h"
#include "game/shell/texts/Language.h"
#include "game/shell/views/records/AnimationUIProperties.h"
#include "game/shop/panels/BalanceInfoPanel.h"
#include "game/tutorial/TutorialMobile.h"
#include "game/ui/dialogs/Dialogs.h"
#include "game/ui/views/DialogView.h"
#include "game/ui/views/PersonageUpdater.h"
#include "game/ui/views/UIElement.h"

namespace skyrowan {

namespace {

/// The first helper's skill level 1 sets the number of segments of every helper's bar.
constexpr int SEGMENTS_HELPER = 0;

std::string localised(const std::string& pattern, const auto&... values) {
    return Language::getText(pattern, values...);
}

} // namespace

void HelperUpgradeDialogMobile::initializeView() {
    DialogMobile::initializeView();
    _closeEnabled = true;
    if (!_view) {
        return;
    }
    findElements();
    createProgressBar();
}

// The texts and the animation name set in the layout serve as patterns. They are kept here before
// displayLevel overwrites the fields, so every later fill starts from the pattern and not from an
// already filled text.
void HelperUpgradeDialogMobile::findElements() {
    _levelText = _view->getTextFieldByName(LEVEL_TEXT);
    _levelPattern = _levelText ? _levelText->text() : "";
    _taskText = _view->getTextFieldByName(TASK_TEXT);
    _taskPattern = _taskText ? _taskText->text() : "";
    _itemIcon = _view->getAnimationByName(ITEM_ICON);
    const Ref<UIElement> iconElement = _view->getElementByName(ITEM_ICON);
    const auto* iconRecord = iconElement ? as<AnimationUIProperties>(iconElement->properties()) : nullptr;
    // displayLevel appends the next item level to this name; an empty pattern leaves the icon's
    // animation alone.
    _itemIconPattern = iconRecord ? iconRecord->animationName : "";
    _itemComplete = _view->getDisplayByName(ITEM_COMPLETE);
}

// Segments and arrows are numbered from 1 in the layout. With a count of 5 the view must hold
// progress_1 to progress_5 and progressArrow_1 to progressArrow_5, as well as the particles. If
// one is missing, _progressBar stays null and displayLevel writes nothing at all.
void HelperUpgradeDialogMobile::createProgressBar() {
    _segmentsCount = context().one<GameHelperUpgradeManager>().getItemPerPetLevelAmount(SEGMENTS_HELPER, 1);
    std::vector<Ref<Image>> segments;
    std::vector<Ref<Image>> arrows;
    for (int i = 1; i <= _segmentsCount; ++i) {
        if (const Ref<Image> segment = _view->getImageByName(SEGMENT + std::to_string(i))) {
            segments.push_back(segment);
        }
        if (const Ref<Image> arrow = _view->getImageByName(ARROW + std::to_string(i))) {
            arrows.push_back(arrow);
        }
    }
    const Ref<IParticleAnimation> particles = _view->getParticleByName(LEVEL_UP_PARTICLES);
    _progressBar = nullptr;
    if (static_cast<int>(segments.size()) < _segmentsCount || static_cast<int>(arrows.size()) < _segmentsCount ||
        !particles) {
        Log::error(TAG, "The view's progress bar does not match the helper's levels");
        return;
    }
    _progressBar = make<ProgressBarController>();
    _progressBar->init(std::move(segments), std::move(arrows), particles);
}

void HelperUpgradeDialogMobile::prepare(const Value& params) {
    DialogMobile::prepare(params);
    _closeEnabled = true;
    if (params.size() < 3) {
        Log::error(TAG, "Arguments error");
        return;
    }
    _helper = params[0].toObject<GameHelperData>();
    _upgrades = params[1].toObject<GameHelperUpgradesConfig>();
    _upgraderOwner = params[2].toObject<Object>();
    // _upgrader is a plain pointer into the object that _upgraderOwner refers to, so the two must
    // change together. An object of another type gives null, and the main button then does
    // nothing.
    _upgrader = dynamic_cast<IHelperUpgrader*>(_upgraderOwner.get());
    if (!_helper) {
        return;
    }
    // Must be set before displayLevel, which chooses by it the price shown on the button.
    _isLevelUpMode = _upgrader && _upgrader->isLvLUpUpgradeAvailable();
    displayLevel(positionOf(_helper->itemLevel), levelSizeOf(_helper->helperSkillLevel), true);
    if (const Ref<UIElement> icon = _view ? _view->getElementByName(ITEM_ICON) : nullptr) {
        // The personage config is addressed by id + 1 while the texture below uses the id itself:
        // helper 2 takes 3 here and helper_item_complete_2 there.
        PersonageUpdater::update(icon, Config::getAnimationConfig(ITEM_ICON_PERSONAGE), _helper->id + 1);
    }
    const std::string completeTexture = ITEM_COMPLETE_TEXTURE + std::to_string(_helper->id);
    if (auto* complete = as<Image>(_itemComplete.get())) {
        // A texture that is not found leaves the image with the one it has.
        if (const Ref<Texture> texture = DisplayManager::getTexture(completeTexture)) {
            complete->setTexture(texture);
        }
    }
}

// Turns the running item level into the position inside the current skill level. It can be 0,
// which onPurchase takes as a skill level just completed.
int HelperUpgradeDialogMobile::positionOf(int itemLevel) const {
    return _helper ? context().one<GameHelperUpgradeManager>().getItemLevelInsideHelpersLevel(_helper->id, itemLevel)
                   : 0;
}

int HelperUpgradeDialogMobile::levelSizeOf(int skillLevel) const {
    return _helper ? context().one<GameHelperUpgradeManager>().getItemPerPetLevelAmount(_helper->id, skillLevel) : 0;
}

// Looks up the step after the current item level; without a record or such a step the price is 0.
double HelperUpgradeDialogMobile::nextItemPrice() const {
    const auto next = _helper ? context().one<GameHelpersUpgradeConfigWrapper>().getHelperUpgradeItemConfig(
                                    _helper->id, _helper->itemLevel + 1)
                              : nullptr;
    return next ? next->softCurrencyPrice : 0;
}

// Writes the progress, and with `withDescriptions` also the task, the price on the button and the
// icon. Only prepare asks for these; after a purchase the dialog moves its bar on but keeps
// telling of the item just bought until it closes.
void HelperUpgradeDialogMobile::displayLevel(int position, int size, bool withDescriptions) {
    if (!_view || !_helper || !_taskText || !_progressBar) {
        return;
    }
    if (_levelText) {
        _levelText->setText(localised(_levelPattern, position, size));
    }
    _progressBar->setLevel(position);
    const Ref<Button> mainButton = _view->getButtonByName(MAIN_BUTTON);
    if (!mainButton) {
        return;
    }
    const int nextLevel = _helper->itemLevel + 1;
    const auto next =
        context().one<GameHelpersUpgradeConfigWrapper>().getHelperUpgradeItemConfig(_helper->id, nextLevel);
    if (withDescriptions) {
        // The number is put into the pattern first, and the result is what the language lookup
        // receives.
        _taskText->setText(localised(getParametredString(_taskPattern, nextLevel)));
    }
    // Updated even without descriptions, so after a purchase it already holds the price of the
    // following step.
    _currentPrice = next ? next->softCurrencyPrice : 0;
    if (withDescriptions && next) {
        // In level-up mode the button shows what is left to pay for the whole skill level, while
        // _currentPrice stays the price of a single step.
        const double shown = _isLevelUpMode ? context().one<GameHelpersManager>().remainingHelperLvLUpCost(_helper)
                                            : next->softCurrencyPrice;
        mainButton->setText(Language::formatNumber(shown));
    } else if (!next) {
        Log::info(TAG, "No upgrade step " + std::to_string(nextLevel) + " of helper " + std::to_string(_helper->id));
    }
    if (withDescriptions && _itemIcon && !_itemIconPattern.empty()) {
        // At item level 4 the pattern gets the suffix 5, the item that is for sale.
        const std::string name = _itemIconPattern + std::to_string(nextLevel);
        _itemIcon->setCurrentAnimationName(name);
        _itemIcon->playAnimation(name);
    }
}

void HelperUpgradeDialogMobile::activate() {
    onTap(CLOSE_BUTTON, callback(this, &HelperUpgradeDialogMobile::onCloseButton));
    onTap(MAIN_BUTTON, callback(this, &HelperUpgradeDialogMobile::onMainButton));
    onTap(INFO_BUTTON, callback(this, &HelperUpgradeDialogMobile::onInfoButton));
    prepareBalancePanel();
    DialogMobile::activate();
}

void HelperUpgradeDialogMobile::deactivate() {
    offTap(CLOSE_BUTTON);
    offTap(MAIN_BUTTON);
    offTap(INFO_BUTTON);
    removeBalancePanel();
    if (_progressBar) {
        _progressBar->dispose();
    }
    DialogMobile::deactivate();
}

// _userActed locks this button and the info button from the tap until a refusal. After a success
// it stays set, because onHideComplete reads it.
void HelperUpgradeDialogMobile::onMainButton() {
    if (!_helper || !_upgrader || _userActed) {
        return;
    }
    // Set before the request, so that a refusal given from within the call can still clear it.
    _userActed = true;
    const double price = nextItemPrice();
    if (context().one<SoftCurrencyManager>().userSoftCurrencyCount() >= price) {
        _upgrader->upgradeHelper(_helper->id, callback(this, &HelperUpgradeDialogMobile::onPurchase), _isLevelUpMode);
        return;
    }
    // Too little currency: the lock is lifted, this dialog closes and the one about the currency
    // takes its place.
    _userActed = false;
    closeDialog();
    context().get<Dialogs>().showDialog(make<InfoSoftCurrencyDialogMobile>());
}

void HelperUpgradeDialogMobile::onPurchase(bool success) {
    // An answer that comes after the dialog has gone drives nothing of it.
    if (_isHidden || !_view) {
        return;
    }
    // Stored before the returns below, so that onHideComplete knows of the success whichever way
    // the dialog goes on.
    _upgradeSuccess = success;
    if (!success) {
        _userActed = false;
        return;
    }
    if (!_progressBar || _progressBar->isEmpty()) {
        return;
    }
    // The record is fetched anew, and the level and position below are read from it rather than
    // from the one given to prepare.
    _helper = context().one<GameHelpersManager>().getHelperById(_helper->id);
    if (!_helper) {
        _closeEnabled = true;
        closeDialog();
        return;
    }
    // Must run before displayLevel, which replaces _currentPrice. If a step for 100 was bought and
    // the next costs 150, the animation has to spend 100.
    const double seconds = FarmHelperController::runSpendSoftCurrencyAnimation(toInt32(_currentPrice), _view);
    if (seconds > 0) {
        // Holds back the close button alone; closeDialog itself does not look at this flag.
        _closeEnabled = false;
    }
    auto& upgrades = context().one<GameHelperUpgradeManager>();
    int size = levelSizeOf(_helper->helperSkillLevel);
    const int position = positionOf(_helper->itemLevel);
    // At the highest item level the size is taken from skill level 1 instead of the level reached.
    if (_helper->itemLevel == upgrades.getMaxHelperItemLevel(_helper->id)) {
        size = levelSizeOf(1);
    }
    // Position 0 means that the item completed a skill level. The bar is then shown full instead
    // of empty: with a size of 5 the text and bar get 5 of 5, not 0 of 5, before the level-up
    // effect starts.
    if (position == 0) {
        displayLevel(size, size, false);
        _progressBar->showLvlUp();
        context().get<Sounds>().playSound(LEVEL_UP_SOUND);
    } else {
        displayLevel(position, size, false);
        context().get<Sounds>().playSound(ITEM_LEVEL_UP_SOUND);
    }
    // The close waits as long as the spend animation lasts. The scope keeps hold of the call so
    // that onHideComplete can cancel it if the dialog is closed earlier.
    _closingLater.hold(
        Clock::main().delayCall(callback(this, &HelperUpgradeDialogMobile::closeAfterAnimation), seconds));
    if (_upgrader) {
        _upgrader->reInitHelperItemAnimation();
    }
}

void HelperUpgradeDialogMobile::closeAfterAnimation() {
    _closeEnabled = true;
    closeDialog();
}

// Not available while a purchase is under way or done. The record and the table are passed in the
// order in which the info dialog's prepare reads them.
void HelperUpgradeDialogMobile::onInfoButton() {
    if (_userActed) {
        return;
    }
    context().get<Dialogs>().showDialog(make<HelperUpgradeInfoDialogMobile>(), _helper, _upgrades);
}

void HelperUpgradeDialogMobile::onCloseButton() {
    if (_closeEnabled) {
        closeDialog();
    }
}

void HelperUpgradeDialogMobile::closeDialog() {
    // The back key may hide the dialog while the spend animation runs; the close that follows the animation then
    // finds it gone, and must not complete its hide a second time.
    if (_isHidden || _isHiding || !_isShown) {
        return;
    }
    DialogMobile::closeDialog();
}

// The back key is ignored while a tutorial is active.
void HelperUpgradeDialogMobile::onBackButtonTriggered() {
    if (context().one<TutorialMobile>().isActive()) {
        return;
    }
    DialogMobile::onBackButtonTriggered();
}

void HelperUpgradeDialogMobile::onHideComplete() {
    // A dialog that covers this one hides it too, to be prepared again when it returns: only a close is the end.
    const bool isForGood = closeOnHide();
    // When another dialog merely covers this one, the pending close is kept.
    if (isForGood) {
        _closingLater.cancel();
    }
    DialogMobile::onHideComplete();
    // The order of the conditions matters: _isHidden is set only by a hide for good, so being
    // covered does not use up the single report to the upgrader. A second hide for good finds the
    // flag set and returns.
    if (!isForGood || std::exchange(_isHidden, true) || !_upgrader) {
        return;
    }
    if (_userActed && _upgradeSuccess) {
        _upgrader->showItemUpgrade();
    } else {
        _upgrader->hideTutorials();
    }
}

void HelperUpgradeDialogMobile::setIsLandscapeOrientation(bool landscape) {
    prepareBalancePanel();
    DialogMobile::setIsLandscapeOrientation(landscape);
}

// Runs at every activation and orientation change. The layout is initialised again by the farm's
// current layout name, while the panel is created once and kept until removeBalancePanel.
void HelperUpgradeDialogMobile::prepareBalancePanel() {
    const StateViewHelper farm(FARM_STATE);
    const StatePanelsConfig* config = farm.stateViewConfig();
    if (!config) {
        return;
    }
    if (!_balancePanelStateLayout) {
        _balancePanelStateLayout = make<StateLayout>();
    }
    _balancePanelStateLayout->init(farm.stateViewLayoutName());
    if (!_balancePanelStateLayout->rootBlock()) {
        // Without a root block both panel and layout are dropped, so the next call starts afresh.
        removeBalancePanel();
        return;
    }
    MobileRoot::instance().addChild(_balancePanelStateLayout->rootBlock());
    const PanelConfig* entry = nullptr;
    if (config->panels) {
        for (const PanelConfig* panel : *config->panels) {
            if (panel && panel->name == BALANCE_PANEL) {
                // The search goes on after a match, so of several entries with this name the last
                // one counts.
                entry = panel;
            }
        }
    }
    if (!entry || _balancePanel) {
        return;
    }
    _balancePanel = make<BalanceSoftInfoPanel>();
    _balancePanel->setViewName(entry->viewName);
    _balancePanel->setDialogName(entry->dialogClassName);
    _balancePanel->setPriorityIndex(static_cast<int>(entry->priorityIndex));
    _balancePanel->setLayoutNames(entry->layoutNames);
    // A panel that is not allowed stays without a view, and later calls return at the check above
    // until it is removed.
    if (!_balancePanel->isPanelAllowed()) {
        return;
    }
    _balancePanel->initView();
    // The panel is activated only once a block has taken its view.
    if (placeToBlock(_balancePanel->view(), entry->layoutNames)) {
        _balancePanel->activate();
    }
    _balancePanel->setMainButtonVisibility(false);
}

// Takes the first block, in the order of the names, that is free or already holds this very view,
// so placing the same view again succeeds. A block with another element is skipped.
bool HelperUpgradeDialogMobile::placeToBlock(DialogView* view, const std::vector<std::string>& layoutNames) {
    if (!view || !_balancePanelStateLayout) {
        return false;
    }
    for (const std::string& name : layoutNames) {
        LayoutBlock* block = _balancePanelStateLayout->getChildBlock(name);
        if (block && (!block->element() || block->element() == view)) {
            block->setVisible(true);
            block->setElement(view);
            return true;
        }
    }
    return false;
}

// Each member is emptied before its object is taken down, so a repeated call finds nothing to do.
// The panel goes before the layout whose block may hold its view.
void HelperUpgradeDialogMobile::removeBalancePanel() {
    if (const auto panel = std::exchange(_balancePanel, nullptr)) {
        panel->destroy();
    }
    if (const auto layout = std::exchange(_balancePanelStateLayout, nullptr)) {
        layout->remove();
    }
}

} // namespace skyrowan
