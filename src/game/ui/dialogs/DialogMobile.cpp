/*
 * Takes one dialog from preparation through showing and activity to hiding. prepareToShow stores
 * two handlers, builds or refits the view and reports readiness through the first; onHideComplete
 * ends a hide by detaching the view and calling the second. Tweens or timers held in _motion lead
 * from one stage to the next, while _isShown, _isShowing, _isHiding and _isActive tell which stage
 * holds. Preparation has to precede show, since it loads the shared motion defaults and creates
 * the view. An orientation change either adapts the view in place or disposes of it and asks for a
 * new one.
 */
#include "game/ui/dialogs/DialogMobile.h"

#include "engine/display/Button.h"
#include "engine/display/Image.h"
#include "engine/display/input/KeyboardEvent.h"
#include "engine/time/Clock.h"
#include "engine/time/Timer.h"
#include "foundation/Log.h"
#include "foundation/config/Config.h"
#include "foundation/utils/FatFingersUtil.h"
#include "foundation/utils/StringUtils.h"
#include "game/session/Context.h"
#include "game/session/DebugSwitches.h"
#include "game/shell/BackButtonUtil.h"
#include "game/shell/DisplayManager.h"
#include "game/shell/sound/Sounds.h"
#include "game/tracking/Reports.h"
#include "game/ui/dialogs/DialogManager.h"
#include "game/ui/dialogs/Dialogs.h"
#include "game/ui/views/DialogView.h"
#include "game/ui/views/UIElement.h"

#include <algorithm>

namespace skyrowan {

namespace {

/// How far beyond the screen's edge a dialog waits, in its own size.
constexpr double OFF_SCREEN_MARGIN = 0.2;

/// The motions that all dialogs of a game start from, as its configuration gives them.
struct DefaultMotions {
    Ref<DialogParams> dialogShowParams = DialogParams::generateDefault();
    Ref<DialogParams> dialogHideParams = DialogParams::generateDefault();
    bool paramsInitialized = false;

