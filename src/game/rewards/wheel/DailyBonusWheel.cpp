/*
 * Turns the wheel to the prize index held by the dialog, shows the prize and flies it away after
 * the claim. setup must come first, as it finds the display objects and notes their resting
 * places. A turn then runs from startTurn through startTurning, beginSlowing and stopTurn to
 * showPrize, hideWheel and endDisplay; bringBack later starts the flight, and onFlightEnd makes
 * the dialog ready again. Progress is written straight into the dialog's state and flags, while
 * tweens and delayed calls are held in _pending so that cancel can stop them together.
 */
#include "game/rewards/wheel/DailyBonusWheel.h"

#include "engine/display/DisplayObjectContainer.h"
#include "engine/display/FrameClip.h"
#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/time/Chance.h"
#include "engine/time/Clock.h"
#include "engine/time/DelayedCall.h"
#include "engine/time/Tween.h"
#include "foundation/config/Config.h"
#include "game/animation/bones/IBoneAnimation.h"
#include "game/player/contracts/DailyBonusContract.h"
#include "game/rewards/wheel/DailyBonusHelper.h"
#include "game/rewards/wheel/DailyBonusMobile.h"
#include "game/rules/boosters/BoosterMobile.h"
#include "game/rules/boosters/GoldCoinsPackMobile.h"
#include "game/session/Context.h"
#include "game/shell/DisplayManager.h"
#include "game/shell/display/ParticleFactory.h"
#include "game/shell/sound/Sounds.h"
#include "game/shell/views/records/ImageUIProperties.h"
#include "game/ui/views/DialogView.h"
#include "game/ui/views/UIElement.h"

#include <algorithm>
#include <cmath>

