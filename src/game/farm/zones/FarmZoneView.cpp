/*
 * Builds a farm zone and keeps its look in step with the player's helpers: which parts are grey,
 * which buttons and bubbles show, and whether the boss is still there. setUp reads the configs and
 * collects the elements; after that each change of helper data or tutorial mode goes through
 * refresh, which hides the controls and lets the current state bring back what it needs. Bone
 * animations may become ready later than the data, so work on them is queued until their init
 * event. Timers and listeners are tied to the view's life and are cancelled first in dispose.
 */
#include "game/farm/zones/FarmZoneView.h"

#include "engine/display/Image.h"
#include "engine/display/filters/ColorMatrixFilter.h"
#include "foundation/Log.h"
#include "game/animation/bones/IBoneAnimation.h"
#include "game/farm/zones/FarmHelperController.h"
#include "game/farm/zones/FarmZoneViewContainer.h"
#include "game/player/helpers/GameHelperData.h"
#include "game/player/helpers/GameHelperUpgradesConfig.h"
#include "game/player/helpers/GameHelpersManager.h"
#include "game/player/helpers/GameHelpersUpgradeConfigWrapper.h"
#include "game/rules/farm/FarmAnimationsConfig.h"
#include "game/rules/farm/FarmEvents.h"
#include "game/rules/farm/FarmManager.h"
#include "game/rules/farm/FarmPanelSettings.h"
#include "game/rules/helpers/GameHelperUpgradeManager.h"
#include "game/session/Context.h"
#include "game/session/GameEvents.h"
#include "game/shell/DisplayManager.h"
#include "game/shell/texts/Language.h"
#include "game/shell/views/records/ImageUIProperties.h"
#include "game/ui/dialogs/Dialogs.h"
#include "game/ui/views/PersonageUpdater.h"
#include "game/ui/views/UIElement.h"
#include "game/ui/widgets/ImageTemplate.h"