    // The configuration is read at the first call; in integration mode every call reads it again.
    void configure() {
        if (!std::exchange(paramsInitialized, true) || DebugSwitches::isIntegrationMode()) {
            dialogShowParams->fromObject(Config::getPopupsConfig("showParams"));
            dialogHideParams->fromObject(Config::getPopupsConfig("hideParams"));
        }
    }
};

DefaultMotions& defaultMotions() {
    return context().one<DefaultMotions>();
}

// Turns seconds into whole milliseconds, delay included: a delay of 0.1 and a duration of 0.4 give
// 500. Dialogs without a view use it to time their stages.
Milliseconds lengthOf(const DialogParams& motion) {
    return toInt64((motion.delay + motion.duration()) * 1000);
}

// Drops the fraction and then halves by a shift, which keeps positions on whole units: 101.7 gives
// 50. A negative odd length rounds downwards, so -5 gives -3.
double half(double length) {
    return toInt32(length) >> 1;
}

} // namespace

// The result is in seconds. Without a dialog it comes from the shared defaults, which hold
// generated values until a first view initialization has loaded the configuration.
double DialogMobile::getDialogHideDuration(const DialogMobile* dialog) {
    const DialogParams& motion = dialog ? dialog->hideParams() : *defaultMotions().dialogHideParams;
    return motion.delay + motion.duration();
}

bool DialogMobile::isTouchPhaseValid(const TouchEvent& event, TouchPhase phase) {
    // In integration mode, caps lock makes every touch invalid.
    if (DebugSwitches::isIntegrationMode() && Keyboard::capsLock) {
        return false;
    }
    const auto* target = as<DisplayObject>(event.currentTarget());
    const Touch* touch = target ? event.getTouch(target, phase) : nullptr;
    if (!touch || touch->cancelled()) {
        return false;
    }
    const Button* button = as<Button>(touch->target());
    // Anything that is not a button needs no padding test and makes no click sound.
    if (!button) {
        return true;
    }
    if (!FatFingersUtil::isInPaddingArea(button, touch)) {
        return false;
    }
    // The click is a side effect of the query, so ask once for each event; a second query for the
    // same ended touch would play it again.
    if (phase == TouchPhase::Ended) {
        context().get<Sounds>().playSound(_soundClickButton);
    }
    return true;
}

// Judges the first touch alone. A hover counts as out once it no longer touches the current
// target, whereas a moved touch counts wherever it is.
bool DialogMobile::isTouchMoveOut(const TouchEvent& event) {
    if (event.touches().empty()) {
        return false;
    }
    const Touch& touch = *event.touches().front();
    if (touch.phase() == TouchPhase::Hover) {
        return !touch.isTouching(as<DisplayObject>(event.currentTarget()));
    }
    return touch.phase() == TouchPhase::Moved;
}

Ref<Image> DialogMobile::createImageOnHolder(std::string_view textureName, DisplayObjectContainer* holder,
                                             double scale) {
    const Ref<Texture> texture = DisplayManager::getTexture(textureName);
    if (!texture || !holder) {
        return nullptr;
    }
    const auto image = make<Image>(texture);
    // Fitting comes before adding, so that the holder is measured without the new image.
    fitObject(image, holder, true, scale);
    holder->addChild(image);
    return image;
}

Ref<Image> DialogMobile::createImageOnHolderElement(std::string_view textureName, const UIElement* element,
                                                    double scale) {
    return element ? createImageOnHolder(textureName, as<DisplayObjectContainer>(element->display()), scale) : nullptr;
}

// Uses the smaller of the two ratios, which keeps the proportions. An object of 200 by 100 in a
// reference of 100 by 100 at scale 0.8 gets the factor 0.5 * 0.8 = 0.4, becomes 80 by 40 and is
// centred at (10, 30).
void DialogMobile::fitObject(DisplayObject* object, const DisplayObject* reference, bool center, double scale) {
    // An object with empty bounds has no size to divide by and is left as it is.
    if (!object || !reference || object->bounds().isEmpty()) {
        return;
    }
    const double factor =
        scale * std::min(reference->width() / object->width(), reference->height() / object->height());
    object->setSize(object->width() * factor, object->height() * factor);
    // The centred position counts from the reference's own origin, as for a child of it; the other
    // one copies the reference's position, as for a sibling.
    if (center) {
        object->moveTo(half(reference->width() - object->width()), half(reference->height() - object->height()));
    } else {
        object->moveTo(reference->x(), reference->y());
    }
}

std::string DialogMobile::fillPlaceholders(std::string_view text, std::initializer_list<Value> values) {
    std::string filled(text);
    int index = 0;
    for (const Value& value : values) {
        // The doubled braces are escapes, so index 0 searches for "{0}". "{0} of {1}" with 3 and 5
        // becomes "3 of 5".
        filled = StringUtils::replaceFirst(filled, fmt::format("{{{}}}", index++), value.toString());
    }
    return filled;
}

std::string DialogMobile::replaceContainerName(std::string_view elementName, std::string_view containerName,
                                               std::string_view placeholder) {
    // With an empty container name the placeholder stays in the element name.
    return containerName.empty() ? std::string(elementName)
                                 : StringUtils::replaceFirst(elementName, placeholder, containerName);
}

// An appended name starts with the qualified class name. An empty custom name stays empty even
// when marked as additional, and viewConfigName then falls back to the plain class name. Element
// names are set up last, when the view name and the orientation are known.
void DialogMobile::construct(const std::string& customViewName, bool isAdditionalName) {
    const bool isAppended = isAdditionalName && !customViewName.empty();
    _customViewName = isAppended ? std::string(className().qualifiedName) + customViewName : customViewName;
    _isLandscapeOrientation = DisplayManager::isLandscapeOrientation();
    initElementNames();
}

// Creates the dialog's own motion from the shared defaults at first use, also for a const caller,
// hence the mutable field. hideParams works alike.
DialogParams& DialogMobile::showParams() const {
    if (!_showParams) {
        _showParams = make<DialogParams>(defaultMotions().dialogShowParams);
    }
    return *_showParams;
}

DialogParams& DialogMobile::hideParams() const {
    if (!_hideParams) {
        _hideParams = make<DialogParams>(defaultMotions().dialogHideParams);
    }
    return *_hideParams;
}

void DialogMobile::prepareToShow(Handler readyHandler, Handler hideHandler, const Value& params) {
    // Being called from within the hide handler means that the dialog is being shown again while
    // it still reads as shown. Clearing _isShown lets the next show run its motion instead of just
    // activating, and clearing _isLeaving tells onHideComplete to leave the new state alone.
    if (std::exchange(_isLeaving, false)) {
        _isShown = false;
    }
    _readyHandler = std::move(readyHandler);
    _hideHandler = std::move(hideHandler);
    BackButtonUtil::addCallback(callback(this, &DialogMobile::onBackButtonTriggered));
    initializeView();
    _params = params;
    prepare(params);
}

// Sound names are set before readiness is reported, because the ready handler may lead straight to
// show, which plays the opening sound.
void DialogMobile::prepare(const Value&) {
    setSounds();
    dialogReady();
}

void DialogMobile::setSounds() {
    _soundOpenName = "sound_window_open";
    _soundCloseName = "sound_window_close";
    _soundClickButton = "sound_click_button";
}

void DialogMobile::dialogReady() {
    _isInitialized = true;
    if (_view) {
        _view->updateMasks();
    }
    // Comes last, since the handler may go on to show the dialog before it returns.
    _readyHandler(this);
}

std::string DialogMobile::viewConfigName() const {
    return DialogView::getCorrectConfigName(_customViewName.empty() ? name() : _customViewName,
                                            _isLandscapeOrientation);
}

void DialogMobile::initializeView() {
    // The defaults must be loaded before buildView applies them. A view kept from an earlier hide
    // is not built again, just fitted.
    defaultMotions().configure();
    if (!_view) {
        buildView();
    }
    fitViewSize();
}

// Applies the defaults first and the entry's own values over them, so that a rebuild from another
// entry does not start from the former entry's motions. With no entry the dialog stays without a
// view, and show and hide run on timers instead.
void DialogMobile::buildView() {
    showParams().fromObject(defaultMotions().dialogShowParams);
    hideParams().fromObject(defaultMotions().dialogHideParams);
    _currentViewConfigName = viewConfigName();
    const Value entry = Config::getPopupsConfig(_currentViewConfigName);
    if (entry.isNull()) {
        return;
    }
    showParams().fromObject(entry["showParams"]);
    hideParams().fromObject(entry["hideParams"]);
    _view = make<DialogView>(entry, DialogView::getConfigNameBase(_currentViewConfigName));
}

void DialogMobile::fitViewSize() {
    if (!_view) {
        return;
    }
    // The old scale is removed first, so that repeated fitting does not build on itself. In
    // landscape the view stays at 1.
    _view->setScale(1);
    if (!DisplayManager::isLandscapeOrientation()) {
        const Rectangle bounds = _view->getBounds(_view);
        // On a screen wider than 9:16 a dialog takes the share of the height that it takes at 9:16, and so keeps as
        // clear of the bars above and below it.
        const double frame = DisplayManager::frameScale() / DisplayManager::viewScale();
        // The tightest limit wins: a frame of 1, a stage of 600 by 1000 and bounds of 750 by 800
        // give min(1, 0.8, 1.25) = 0.8.
        _view->setScale(std::min(
            {frame, DisplayManager::stageWidth() / bounds.width, DisplayManager::stageHeight() / bounds.height}));
    }
}

// The entry's width and height are both shares of the stage's width. With 0.8 and 0.5, a view of
// 400 by 500 and a stage 500 wide, the fit is min(0.002, 0.001), the scale 0.5 and the view 200 by
// 250.
void DialogMobile::scaleViewToStageSize(const Value& config) {
    const Value entry = config.isNull() ? Config::getPopupsConfig(viewConfigName()) : config;
    if (!_view || !entry["width"].isNumber() || !entry["height"].isNumber()) {
        return;
    }
    _view->setScale(1);
    const double fit =
        std::min(entry["width"].toNumber() / _view->width(), entry["height"].toNumber() / _view->height());
    _view->setScale(fit * DisplayManager::stageWidth());
    updateViewPosition();
}

double DialogMobile::xAtSide(std::string_view hAlign) const {
    const double width = _view->width();
    if (hAlign == Align::LEFT) {
        return -(1 + OFF_SCREEN_MARGIN) * width;
    }
    const double stage = DisplayManager::stageWidth();
    const double left = hAlign == Align::RIGHT ? stage + OFF_SCREEN_MARGIN * width : (stage - width) / 2;
    // The view is placed by its pivot, so the pivot's scaled offset is added to the left edge. For
    // a stage of 600, a width of 200 and an offset of 100, centre gives 200 + 100 = 300 and right
    // gives 640 + 100 = 740.
    return left + _view->pivotX() * _view->scaleX();
}

double DialogMobile::yAtSide(std::string_view vAlign) const {
    const double height = _view->height();
    const double stage = DisplayManager::stageHeight();
    double top = (stage - height) / 2;
    if (vAlign == Align::TOP) {
        // At a height of 500 the upper edge lies at -600 and the lower at -100, a fifth of the
        // height above the screen.
        top = -(1 + OFF_SCREEN_MARGIN) * height;
    } else if (vAlign == Align::BOTTOM) {
        top = stage + OFF_SCREEN_MARGIN * height;
    }
    return top + _view->pivotY() * _view->scaleY();
}

double DialogMobile::viewXPosition() const {
    return xAtSide(Align::CENTER);
}

double DialogMobile::viewYPosition() const {
    return yAtSide(Align::CENTER);
}

double DialogMobile::viewClosedXPosition() const {
    // A centred hide keeps the current x, so the view does not shift sideways while it leaves.
    return hideParams().hAlign() == Align::CENTER ? _view->x() : xAtSide(hideParams().hAlign());
}

double DialogMobile::viewClosedYPosition() const {
    return yAtSide(hideParams().vAlign());
}

void DialogMobile::updateViewPosition() {
    if (!_view) {
        return;
    }
    // Must precede the placing, as xAtSide and yAtSide read the pivot.
    _view->alignPivot();
    // show calls this before it sets its flags, so a dialog that is not yet shown goes to the side
    // from which it will come in.
    if (_isShown || (showParams().duration() <= 0 && (_isShowing || _isHiding))) {
        _view->moveTo(xAtSide(Align::CENTER), yAtSide(Align::CENTER));
    } else {
        _view->moveTo(xAtSide(showParams().hAlign()), yAtSide(showParams().vAlign()));
    }
}

void DialogMobile::show() {
    updateViewPosition();
    // A dialog that is already shown is centred and activated again without a motion.
    if (_isShown) {
        activate();
        return;
    }
    _isShowing = true;
    // Set when the motion starts, not when it ends; isReady therefore checks _isShowing as well.
    _isShown = true;
    if (_view) {
        moveIn();
        return;
    }
    Log::warning(fmt::format("[WARNING] [object {}] | show | View is null.", name()));
    _motion.hold(Timer::after(lengthOf(showParams()), callback(this, &DialogMobile::onShowComplete)));
}

void DialogMobile::moveIn() {
    const DialogParams& motion = showParams();
    // A dialog that is still active, as after rebuildForOrientation, comes in without the opening
    // sound.
    if (!_isActive) {
        context().get<Sounds>().playSound(_soundOpenName);
    }
    beginMotion(motion, callback(this, &DialogMobile::onShowComplete));
    // Without a duration the view jumps to its place, and completion still comes from the tween
    // made by beginMotion.
    if (motion.duration() <= 0) {
        _view->moveTo(viewXPosition(), viewYPosition());
        return;
    }
    // A view that was kept may still be turned from its last hide.
    if (motion.rotation != 0 || hideParams().rotation != 0) {
        _view->setRotation(0);
    }
    _tween->moveTo(viewXPosition(), viewYPosition());
    turn(motion);
    if (motion.scale() != 1) {
        // The configured scale is relative to the fitted one: at a fitted 0.8, a motion scale of
        // 0.5 grows the view from 0.4 to 0.8. The target position above is taken before the view
        // shrinks.
        const double restingScale = _view->scale();
        _view->setScale(restingScale * motion.scale());
        tweenWith(motion, motion.scaleTransition()).scaleTo(restingScale);
    }
}

void DialogMobile::moveOut() {
    const DialogParams& motion = hideParams();
    context().get<Sounds>().playSound(_soundCloseName);
    beginMotion(motion, callback(this, &DialogMobile::onHideComplete));
    if (motion.duration() <= 0) {
        return;
    }
    _tween->moveTo(viewClosedXPosition(), viewClosedYPosition());
    turn(motion);
    if (motion.scale() != 1) {
        tweenWith(motion, motion.scaleTransition()).scaleTo(motion.scale());
    }
}

void DialogMobile::beginMotion(const DialogParams& motion, Callback<> onComplete) {
    _motion.cancel();
    _view->alignPivot();
    // Cleared so that tweenWith makes a new tween instead of handing back the former one. This
    // main tween alone carries the completion callback.
    _tween = nullptr;
    _tween = &tweenWith(motion, motion.transition()).setOnComplete(std::move(onComplete));
}

// A property with the main transition shares the main tween. Another transition gets a tween of
// its own, with the same delay and duration, in the same scope, so that one cancel stops them all.
Tween& DialogMobile::tweenWith(const DialogParams& motion, const std::string& transition) {
    if (_tween && transition == motion.transition()) {
        return *_tween;
    }
    return _motion.hold(Clock::main().tween(_view, motion.duration(), transition)).setDelay(motion.delay);
}

void DialogMobile::turn(const DialogParams& motion) {
    if (motion.rotation != 0) {
        tweenWith(motion, motion.rotationTransition()).animate("rotation", toRadians(motion.rotation));
    }
}

void DialogMobile::onShowComplete() {
    _tween = nullptr;
    // deactivate clears _isShowing, so a completion that arrives after it does not activate the
    // dialog.
    if (std::exchange(_isShowing, false)) {
        activate();
    } else if (_view) {
        _view->activateTweens();
    }
}

void DialogMobile::activate() {
    // Set before the dispatch, so that listeners already find the dialog active.
    _isActive = true;
    context().one<DialogManager>().dispatch(DialogManager::DIALOG_ACTIVATE, this);
    animateView();
}

void DialogMobile::animateView() {
    if (_view) {
        _view->checkAnimations();
        _view->activateTweens();
    }
}

void DialogMobile::deactivate() {
    _isShowing = false;
    _isActive = false;
    _whileActive.cancel();
    _taps.clear();
    BackButtonUtil::removeCallback(callback(this, &DialogMobile::onBackButtonTriggered));
    context().one<DialogManager>().dispatch(DialogManager::DIALOG_DEACTIVATE, this);
}

void DialogMobile::hide() {
    // Deactivating first ends taps and the back button before the motion out begins.
    deactivate();
    _isHiding = true;
    // With nothing on screen to move, or in integration mode, the hide completes within this call.
    if (!_isShown || DebugSwitches::isIntegrationMode()) {
        onHideComplete();
    } else if (_view) {
        moveOut();
    } else {
        // The timer of an unfinished show may still be running.
        _motion.cancel();
        _motion.hold(Timer::after(lengthOf(hideParams()), callback(this, &DialogMobile::onHideComplete)));
    }
}

void DialogMobile::forceHide() {
    deactivate();
    _isHiding = true;
    onHideComplete();
}

void DialogMobile::onHideComplete() {
    // A forced hide skips the motion, so the view is put at its end position here; this matters
    // when the view is kept.
    if (_view && hideParams().duration() > 0) {
        _view->moveTo(viewClosedXPosition(), viewClosedYPosition());
    }
    _motion.cancel();
    _tween = nullptr;
    // rebuildForOrientation gets here without deactivate, so the callback is removed here too.
    BackButtonUtil::removeCallback(callback(this, &DialogMobile::onBackButtonTriggered));
    _isHiding = false;
    if (_view) {
        _view->removeFromParent(_killView);
    }
    // Dropping the view makes the next preparation build a new one.
    if (_killView) {
        _view = nullptr;
        _isInitialized = false;
    }

    // The handler may prepare and show this very dialog again. It is spent, so that a hide is announced once.
    _isLeaving = true;
    _readyHandler = nullptr;
    _hideHandler.callOnce(this);
    // Still set if the handler did not prepare this dialog again. Otherwise _isShown belongs to
    // the new show and must not be cleared.
    if (std::exchange(_isLeaving, false)) {
        _isShown = false;
    }
}

void DialogMobile::closeDialog() {
    // Set before hide, which may run the hide handler at once.
    _closeOnHide = true;
    hide();
    context().get<Reports>().popupActivity(name(), "close");
}

void DialogMobile::onCloseTouch(TouchEvent& event) {
    if (isTouchPhaseValid(event)) {
        closeDialog();
    }
}

void DialogMobile::onBackButtonTriggered() {
    if (_view && _view->skipBackButtonAction()) {
        return;
    }
    // The callback is registered from preparation on, so a press can arrive before the dialog is
    // active or while a motion runs; it is then just logged.
    if (isReady() && !context().get<Dialogs>().isLocked()) {
        closeDialog();
    } else {
        Log::log("DialogMobile - onBackButtonTriggered | can't close inactive dialog");
    }
}

void DialogMobile::onTap(DisplayObject* target, Callback<> handler) {
    if (!target) {
        return;
    }
    // A new handler replaces the target's earlier one.
    std::erase_if(_taps, [&](const Tap& tap) { return tap.target == target; });
    _taps.push_back({target, std::move(handler)});
    _whileActive.listen(target, TouchEvent::TOUCH, callback(this, &DialogMobile::onTapTouch));
}

void DialogMobile::onTap(std::string_view elementName, Callback<> handler) {
    if (_view) {
        onTap(_view->getDisplayByName(elementName), std::move(handler));
    }
}

void DialogMobile::offTap(std::string_view elementName) {
    const DisplayObject* target = _view ? _view->getDisplayByName(elementName).get() : nullptr;
    // The touch listener stays, but onTapTouch no longer finds an entry. A missing element removes
    // nothing.
    std::erase_if(_taps, [&](const Tap& tap) { return target && tap.target == target; });
}

void DialogMobile::onTapTouch(TouchEvent& event) {
    const auto tap = std::ranges::find_if(_taps, [&](const Tap& each) { return each.target == event.currentTarget(); });
    // The entry is looked up first, so a target without a handler makes no click sound.
    if (tap != _taps.end() && isTouchPhaseValid(event)) {
        tap->handler();
    }
}

bool DialogMobile::isSameLandscapeOrientation(bool landscape) const {
    // In integration mode no orientation counts as the same, so each call adapts the view again.
    return landscape == _isLandscapeOrientation && !DebugSwitches::isIntegrationMode();
}

bool DialogMobile::isNeedReinit(const std::string& configName) const {
    return configName != _currentViewConfigName || (_view && _view->forceReinit());
}

void DialogMobile::setIsLandscapeOrientation(bool landscape) {
    if (isSameLandscapeOrientation(landscape)) {
        return;
    }
    // Stored even without a view, as the next build picks its entry by it.
    _isLandscapeOrientation = landscape;
    if (!_view) {
        return;
    }
    if (!_isShown || _isHiding) {
        if (_isShowing && _killView) {
            updateViewPosition();
        }
        _view->activateTweens();
        return;
    }
    const std::string configName = viewConfigName();
    // Without an entry for the new orientation the present view is adapted, since a rebuild would
    // leave the dialog with none.
    if (isNeedReinit(configName) && !Config::getPopupsConfig(configName).isNull()) {
        rebuildForOrientation();
    } else {
        adaptToOrientation();
    }
}

void DialogMobile::rebuildForOrientation() {
    // Removed so that onHideComplete announces no hide. That call also clears _isShown and
    // _isHiding, which is why _isHiding is set after it.
    _hideHandler = nullptr;
    onHideComplete();
    // While it reads as hiding, the manager announces no new show.
    _isHiding = true;
    context().get<Dialogs>().updateCurrentDialog();
    _isHiding = false;
}

void DialogMobile::adaptToOrientation() {
    _view->initalizeTweens();
    _view->activateTweens();
    fitViewSize();
    updateViewPosition();
    // The running tween still aims at the old centre and is given the new one.
    if (_isShowing && _tween) {
        _tween->moveTo(_view->x(), _view->y());
    }
}

} // namespace skyrowan