namespace skyrowan {
namespace {

constexpr auto WHEEL = "interactiveLayer.middlePanel.fortuneWheel";
constexpr auto MID_ELEMENT = "interactiveLayer.fortuneWheelMidElement";
constexpr auto POINTER = "interactiveLayer.middlePanel.arrowOnBooster";
constexpr auto FADE_MASK = "interactiveLayer.middlePanel.fadeMask";
constexpr auto SECTORS = "interactiveLayer.prizeSector";
constexpr auto SECTOR_BOX = "interactiveLayer.prizeSector.boosterBox_";
constexpr auto SLOT = "interactiveLayer.boosterSlot";
constexpr auto SLOT_REGULAR = "interactiveLayer.boosterSlot.prizeContainerRegular";
constexpr auto SLOT_JACKPOT = "interactiveLayer.boosterSlot.prizeContainerJackpot";
constexpr auto SLOT_REGULAR_COUNT = "interactiveLayer.boosterSlot.prizeContainerRegular.iconText";
constexpr auto SLOT_JACKPOT_COUNT = "interactiveLayer.boosterSlot.prizeContainerJackpot.iconText";
constexpr auto DESCRIPTION = "interactiveLayer.prizeDescription";
constexpr auto RADIANCE = "particleRadianceContainer";
constexpr auto SPARKS = "interactiveLayer.particleSparksContainer";
constexpr auto PERSONAGE = "interactiveLayer.personageContainer.personage";

constexpr auto JACKPOT_TEXTURE = "jakcpotIcon";
constexpr auto PRIZE_TARGET = "prizeTarget";
constexpr auto POINTER_IDLE = "idle";
constexpr auto POINTER_TURN = "snake";
constexpr auto POINTER_WIN = "winAnimation";

/// A number that reads as none or 0 gives the fallback.
double positiveOr(const Value& value, double fallback) {
    const double number = value.toNumber();
    return std::isnan(number) || number == 0 ? fallback : number;
}

// Anything that is not a boolean, a missing value or the number 1 for instance, gives the
// fallback.
bool flag(const Value& value, bool fallback) {
    return value.isBool() ? value == true : fallback;
}

} // namespace

void DailyBonusWheel::construct(DailyBonusMobile* dialog) {
    Object::construct();
    _dialog = dialog;
    readSettings();
}

// Cancelling comes first, so that no delayed call or tween runs on while the effects are disposed
// of.
void DailyBonusWheel::release() {
    cancel();
    releaseSpark();
    if (_radiance) {
        _radiance->dispose();
        _radiance = nullptr;
    }
    releasePointer();
}

// The sequence names and jackpot ids are appended to their lists, so this is to run once per
// object, as construct does; a second run would double them.
void DailyBonusWheel::readSettings() {
    const Value settings = Config::getDisplayConfig(DailyBonusMobile::CLASS.qualifiedName);
    _startSpinDelay = positiveOr(settings["startSpinDelay"], 0);
    _period = settings["wheelRotationPeriod"].valueOr(DEFAULT_ROTATION_PERIOD).toNumber();
    _movedWheelArrow = flag(settings["movedWheelArrow"], true);
    _wheelStartRandomSector = flag(settings["wheelStartRandomSector"], false);
    // Configured in degrees, kept in radians: 90 becomes about 1.571.
    _prizeAngleOffset = settings["prizeAngleOffset"].valueOr(0).toNumber() * PI / 180;
    _prizeTextPrefix = settings["prizeTextPrefix"].valueOr("").toString();
    _hideWheelOnGetPrize = flag(settings["hideWheelOnGetPrize"], true);
    for (const Value& name : settings["spinSequencesNames"].items()) {
        _spinSequencesNames.push_back(name.toString());
    }
    for (const Value& id : settings["jackpotItems"].items()) {
        _jackpotItems.push_back(toInt32(id.toNumber()));
    }
    const Value twister = settings["twister"];
    // The member's initial value is its own default when the setting is missing.
    _idleAnimName = twister["idleAnimName"].valueOr(_idleAnimName).toString();
    _spinAnimName = twister["spinAnimName"].valueOr(_spinAnimName).toString();
    _prizeAnimName = twister["prizeAnimName"].valueOr(_prizeAnimName).toString();
    _animCount = toInt32(positiveOr(twister["animCount"], 1));
    _animDelaySec = positiveOr(twister["animDelaySec"], 0);
}

// Null when the dialog, its view or the named element is absent, so callers test the result.
DisplayObject* DailyBonusWheel::element(std::string_view name) const {
    const DailyBonusMobile* dialog = _dialog;
    return dialog && dialog->view() ? dialog->view()->getDisplayByName(name).get() : nullptr;
}

// The wheel rotation that brings a sector to the pointer. With 8 prizes a sector spans PI / 4, so
// sector 0 gives 4.375 PI and sector 3 gives 5.125 PI, before the configured offset. It belongs
// with the box rotation in buildSector; change one and the other must follow.
double DailyBonusWheel::angleOf(int sector) const {
    return _sectorAngle * (sector - 0.5) + 4.5 * PI + _prizeAngleOffset;
}

void DailyBonusWheel::delay(double seconds, Callback<> function) {
    _pending.hold(Clock::main().delayCall(std::move(function), seconds));
}

// Stops what is pending but leaves the dialog's state and flags alone; stopTurn is what settles
// those.
void DailyBonusWheel::cancel() {
    _pending.cancel();
    // A flight that is cut short would otherwise leave the slot in the view instead of its own
    // container.
    lowerSlot();
    // Without this, the next startTurning would take the dropped tween for a turn to continue.
    _turnTween = nullptr;
}

// Set-up

void DailyBonusWheel::setup() {
    findPointer();
    _wheelView = element(WHEEL);
    _midElement = element(MID_ELEMENT);
    for (DisplayObject* centred : {_wheelView.get(), _midElement.get()}) {
        if (centred) {
            // The wheel and its middle have to turn and shrink about their centres, not their
            // corners.
            centred->alignPivot();
        }
    }
    hideFadeMask();
    if (DisplayObject* slot = element(SLOT)) {
        slot->setVisible(false);
        // Noted while the slot still stands where the layout put it; later the flight moves and
        // shrinks it, and these values restore it.
        _slotPosition = {slot->x(), slot->y()};
        _slotScale = {slot->scaleX(), slot->scaleY()};
    }
    const auto prizes = DailyBonusMobile::prizeList().size();
    // Must be known before the sectors are built and the wheel is placed, as both compute angles
    // from it. 8 prizes give PI / 4, and an empty list gives 0 instead of a division by zero.
    _sectorAngle = prizes > 0 ? 2 * PI / static_cast<double>(prizes) : 0;
    buildSectors();
    startEffects();
    placeWheel();
}

void DailyBonusWheel::findPointer() {
    const DailyBonusMobile* dialog = _dialog;
    _pointerAnimation = dialog && dialog->view() ? dialog->view()->getAnimationByName(POINTER).get() : nullptr;
    // Whatever plays, the element itself moves and fades.
    _pointer = element(POINTER);
    if (_pointer) {
        // bringBack moves the pointer to this place after hideWheel has sent it to the wheel's
        // centre.
        _pointerBase = {_pointer->x(), _pointer->y()};
        _pointerScale = {_pointer->scaleX(), _pointer->scaleY()};
    }
    pointerPlay(POINTER_IDLE);
}

// Disposes of earlier effects first, so that another setup does not leave two sets running. The
// sparks are made ready here but stay hidden until the wheel turns.
void DailyBonusWheel::startEffects() {
    releaseSpark();
    if (_radiance) {
        _radiance->dispose();
    }
    _radiance = make<ParticleFactory>(ParticleFactory::DAILY_BONUS_WHEEL, element(RADIANCE));
    _radiance->activate();
    _sparks = make<ParticleFactory>(ParticleFactory::DAILY_BONUS_SPIN, element(SPARKS));
    _sparks->activate();
    _sparks->hide();
}

void DailyBonusWheel::placeWheel() {
    DisplayObject* wheel = _wheelView;
    auto* sectors = as<DisplayObjectContainer>(element(SECTORS));
    auto* wheelContainer = as<DisplayObjectContainer>(wheel);
    if (!wheelContainer) {
        return;
    }
    if (sectors) {
        // Measured before the sectors become children, since they would otherwise count towards
        // the wheel's own bounds.
        const Rectangle own = wheel->getBounds(wheel);
        // As a child of the wheel the sectors turn with it, so their rotations add to the wheel's.
        wheelContainer->addChild(sectors);
        // Centred on whole units: bounds from 0 with a width of 401 give 200.
        sectors->setX(toInt32(own.x + own.width / 2));
        sectors->setY(toInt32(own.y + own.height / 2));
    }
    const DailyBonusMobile& dialog = *_dialog;
    // After a spin the wheel is put back on the prize last won. Before the first one it starts at
    // sector 0, or at a random sector if so configured.
    const bool showsPrize = dialog._state == DailyBonusMobile::STATE_STOPPED ||
                            (dialog._state == DailyBonusMobile::STATE_READY && !dialog._isFirstSpin);
    int sector = 0;
    if (showsPrize) {
        sector = dialog._prizeIndex;
    } else if (_wheelStartRandomSector && !DailyBonusMobile::prizeList().empty()) {
        const auto count = static_cast<double>(DailyBonusMobile::prizeList().size());
        // The cap keeps the index inside the list even if the product came to the count itself.
        // With 8 prizes, 0.99 gives 7.
        sector = std::min(static_cast<int>(Chance::random() * count), static_cast<int>(count) - 1);
    }
    wheel->setRotation(angleOf(sector));
}

// Sectors

bool DailyBonusWheel::isJackpot(const BoosterMobile* booster) const {
    // No booster means no jackpot, so callers may pass null.
    return booster && std::ranges::find(_jackpotItems, booster->id()) != _jackpotItems.end();
}

void DailyBonusWheel::buildSectors() {
    const auto& prizes = DailyBonusMobile::prizeList();
    for (std::size_t index = 0; index < prizes.size(); ++index) {
        buildSector(static_cast<int>(index), DailyBonusHelper::getBoosterByPrize(prizes[index]));
    }
}

void DailyBonusWheel::buildSector(int index, const BoosterMobile* booster) {
    const std::string box = SECTOR_BOX + std::to_string(index);
    DisplayObject* boxView = element(box);
    // A view with fewer boxes than there are prizes just leaves the surplus ones undrawn.
    if (!boxView) {
        return;
    }
    const DailyBonusRewardContract& prize = *DailyBonusMobile::prizeList()[index];
    DialogView& view = *_dialog->view();
    // Only coins show an amount: a prefix of "x" and a count of 100 read "x100". Other prizes get
    // an empty text, which also clears what a refreshed box showed before.
    view.setElementText(box + ".boosterText", prize.isCoins() ? _prizeTextPrefix + Value(prize.count).toString() : "");
    if (const Ref<Image> icon = view.getImageByName(box + ".boosterIcon"); icon && booster) {
        // When the texture cannot be found, the icon keeps the one it has.
        if (const Ref<Texture> texture = DisplayManager::getTexture(booster->iconBig())) {
            icon->setTexture(texture);
        }
    }
    if (DisplayObject* jackpot = view.getDisplayByName(box + ".jackpotIcon")) {
        const bool shows = isJackpot(booster);
        jackpot->setVisible(shows);
        const Ref<Image> image = view.getImageByName(box + ".jackpotIcon");
        if (const Ref<Texture> texture = shows && image ? DisplayManager::getTexture(JACKPOT_TEXTURE) : nullptr) {
            image->setTexture(texture);
        }
    }
    // Runs against angleOf, so that box and wheel rotation cancel out. For sector 0 of 8 the box
    // stands at 1.625 PI and the wheel at 4.375 PI, together 6 PI, which is upright; the
    // configured offset is all that remains.
    boxView->setRotation(1.5 * PI - _sectorAngle * (index - 0.5));
}

// Replaces the list shared by the class and refills the boxes. _sectorAngle stays as setup
// computed it, so this relies on the new list being as long as the old one.
void DailyBonusWheel::refreshSectors() {
    DailyBonusMobile::setPrizeList(context().one<DailyBonusHelper>().getPrizeList());
    buildSectors();
}

// The turn

void DailyBonusWheel::startTurn() {
    DailyBonusMobile& dialog = *_dialog;
    // A turn that is already running keeps the state it has.
    if (!dialog._isTurnRunning) {
        dialog._state = DailyBonusMobile::STATE_RETARD;
    }
    context().get<Sounds>().playSound("sound_start_wheel");
    dialog.refreshButtonLooks();
    if (!_wheelView) {
        return;
    }
    // Both delays count from now, independently of each other: 0.5 and 1 would start the personage
    // half a second before the wheel.
    delay(_animDelaySec, callback(this, &DailyBonusWheel::playPersonageSpin));
    delay(_startSpinDelay, callback(this, &DailyBonusWheel::startTurning));
    startSpinSequences();
}

void DailyBonusWheel::playPersonageSpin() {
    IBoneAnimation* personage = _personage;
    if (!personage) {
        return;
    }
    personage->setToSetupPose();
    if (_animCount == 1) {
        personage->playOnce(_spinAnimName);
    } else {
        personage->playAnimation(_spinAnimName, _animCount);
    }
}

void DailyBonusWheel::startTurning() {
    DisplayObject* wheel = _wheelView;
    if (!wheel) {
        return;
    }
    context().get<Sounds>().playSound("sound_wheel_fortune");
    _dialog->_isTurnRunning = true;
    pointerPlay(POINTER_TURN);
    // A turn still held is carried on instead of begun anew. Its progress is read before the tween
    // is cancelled, and its end angle and phase go along with it.
    if (const Ref<Tween> old = std::exchange(_turnTween, nullptr)) {
        const double end = _turnEnd;
        const bool wasFirstPhase = _isFirstPhase;
        const double progress = old->progress();
        old->cancel();
        continueTurn(end, wasFirstPhase, progress);
        return;
    }
    _isFirstPhase = true;
    // One full circle ends at the angle it started from, so this phase needs no knowledge of the
    // prize.
    _turnEnd = wheel->rotation() + 2 * PI;
    Tween& first = Clock::main().tween(wheel, turnSeconds(), "easeIn");
    first.animate("rotation", _turnEnd).setOnComplete(callback(this, &DailyBonusWheel::beginSlowing));
    _turnTween = &first;
    _pending.hold(first);
    if (_sparks) {
        _sparks->show();
    }
}

void DailyBonusWheel::beginSlowing() {
    DisplayObject* wheel = _wheelView;
    if (!wheel) {
        return;
    }
    // A fresh turn reads the prize index only now, after the first circle, so the dialog must have
    // set it by this time.
    const double target = angleOf(_dialog->_prizeIndex);
    // One full circle costs one turnSeconds(), so a way of 3 PI takes one and a half. The result
    // is kept for continueTurn.
    _slowingSeconds = std::abs(target - wheel->rotation()) / (2 * PI) * turnSeconds();
    // Two tweens on the wheel would both write its rotation.
    Clock::main().removeTweens(wheel);
    _isFirstPhase = false;
    _turnEnd = target;
    Tween& slowing = Clock::main().tween(wheel, _slowingSeconds, "easeOut");
    slowing.animate("rotation", target).setOnComplete(callback(this, &DailyBonusWheel::onTurnEnd));
    _turnTween = &slowing;
    _pending.hold(slowing);
    // The sparks go out shortly before the wheel stands still. A slowing shorter than that lead
    // hides them without delay instead of giving a negative time.
    delay(std::max(0.0, _slowingSeconds - SPARK_EARLY_HIDE), callback(this, &DailyBonusWheel::hideSpark));
}

void DailyBonusWheel::continueTurn(double endAngle, bool wasFirstPhase, double progress) {
    DisplayObject* wheel = _wheelView;
    Clock& clock = Clock::main();
    if (wasFirstPhase) {
        _isFirstPhase = true;
        // Only the time left is used: at a progress of 0.25 the rest takes 0.75 of turnSeconds().
        // The chain then goes on through beginSlowing as usual.
        Tween& first = clock.tween(wheel, turnSeconds() * (1 - progress), "easeIn");
        first.animate("rotation", endAngle).setOnComplete(callback(this, &DailyBonusWheel::beginSlowing));
        _turnTween = &first;
        _pending.hold(first);
        return;
    }
    // Uses the duration beginSlowing stored, so a turn can only be continued here after that has
    // run.
    Tween& slowing = clock.tween(wheel, _slowingSeconds, "easeOut");
    slowing.animate("rotation", endAngle).setOnComplete(callback(this, &DailyBonusWheel::onTurnEnd));
    _turnTween = &slowing;
    _pending.hold(slowing);
    delay(std::max(0.0, _slowingSeconds - SPARK_EARLY_HIDE), callback(this, &DailyBonusWheel::hideSpark));
}

void DailyBonusWheel::onTurnEnd() {
    stopTurn(false);
}

// Ends a turn either naturally or, with atOnce, on the spot. In the second case the win animations
// and showPrize are skipped and only the dialog's flags record the waiting prize.
void DailyBonusWheel::stopTurn(bool atOnce) {
    DailyBonusMobile& dialog = *_dialog;
    if (IBoneAnimation* personage = _wheelView ? _personage.get() : nullptr) {
        personage->setCurrentAnimationName(_idleAnimName);
        personage->playAnimation(_idleAnimName);
        if (!atOnce) {
            personage->setToSetupPose();
            personage->playOnce(_prizeAnimName);
        }
    }
    if (_wheelView) {
        Clock::main().removeTweens(_wheelView);
    }
    // A turn that is cut short, by a close or by another dialog, still ends with its prize waiting to be claimed.
    const bool wasTurning = dialog._state == DailyBonusMobile::STATE_RETARD;
    // Leaving STATE_RETARD makes this happen once per turn; a second call finds the turn over and
    // does not show the prize again.
    if (wasTurning) {
        dialog._isPrizeShown = true;
        dialog._isTurnRunning = false;
        dialog._state = DailyBonusMobile::STATE_STOPPED;
    }
    if (atOnce) {
        // Also drops a start that is still delayed, so the wheel cannot begin to turn after it was
        // stopped.
        _pending.cancel();
    } else if (wasTurning) {
        // The prize appears when the win animation has ended, or straight away if the pointer has
        // no animation.
        pointerPlay(POINTER_WIN, callback(this, [this] { showPrize(false); }));
    }
    _turnTween = nullptr;
}

// The prize

void DailyBonusWheel::showPrize(bool atOnce) {
    DailyBonusMobile& dialog = *_dialog;
    DisplayObject* slot = element(SLOT);
    // With an index of -1 the slot is not brought up, yet displayPrize still runs and leads on to
    // the buttons.
    if (dialog._prizeIndex != -1 && slot) {
        slot->setX(_slotPosition.x);
        slot->setY(_slotPosition.y);
        slot->setScaleX(_slotScale.x);
        slot->setScaleY(_slotScale.y);
        slot->setVisible(true);
        context().get<Sounds>().playSound("sound_wheel_got_prize");
    }
    displayPrize(atOnce);
    // From now on placeWheel puts a ready wheel on the last prize.
    dialog._isFirstSpin = false;
}

void DailyBonusWheel::displayPrize(bool atOnce) {
    const auto& prizes = DailyBonusMobile::prizeList();
    const int index = _dialog->_prizeIndex;
    // An index of -1 or past the end gives no booster, which leaves the slot without icon and
    // count.
    const bool isKnown = index >= 0 && static_cast<std::size_t>(index) < prizes.size();
    const Ref<BoosterMobile> booster = isKnown ? DailyBonusHelper::getBoosterByPrize(prizes[index]) : nullptr;
    // Filled before it is measured, because the icon affects the slot's size.
    fillSlot(booster);
    DisplayObject* slot = element(SLOT);
    if (!slot) {
        // Without a slot there is nothing to grow, but the wheel must still go and the buttons
        // must still be refreshed.
        hideWheel(atOnce);
        return;
    }
    // The slot is measured at its full scale and only then set to 0. Measured the other way round,
    // its target width and height would be 0 and it would never grow.
    slot->setScaleX(_slotScale.x);
    slot->setScaleY(_slotScale.y);
    _slotWidth = slot->width();
    _slotHeight = slot->height();
    slot->setScaleX(0);
    slot->setScaleY(0);
    slot->setAlpha(1);
    if (atOnce) {
        slot->setScaleX(_slotScale.x);
        slot->setScaleY(_slotScale.y);
        hideWheel(true);
        return;
    }
    Tween& grow = Clock::main().tween(slot, PRIZE_GROW_SECONDS);
    grow.animate("width", _slotWidth).animate("height", _slotHeight);
    grow.setOnComplete(callback(this, [this] { hideWheel(false); }));
    _pending.hold(grow);
}

void DailyBonusWheel::fillSlot(const BoosterMobile* booster) {
    DialogView* view = _dialog->view();
    if (!view) {
        return;
    }
    const bool jackpot = isJackpot(booster);
    view->setElementVisible(SLOT_REGULAR, !jackpot);
    view->setElementVisible(SLOT_JACKPOT, jackpot);
    const std::string shown = jackpot ? SLOT_JACKPOT : SLOT_REGULAR;
    const Ref<UIElement> holderElement = view->getElementByName(shown + ".iconPlaceholder");
    if (auto* holder = holderElement ? as<DisplayObjectContainer>(holderElement->display().get()) : nullptr) {
        // Its first child gives it the configured bounds that the icon is fitted to.
        holder->removeChildren(1, -1, true);
        if (booster) {
            DialogMobile::createImageOnHolderElement(booster->iconBig(), holderElement, 1);
        }
    }
    const auto* pack = as<GoldCoinsPackMobile>(booster);
    // Only a coin pack has an amount to show; the text is emptied for other prizes.
    view->setElementText(shown + ".iconText", pack ? pack->value() : "");
}

void DailyBonusWheel::hideWheel(bool atOnce) {
    const auto& prizes = DailyBonusMobile::prizeList();
    const int index = _dialog->_prizeIndex;
    const bool isKnown = index >= 0 && static_cast<std::size_t>(index) < prizes.size();
    const Ref<BoosterMobile> booster = isKnown ? DailyBonusHelper::getBoosterByPrize(prizes[index]) : nullptr;
    // A prize that names no booster has no title, yet it is claimed like any other.
    if (DialogView* view = _dialog->view()) {
        view->setElementText(DESCRIPTION, booster ? booster->title() : "");
        view->setElementVisible(DESCRIPTION, booster != nullptr);
    }
    // When the wheel is configured to stay, there is no shrinking to wait for: the display ends at
    // once and the mask is laid over the wheel.
    if (!_hideWheelOnGetPrize) {
        endDisplay();
        pointerPlay(POINTER_IDLE);
        if (DisplayObject* mask = _fadeMask = element(FADE_MASK)) {
            mask->setVisible(true);
        }
        return;
    }
    // endDisplay hangs on the wheel's shrinking alone; the middle element and the pointer run
    // alongside without a follow-up.
    shrink(_wheelView, _wheelScale, atOnce, callback(this, &DailyBonusWheel::endDisplay));
    shrink(_midElement, _midScale, atOnce);
    if (DisplayObject* pointer = _pointer) {
        _pointerScale = {pointer->scaleX(), pointer->scaleY()};
        // Remembered before the tween moves the pointer, as bringBack returns it to this place.
        _pointerBase = {pointer->x(), pointer->y()};
        Tween& fade = Clock::main().tween(pointer, atOnce ? 0 : PRIZE_GROW_SECONDS);
        fade.fadeTo(0);
        // The pointer either slides into the wheel's centre while it fades or vanishes at once.
        if (_movedWheelArrow && _wheelView) {
            fade.moveTo(_wheelView->x(), _wheelView->y());
        } else {
            pointer->setAlpha(0);
        }
        _pending.hold(fade);
    }
    pointerPlay(POINTER_IDLE);
    // shrink does not call its follow-up for a missing object, so endDisplay is called here
    // instead. Either way it runs once.
    if (!_wheelView) {
        endDisplay();
    }
}

void DailyBonusWheel::shrink(DisplayObject* object, Scales& remembered, bool atOnce, Callback<> then) {
    if (!object) {
        return;
    }
    // bringBack grows the object back to these scales, so they must be taken at full size. A
    // second call before then would remember 0.
    remembered = {object->scaleX(), object->scaleY()};
    if (atOnce) {
        object->setScaleX(0);
        object->setScaleY(0);
        if (then) {
            then();
        }
        return;
    }
    Tween& tween = Clock::main().tween(object, PRIZE_GROW_SECONDS);
    tween.scaleTo(0);
    if (then) {
        tween.setOnComplete(std::move(then));
    }
    _pending.hold(tween);
}

void DailyBonusWheel::endDisplay() {
    DailyBonusMobile& dialog = *_dialog;
    // Set before the refresh below, which picks the button looks by state.
    dialog._state = DailyBonusMobile::STATE_STOPPED;
    // Back to the first sector for the next turn, unless the wheel may start anywhere.
    if (!_wheelStartRandomSector && _wheelView) {
        _wheelView->setRotation(angleOf(0));
    }
    if (_hideWheelOnGetPrize && _pointer) {
        _pointer->setAlpha(0);
    }
    dialog.refreshButtonLooks();
    dialog.showButtonClose();
}

// After the claim

void DailyBonusWheel::bringBack() {
    hideFadeMask();
    // While the dialog still has a prize marked as shown, only the mask is removed. The caller has
    // to clear _isPrizeShown before the prize can fly and the wheel return.
    if (_dialog->_isPrizeShown || !_wheelView || !_pointer) {
        return;
    }
    hidePrizeDescription();
    flyPrize();
    if (!_hideWheelOnGetPrize) {
        return;
    }
    Clock& clock = Clock::main();
    for (auto [object, scales] : {std::pair{_wheelView.get(), _wheelScale}, std::pair{_midElement.get(), _midScale}}) {
        if (object) {
            _pending.hold(clock.tween(object, PRIZE_GROW_SECONDS))
                .animate("scaleX", scales.x)
                .animate("scaleY", scales.y);
        }
    }
    // In a dialog that is on its way out the pointer moves back but stays transparent.
    const bool isHiding = _dialog->isHiding();
    _pending.hold(clock.tween(_pointer, PRIZE_GROW_SECONDS))
        .moveTo(_pointerBase.x, _pointerBase.y)
        .fadeTo(isHiding ? 0 : 1);
}

void DailyBonusWheel::flyPrize() {
    DisplayObject* slot = element(SLOT);
    if (!slot || !slot->parent()) {
        // Without a slot the end is still reported, or the spin would not be closed and the prize
        // would stay marked as shown.
        onFlightEnd();
        return;
    }
    // Comes before the target is computed, because that is expressed in the coordinates of the
    // slot's parent, which this step may change.
    liftSlot(*slot);
    const Point inView = _dialog->view()->getTargetPoint(PRIZE_TARGET);
    // From the view's coordinates through global ones to those of the slot's parent.
    const Point target = slot->parent()->globalToLocal(_dialog->view()->localToGlobal(inView));
    Tween& flight = Clock::main().tween(slot, FLIGHT_SECONDS);
    flight.moveTo(target.x, target.y).scaleTo(FLIGHT_SCALE).fadeTo(0);
    flight.setOnComplete(callback(this, &DailyBonusWheel::onFlightEnd));
    _pending.hold(flight);
}

// Moves the slot from its container to the top of the view, so that it flies over the other
// elements. Its home and place there are noted for lowerSlot.
void DailyBonusWheel::liftSlot(DisplayObject& slot) {
    DialogView* view = _dialog->view();
    DisplayObjectContainer* home = slot.parent();
    for (const auto* count : {SLOT_REGULAR_COUNT, SLOT_JACKPOT_COUNT}) {
        view->setElementVisible(count, false);
    }
    if (home == view) {
        return;
    }
    _slotHome = home;
    // Has to be read before addChild takes the slot out of its home.
    _slotHomeIndex = home->getChildIndex(&slot);
    // The same spot in the view's coordinates, so the slot does not jump when its parent changes.
    const Point place = view->globalToLocal(home->localToGlobal({slot.x(), slot.y()}));
    view->addChild(&slot);
    slot.moveTo(place.x, place.y);
}

void DailyBonusWheel::lowerSlot() {
    DisplayObject* slot = element(SLOT);
    // Emptying _slotHome makes a second call do nothing, as both cancel and onFlightEnd come
    // through here.
    const Ref<DisplayObjectContainer> home = std::exchange(_slotHome, nullptr);
    if (!slot || !home) {
        return;
    }
    // The container may have lost children meanwhile: a noted index of 5 with 3 children left
    // becomes 3.
    home->addChildAt(slot, std::min(_slotHomeIndex, home->numChildren()));
    slot->moveTo(_slotPosition.x, _slotPosition.y);
    for (const auto* count : {SLOT_REGULAR_COUNT, SLOT_JACKPOT_COUNT}) {
        _dialog->view()->setElementVisible(count, true);
    }
}

void DailyBonusWheel::onFlightEnd() {
    lowerSlot();
    DailyBonusMobile& dialog = *_dialog;
    dialog._isPrizeShown = false;
    if (DisplayObject* slot = element(SLOT)) {
        dialog._state = DailyBonusMobile::STATE_READY;
        dialog.refreshButtonLooks();
        Clock::main().removeTweens(slot);
    }
    // endSpin stands first on purpose: it must run after each flight, and behind the || it would
    // be skipped whenever _isStartBalanceSpin is true.
    if (context().one<DailyBonusHelper>().endSpin() || dialog._isStartBalanceSpin) {
        dialog.closeDialog();
    }
}

void DailyBonusWheel::hidePrizeDescription() {
    if (DialogView* view = _dialog->view()) {
        view->setElementVisible(DESCRIPTION, false);
    }
}

// Pointer, personage, effects

void DailyBonusWheel::pointerPlay(const std::string& name, Callback<> then) {
    IBoneAnimation* pointer = _pointerAnimation;
    if (!pointer) {
        // Without an animation the follow-up runs at once, since stopTurn relies on it to show the
        // prize.
        if (then) {
            then();
        }
        return;
    }
    if (pointer->playing()) {
        pointer->gotoAndStop(name);
    }
    if (!then) {
        pointer->setCurrentAnimationName(name);
        pointer->setToSetupPose();
        pointer->playAnimation(name);
        return;
    }
    pointer->setToSetupPose();
    pointer->playOnce(name, std::move(then));
}

void DailyBonusWheel::playPersonageIdle() {
    const DailyBonusMobile* dialog = _dialog;
    // Looked up afresh from the current view. Until this has run there is no personage, and the
    // spin and prize animations are skipped.
    _personage = dialog && dialog->view() ? dialog->view()->getAnimationByName(PERSONAGE).get() : nullptr;
    if (IBoneAnimation* personage = _personage) {
        personage->setCurrentAnimationName(_idleAnimName);
        personage->playAnimation(_idleAnimName);
    }
}

void DailyBonusWheel::startSpinSequences() {
    const DailyBonusMobile* dialog = _dialog;
    if (!dialog || !dialog->view()) {
        return;
    }
    for (const std::string& name : _spinSequencesNames) {
        const Ref<FrameClip> clip = dialog->view()->getFrameClipByName(name);
        if (!clip) {
            continue;
        }
        // A clip inside a container is shown and hidden together with that container, otherwise by
        // itself.
        const Ref<DisplayObject> shown = clip->parent() ? static_cast<DisplayObject*>(clip->parent()) : clip.get();
        clip->stop();
        const Ref<UIElement> record = dialog->view()->getElementByName(name);
        const auto* properties = record ? as<FrameClipUIProperties>(record->properties().get()) : nullptr;
        const double start = properties ? properties->delay : 0;
        // Starts and ends are scheduled now: a delay of 0.5 and a length of 2 show the clip from
        // 0.5 to 2.5 seconds. The captured references keep it alive until then.
        delay(start, callback([clip, shown] {
                  Clock::main().add(clip);
                  clip->play();
                  shown->setVisible(true);
              }));
        delay(start + clip->totalTime(), callback([clip, shown] {
                  clip->stop();
                  shown->setVisible(false);
              }));
    }
}

void DailyBonusWheel::hideSpark() {
    if (_sparks) {
        _sparks->hide();
    }
}

void DailyBonusWheel::releaseSpark() {
    if (_sparks) {
        _sparks->hide();
        _sparks->dispose();
        _sparks = nullptr;
    }
}

// Only lets go of the references; nothing is disposed of here.
void DailyBonusWheel::releasePointer() {
    _pointer = nullptr;
    _pointerAnimation = nullptr;
}

void DailyBonusWheel::hideFadeMask() {
    _fadeMask = element(FADE_MASK);
    if (DisplayObject* mask = _fadeMask) {
        mask->setVisible(false);
    }
}

void DailyBonusWheel::setPointerVisible(bool visible) {
    if (_pointer) {
        _pointer->setVisible(visible);
    }
}

} // namespace skyrowan