namespace skyrowan {

namespace {

// The saturation shift that takes out all colour and leaves shades of grey.
constexpr double NO_SATURATION = -1;

std::string tagOf(std::string_view operation) {
    return std::string(FarmZoneView::TAG) + "::" + std::string(operation) + "()";
}

// A helper the manager cannot find counts as not owned.
bool owns(int helperId) {
    return static_cast<bool>(context().one<GameHelpersManager>().getHelperById(helperId));
}

} // namespace

void FarmZoneView::construct(const Value& config, const std::string& id) {
    const std::string atlas = config[BACKGROUND_ATLAS_KEY].isString() ? config[BACKGROUND_ATLAS_KEY].toString() : "";
    const std::string texture =
        config[BACKGROUND_TEXTURE_KEY].isString() ? config[BACKGROUND_TEXTURE_KEY].toString() : "";
    DialogView::construct(config, id);
    // Comes after the base construct, since it looks up an element by name and the layout has to
    // exist by then.
    buildBackground(atlas, texture);
}

void FarmZoneView::buildBackground(const std::string& atlas, const std::string& texture) {
    _bgAtlasName = atlas;
    _bgTextureName = texture;
    if (atlas.empty() || texture.empty()) {
        Log::error(tagOf("initialize"), "Zone config lacks background data..");
    }
    const Ref<UIElement> low = getElementByName(BACKGROUND_LOW);
    // The element's display holds the low picture.
    auto* holder = low ? as<DisplayObjectContainer>(low->display().get()) : nullptr;
    Image* lowImage = nullptr;
    for (int i = 0; holder && !lowImage && i < holder->numChildren(); ++i) {
        lowImage = as<Image>(holder->getChildAt(i));
    }
    // Without a low picture _backGround stays null, and the zone works without a background; its
    // later uses check for that.
    if (!lowImage) {
        return;
    }
    _backgroundHolder = holder;
    const auto* record = as<ImageUIProperties>(low->properties());
    _backGround = make<ImageTemplate>(texture, atlas, record ? record->texture : "");
    _backGround->moveTo(lowImage->x(), lowImage->y());
    _backGround->setSize(lowImage->width(), lowImage->height());
    // The new picture goes in just above the low one and takes over its place when that is
    // removed. If the low one is at index 2, the new one enters at 3 and ends at 2, so children
    // above keep their order.
    holder->addChildAt(_backGround, holder->getChildIndex(lowImage) + 1);
    lowImage->removeFromParent(true);
}

void FarmZoneView::setUp(FarmZoneViewContainer* container) {
    if (!container) {
        Log::error("FarmZoneView container is null");
        return;
    }
    // A failed read leaves _helperController null, and refresh() then returns at once, so the zone
    // stays inert instead of using missing configs.
    if (!readContainer(container)) {
        return;
    }
    findItem();
    const Ref<UIElement> bossElement = getElementByName(_animationsConfig->bossAnimationName);
    PersonageUpdater::update(bossElement, container->bossPersonageAnimationConfig(), _nuances->bossId);
    // The controller exists only if the layout has the place for its bubble. Without it refresh()
    // does nothing, so neither the grey state nor the boss is updated.
    if (const Ref<UIElement> placeHolder = getElementByName(_animationsConfig->helperSkillTooltipPlaceHolderName)) {
        _helperController =
            make<FarmHelperController>(getElementByName(_animationsConfig->helperAnimationName), placeHolder);
        _helperController->setUp(_nuances->helperAnimationIdle, _nuances->helperAnimationCall,
                                 _nuances->helperSkillTooltipDialog, false, _animationsConfig->helperTooltipShowTween,
                                 _animationsConfig->helperTooltipHideTween);
        _helperController->setupElements(this, _animationsConfig, _nuances->helperAvailabilityReachedTooltipDialog,
                                         _nuances->helperAvailabilityNotReachedTooltipDialog, this);
    }
    _helper = getAnimationByName(_animationsConfig->helperAnimationName);
    _boss = bossElement ? bossElement->animation() : nullptr;
    _chain = getDisplayByName(_animationsConfig->chainOnTheWayName);
    _particles =
        make<FarmZoneHelperItemParticleController>(getElementByName(_animationsConfig->animationHelperUpgrade));
    whenReady(_item, [this] { setHelperItem(); });
    if (_backGround) {
        const double height = unscaledHeight();
        // The height fills the view and the width follows from the ratio: a height of 600 with a
        // ratio of 1.5 gives a width of 900.
        _backGround->setSize(height * _bgAspectRatio, height);
    }
    activateTweens();
    _whileAlive.listen(context().one<GameHelpersManager>(), GameHelpersManager::UPDATE_HELPERS_DATA_COMPLETE,
                       callback(this, &FarmZoneView::refresh));
    // Fills _gameHelperData, which setHelperItem needs to know the level; in the opposite order
    // the item would be hidden. Later data updates call refresh() alone, and the item's pose is
    // then left to showItemUpgrade.
    refresh();
    setHelperItem();
    if (_backGround) {
        // Asked for after refresh(), which may have attached greyBackground to the load event, so
        // even a load that ends at once is noticed.
        _backGround->setHQTexture();
    }
}

// Stops at the first missing config and logs it. The fields are assigned before the checks, so
// after a false result some may be set and others null. The zone data is not among the checks;
// code that uses it tests it itself.
bool FarmZoneView::readContainer(FarmZoneViewContainer* container) {
    _animationsConfig = container->animationsConfig();
    _nuances = container->zoneNuancesConfig();
    _bgAspectRatio = container->bgAspectRatio();
    _zoneData = container->zoneData();
    const std::string tag = tagOf("setUp");
    for (const auto& [missing, text] :
         {std::pair{!_animationsConfig, "Can't get zones animation config"},
          {!_nuances, "Can't get zone nuances config"},
          {container->helperPersonageAnimationConfig().isNull(), "Can't get helper personage animation config"},
          {container->bossPersonageAnimationConfig().isNull(), "Can't get boss personage animation config"}}) {
        if (missing) {
            Log::error(tag, text);
            return false;
        }
    }
    return true;
}

// The two modes exclude each other, and a text that matches neither turns both off.
void FarmZoneView::setTutorialMode(const std::string& mode) {
    _isUnlockMode = mode == FarmEvents::HELPER_UNLOCK_TUTORIAL_MODE_ON.text();
    _isUpgradeMode = !_isUnlockMode && mode == FarmEvents::HELPER_UPGRADE_TUTORIAL_MODE_ON.text();
    refresh();
}

// Reads the helper data anew on every call but keeps the upgrades config once it is found.
// Everything optional is hidden before applyState, so each state only has to show its own controls
// and nothing is left over from the state before.
void FarmZoneView::refresh() {
    if (!_helperController || _isDisposed) {
        return;
    }
    _gameHelperData = context().one<GameHelpersManager>().getHelperById(_nuances->helperId);
    if (!_gameHelperUpgradesConfig) {
        _gameHelperUpgradesConfig =
            context().one<GameHelpersUpgradeConfigWrapper>().getHelperUpgradesConfig(_nuances->helperId);
    }
    if (!_gameHelperUpgradesConfig) {
        Log::error(tagOf("onHelpersDataUpdate"), "Cant game helper upgrades config");
        return;
    }
    _helperController->setHelperData(_gameHelperData, _gameHelperUpgradesConfig);
    _helperController->setUnlockButtonVisibility(false);
    _helperController->setUpgradeButtonVisibility(false);
    _helperController->hideAvailibilityTooltip();
    applyState();
    _helperController->updateIndicator();
    updateBoss();
}

// Tells three states apart: helper not owned, helper owned but waiting for the unlock tap in the
// tutorial, and helper at work. It relies on refresh() having hidden the buttons and the
// availability bubble.
void FarmZoneView::applyState() {
    FarmHelperController& controller = *_helperController;
    const int helperId = _nuances->helperId;
    if (!_gameHelperData) {
        setBgAvailability(false);
        setHelperAvailability(false);
        whenReady(_helper, [this] { setHelperAvailability(false); });
        controller.setTooltipShowAvailable(false);
        // Only the next helper in line tells when it can be reached. Zone 3 shows the bubble once
        // helper 2 is owned, while zone 4 stays silent; helper 0 has none before it and shows it
        // regardless.
        if (helperId == 0 || owns(helperId - 1)) {
            controller.showNotReachedTooltip(Language::getText(_animationsConfig->helperAvailabilityPromoNotReached,
                                                               _gameHelperUpgradesConfig->unlockLul));
        }
        return;
    }
    // The helper is already in colour here while the background stays grey until the unlock has
    // run.
    if (_gameHelperData->itemLevel == 0 && _isUnlockMode) {
        setBgAvailability(false);
        whenReady(_helper, [this] { setHelperAvailability(true); });
        controller.setUnlockButtonVisibility(true);
        controller.showReachedTooltip(Language::getText(_animationsConfig->helperAvailabilityPromoReached));
        checkTutorialStart();
        return;
    }
    // With a maximum of 9, level 8 still gets the upgrade button and level 9 does not.
    const bool isFull =
        _gameHelperData->itemLevel >= context().one<GameHelperUpgradeManager>().getMaxHelperItemLevel(helperId);
    setBgAvailability(true);
    whenReady(_helper, [this] { setHelperAvailability(true); });
    controller.setUpgradeButtonVisibility(!isFull);
    controller.setTooltipShowAvailable(true);
    // The flag is set only when the mode is on, because the exchange is not reached otherwise.
    // Later refreshes in this mode then do not start the tutorial again.
    if (_isUpgradeMode && !std::exchange(_isUpgradeTutorialStarted, true)) {
        checkTutorialStart();
    }
}

void FarmZoneView::updateBoss() {
    if (!_boss || _isBossReleased) {
        return;
    }
    // The boss depends on the helper after this zone's one: in the zone of helper 2 it leaves when
    // helper 3 is owned.
    const int nextId =
        GameHelpersUpgradeConfigWrapper::convertExtendedIdToId(_gameHelperUpgradesConfig->helperExtendedId) + 1;
    bool available = true;
    if (owns(nextId)) {
        whenReady(_boss, [this] { releaseBoss(); });
    } else {
        whenReady(_boss, [this] {
            if (!_nuances->bossAnimationKind.empty() && !_nuances->bossAnimationAngry.empty()) {
                _boss->setCurrentAnimationName(_nuances->bossAnimationAngry);
                _boss->playAnimation(_nuances->bossAnimationAngry);
            }
        });
        // The boss is in colour only if a next helper exists in the upgrades table and this zone's
        // helper is owned. The unlock mode below greys it in either case.
        available = context().one<GameHelpersUpgradeConfigWrapper>().getHelperUpgradesConfig(nextId) && _gameHelperData;
    }
    if (_isUnlockMode) {
        available = false;
    }
    // Must be queued after the steps above, since steps for one animation run in the order they
    // were added. A released boss is then already null and is skipped, and the angry animation is
    // started before greying freezes it.
    whenReady(_boss, [this, available] { setBossAvailability(available); });
}

void FarmZoneView::releaseBoss() {
    // Makes the release final: updateBoss returns early from now on.
    _isBossReleased = true;
    if (const auto boss = std::exchange(_boss, nullptr)) {
        boss->removeFromParent(true);
    }
    if (const auto chain = std::exchange(_chain, nullptr)) {
        chain->removeFromParent(true);
    }
    _bossFilter = nullptr;
}

// Calls itself again after each wait, so both conditions, no dialog lock and being on stage, are
// checked afresh before the start. Cancelling first leaves at most one wait however often
// refresh() gets here.
void FarmZoneView::checkTutorialStart() {
    _tutorialStartWait.cancel();
    if (context().get<Dialogs>().isLocked()) {
        _tutorialStartWait.listen(context().bus(), GameEvents::LOADING_LOCKER_DISABLE,
                                  callback(this, &FarmZoneView::checkTutorialStart));
        return;
    }
    if (!stage()) {
        _tutorialStartWait.listen(this, ADDED_TO_STAGE, callback(this, &FarmZoneView::checkTutorialStart));
        return;
    }
    runTutorialStart();
}

// The mode is read when the waits are over, not when the start was asked for. If it has been
// switched off meanwhile, nothing starts.
void FarmZoneView::runTutorialStart() {
    FarmTutorial& tutorial = context().one<FarmManager>().tutorial();
    if (_isUnlockMode) {
        tutorial.unlockTitorialInZoneStart(_gameHelperData);
        context().bus().dispatch(FarmEvents::FARM_OUT_PANEL_HIDE);
    } else if (_isUpgradeMode) {
        tutorial.upgradeTutorialInZoneStart(_gameHelperData);
    }
}

// Runs the step at once, inside this call, if the animation is ready; otherwise queues it until
// the init event. A null animation drops the step. Callers therefore cannot assume that the step
// has run on return.
void FarmZoneView::whenReady(IBoneAnimation* animation, Step step) {
    if (!animation) {
        return;
    }
    if (animation->isReady()) {
        step();
        return;
    }
    // Has to be worked out before the step is added, or the new entry would count as a listener
    // and none would be attached. Several steps for one animation share a single listener.
    const bool isListening =
        std::ranges::any_of(_readySteps, [&](const auto& entry) { return entry.first == animation->objectId(); });
    _readySteps.emplace_back(animation->objectId(), std::move(step));
    if (!isListening) {
        const Ref<IBoneAnimation> target = animation;
        _whileAlive.listen(animation, IBoneAnimation::EVENT_INIT_COMPLETE,
                           callback(this, [this, target] { runReadySteps(target); }));
    }
}

void FarmZoneView::runReadySteps(IBoneAnimation* animation) {
    const ObjectId id = animation->objectId();
    // The due steps are moved out and erased from the queue before any runs, because a step may
    // itself call whenReady and change _readySteps during the loop. A step may also dispose the
    // view, hence the check before each one.
    std::vector<Step> due;
    for (auto& [owner, step] : _readySteps) {
        if (owner == id) {
            due.push_back(std::move(step));
        }
    }
    std::erase_if(_readySteps, [id](const auto& entry) { return entry.first == id; });
    for (const Step& step : due) {
        if (_isDisposed) {
            return;
        }
        step();
    }
}

// Creates the filter at the first greying and keeps it in the caller's field for the next one.
// Without hardware rendering nothing is changed, so the parts stay in colour.
void FarmZoneView::setGrey(Ref<ColorMatrixFilter>& filter, DisplayObject* target, bool grey) {
    if (!target || !DisplayManager::isHW()) {
        return;
    }
    if (!grey) {
        target->setFilter(nullptr);
        return;
    }
    if (!filter) {
        filter = make<ColorMatrixFilter>();
        filter->adjustSaturation(NO_SATURATION);
    }
    target->setFilter(filter);
    filter->cache();
}

// The pose is frozen before the filter is set and cached. The cleared name keeps onShow from
// starting the animation again while it is grey.
void FarmZoneView::greyAnimation(IBoneAnimation* animation, Ref<ColorMatrixFilter>& filter, const std::string& pose) {
    animation->setToSetupPose();
    animation->gotoAndStop(pose);
    animation->setCurrentAnimationName({});
    setGrey(filter, animation, true);
}

void FarmZoneView::setBgAvailability(bool available) {
    if (!_backGround) {
        return;
    }
    if (available) {
        // A background made available before its high-quality texture arrives must drop the
        // pending listener, or the late load would turn it grey.
        _backGround->removeEventListener(ImageTemplate::ON_HQ_TEXTURE_LOAD,
                                         callback(this, &FarmZoneView::greyBackground));
        setGrey(_bgFilter, _backgroundHolder, false);
    } else if (_backGround->isHQ()) {
        greyBackground();
    } else {
        _backGround->addEventListener(ImageTemplate::ON_HQ_TEXTURE_LOAD, callback(this, &FarmZoneView::greyBackground));
    }
}

void FarmZoneView::greyBackground() {
    _backGround->removeEventListener(ImageTemplate::ON_HQ_TEXTURE_LOAD, callback(this, &FarmZoneView::greyBackground));
    setGrey(_bgFilter, _backgroundHolder, true);
}

// Needs the name of the idle animation; if it is empty, the colour is left alone too. Making the
// helper available takes off the filter and starts the idle animation again, which greying had
// stopped.
void FarmZoneView::setHelperAvailability(bool available) {
    if (!_helper || _nuances->helperAnimationIdle.empty()) {
        return;
    }
    if (!available) {
        greyAnimation(_helper, _helperFilter, _nuances->helperAnimationIdle);
        return;
    }
    setGrey(_helperFilter, _helper, false);
    _helper->setCurrentAnimationName(_nuances->helperAnimationIdle);
    _helper->playAnimation(_nuances->helperAnimationIdle);
}

void FarmZoneView::setBossAvailability(bool available) {
    if (!_boss || _nuances->bossAnimationAngry.empty()) {
        return;
    }
    if (available) {
        setGrey(_bossFilter, _boss, false);
    } else {
        greyAnimation(_boss, _bossFilter, _nuances->bossAnimationAngry);
    }
}

// Answers from the filter itself, so a background that still waits for its high-quality texture is
// not yet reported as grey.
bool FarmZoneView::isBackgroundGrey() const {
    return _backgroundHolder && _backgroundHolder->filter();
}

bool FarmZoneView::isHelperGrey() const {
    return _helper && _helper->filter();
}

bool FarmZoneView::isBossGrey() const {
    return _boss && _boss->filter();
}

void FarmZoneView::loopCurrent(IBoneAnimation* animation) {
    if (animation && !animation->playing() && !animation->currentAnimationName().empty()) {
        animation->playAnimation(animation->currentAnimationName());
    }
}

// Pairs with loopCurrent. A playing animation is stopped but its name is left alone, so onShow can
// start it again; one that was already still loses its name and stays still.
void FarmZoneView::stopCurrent(IBoneAnimation* animation) {
    if (!animation || animation->currentAnimationName().empty()) {
        return;
    }
    if (animation->playing()) {
        animation->gotoAndStop(animation->currentAnimationName());
    } else {
        animation->setCurrentAnimationName({});
    }
}

void FarmZoneView::onShow() {
    loopCurrent(_item);
    loopCurrent(_helper);
    loopCurrent(_boss);
    if (_backGround) {
        _backGround->setHQTexture();
    }
}

void FarmZoneView::onHide() {
    stopCurrent(_item);
    stopCurrent(_helper);
    stopCurrent(_boss);
    if (_backGround) {
        _backGround->setLQTexture();
    }
}

void FarmZoneView::dispose() {
    // A second call goes straight to the base class. The flag is set before anything is torn down,
    // so methods that check it do nothing from here on.
    if (std::exchange(_isDisposed, true)) {
        DialogView::dispose();
        return;
    }
    Log::info(tagOf("dispose"), "zone id:", _nuances ? _nuances->helperId : -1);
    // Timers and listeners go first, so none of them can run while the fields below are being
    // emptied.
    _whileAlive.cancel();
    _tutorialStartWait.cancel();
    _dialogWait.cancel();
    _readySteps.clear();
    _bgFilter = nullptr;
    _backgroundHolder = nullptr;
    _helperFilter = nullptr;
    _bossFilter = nullptr;
    if (const auto background = std::exchange(_backGround, nullptr)) {
        // This listener was attached directly and not through _whileAlive, so the cancel above
        // does not cover it.
        background->removeEventListener(ImageTemplate::ON_HQ_TEXTURE_LOAD,
                                        callback(this, &FarmZoneView::greyBackground));
        background->disposeHQTextureAsset();
        background->removeFromParent(true);
    }
    if (const auto controller = std::exchange(_helperController, nullptr)) {
        controller->dispose();
    }
    // Needs _item, so it has to come before the loop that empties the field.
    listenToItem(false);
    for (Ref<IBoneAnimation>* animation : {&_helper, &_item, &_previousItem, &_boss}) {
        if (const auto held = std::exchange(*animation, nullptr)) {
            held->removeFromParent(true);
        }
    }
    if (const auto particles = std::exchange(_particles, nullptr)) {
        particles->dispose();
    }
    _chain = nullptr;
    DialogView::dispose();
}

} // namespace skyrowan
