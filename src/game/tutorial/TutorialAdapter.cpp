/*
 * Links the tutorial to the running game in both directions. Lookups turn names, ids and cell
 * coordinates into display objects or bounds, a few actions act on the field, the personage and
 * the dialogs, and events from the bus, the dialog manager and a touched element become calls of
 * stored handlers. The swap, field step, booster, go-to-game and touch handlers fire once: the
 * callback is taken out of its field, the listeners are dropped, and the handler runs last, so it
 * may register again. At a level's start the handler waits for two start events, then for playing
 * effects, then for open dialogs.
 */
#include "game/tutorial/TutorialAdapter.h"

#include "engine/display/input/TouchEvent.h"
#include "engine/time/Clock.h"
#include "foundation/Log.h"
#include "game/field/blockers/BlockerBasketFullMobile.h"
#include "game/field/chips/BallGingermanMobile.h"
#include "game/field/match/FieldMobile.h"
#include "game/level/dialogs/IPlayGameDialog.h"
#include "game/level/dialogs/LevelStartMobile.h"
#include "game/level/hud/BoosterSlot.h"
#include "game/level/hud/BoostersPanel.h"
#include "game/level/personages/BossPersonage.h"
#include "game/level/personages/GamePersonageMobile.h"
#include "game/level/screen/GameStateView.h"
#include "game/player/helpers/GameHelperData.h"
#include "game/player/levels/WinProgress.h"
#include "game/puzzle/JPPiece.h"
#include "game/puzzle/JPPieceView.h"
#include "game/puzzle/JPPiecesGroup.h"
#include "game/puzzle/JigsawScreen.h"
#include "game/rules/boosters/BoosterMobile.h"
#include "game/rules/farm/FarmHooks.h"
#include "game/rules/goals/flow/AfterLevel.h"
#include "game/session/BoosterEvent.h"
#include "game/session/Context.h"
#include "game/session/GameEvents.h"
#include "game/shell/MobileRoot.h"
#include "game/shell/states/StateView.h"
#include "game/ui/dialogs/DialogManager.h"
#include "game/ui/dialogs/DialogMobile.h"
#include "game/ui/dialogs/DialogRegistry.h"
#include "game/ui/dialogs/Dialogs.h"
#include "game/ui/panels/StatePanels.h"
#include "game/ui/views/DialogView.h"
#include "game/ui/views/DialogViewSharingController.h"

namespace skyrowan {
namespace {

// Any two of the three START_EVENTS complete the count; onStartEvent counts each name once.
constexpr int START_EVENTS_NEEDED = 2;
// Seconds that must pass without another orientation change before the handler is called.
constexpr double ORIENTATION_DELAY = 0.05;
constexpr double SHOW_PERSONAGE_DELAY = 0.1;
/// How often the start of a level's steps looks again whether the dialogs over the level have gone.
constexpr double DIALOGS_RECHECK_SECONDS = 0.05;
constexpr auto BOOSTERS_PANEL = "BoostersPanel";
constexpr auto LEVEL_START_DIALOG = "LevelStartMobile";
constexpr auto HELPER_UPGRADE_DIALOG = "HelperUpgradeDialogMobile";
constexpr auto JIGSAW_PIECE = "JigsawPiece";
constexpr EventName START_EVENTS[] = {GameEvents::GAME_INITIALIZED, GameEvents::NEW_TURN_READY,
                                      GameEvents::JIGSAW_LEVEL_READY};

EventDispatcher& bus() {
    return context().bus();
}

// Null while the root does not exist, so callers test the result before using it.
StateView* currentView() {
    return MobileRoot::hasInstance() ? MobileRoot::instance().getCurrentStateView() : nullptr;
}

// Of several paths joined by commas only the first is used: "a.b,c" gives "a.b". A name without a
// comma comes back whole, because find then returns npos and substr takes everything.
std::string firstPath(std::string_view elements) {
    return std::string(elements.substr(0, elements.find(',')));
}

// The main personage is preferred and the boss is the fallback. The result is null outside the
// game state or when the current view is not a GameStateView.
BaseGamePersonage* levelPersonage() {
    auto* view = dynamic_cast<GameStateView*>(currentView());
    if (!MobileRoot::isInGameState() || !view) {
        return nullptr;
    }
    if (BaseGamePersonage* personage = view->getMainPersonage()) {
        return personage;
    }
    return view->getBossPersonage();
}

} // namespace

void TutorialAdapter::construct() {
    Object::construct();
    // Listens before any handler exists; onOrientationChanged ignores the event until
    // addOrientationUpdateHandler has supplied one.
    bus().addEventListener(GameEvents::ORIENTATION_CHANGED, callback(this, &TutorialAdapter::onOrientationChanged));
}

// A null layer is ignored silently, while a missing container is logged and leaves the layer where
// it was.
void TutorialAdapter::placeTutorialSpriteAtCorrectLayer(DisplayObject* tutorial) const {
    if (!tutorial) {
        return;
    }
    Sprite* container = MobileRoot::hasInstance() ? MobileRoot::instance().tutorialContainer() : nullptr;
    if (!container) {
        Log::log("[ERROR] TutorialMobile | showOnTop | Tutorial container undefined.", "error");
        return;
    }
    container->addChild(tutorial);
}

// Both names are required here, unlike in getStatePanelElement, where an empty element name asks
// for the whole panel. A dialog that is open but not yet ready gives null, so a caller may have to
// ask again later.
DisplayObject* TutorialAdapter::getDialogViewElement(std::string_view dialogClassName,
                                                     std::string_view elementName) const {
    if (dialogClassName.empty() || elementName.empty()) {
        return nullptr;
    }
    DialogMobile* dialog = context().get<Dialogs>().getDialogByName(dialogClassName);
    if (!dialog || !dialog->view() || !dialog->isReady()) {
        return nullptr;
    }
    return dialog->view()->getDisplayByName(firstPath(elementName));
}

// Looks among the panels of the current state first and asks the sharing controller only when that
// finds nothing. With an empty element name the result is the panel's view itself.
DisplayObject* TutorialAdapter::getStatePanelElement(std::string_view panelName, std::string_view elementName) const {
    if (panelName.empty()) {
        return nullptr;
    }
    StateView* state = currentView();
    DialogView* view = state && state->panels() ? state->panels()->getPanelView(panelName) : nullptr;
    // Holds the controller's view by reference while the raw pointer is used for the lookup below.
    Ref<DialogView> shared;
    if (!view) {
        shared = context().one<DialogViewSharingController>().getDialogView(panelName);
        view = shared;
    }
    if (!view || elementName.empty()) {
        return view;
    }
    return view->getDisplayByName(firstPath(elementName));
}

// Not a pure lookup: the jigsaw name picks a piece at random on each call, which changes the
// selection and the remembered piece. Other names go to the sharing controller unchanged, without
// being cut at a comma.
DisplayObject* TutorialAdapter::getDisplayObjectByName(std::string_view displayObjectName) {
    if (displayObjectName.empty()) {
        return nullptr;
    }
    if (displayObjectName == JIGSAW_PIECE) {
        return pickJigsawPiece();
    }
    return context().one<DialogViewSharingController>().getDisplayObjectByName(displayObjectName);
}

// The same booster is shown in two places: in the boosters panel during play, and in the level
// start dialog before it. The flag chooses which one is searched, with no fallback to the other. A
// negative id means no booster and gives null.
DisplayObject* TutorialAdapter::getBoosterSlot(int boosterId, bool inGame) const {
    if (boosterId < 0) {
        return nullptr;
    }
    if (inGame) {
        StateView* state = currentView();
        auto* panel = state && state->panels()
                          ? dynamic_cast<BoostersPanel*>(state->panels()->getPanelController(BOOSTERS_PANEL))
                          : nullptr;
        const BoosterSlot* slot = panel ? panel->getSlotByBoosterId(boosterId) : nullptr;
        return slot ? slot->view() : nullptr;
    }
    auto* dialog = context().get<Dialogs>().getDialogByClass<LevelStartMobile>();
    return dialog ? dialog->getHolderByBoosterId(boosterId) : nullptr;
}

// Empty when no field exists, which TutorialArrows::pointOf passes on as having no point to aim
// at.
std::optional<Rectangle> TutorialAdapter::getFieldCellBounds(int cellX, int cellY) const {
    const Ref<FieldMobile> field = context().level().field;
    return field ? field->getCellBounds(cellX, cellY) : std::nullopt;
}

// Nothing changes unless a piece with a view is found, so a failed pick leaves the earlier piece
// selected and remembered.
DisplayObject* TutorialAdapter::pickJigsawPiece() {
    const auto* screen = dynamic_cast<const JigsawScreen*>(currentView());
    JPPiece* piece = screen ? screen->getRandomPiece() : nullptr;
    if (!piece || !piece->view()) {
        return nullptr;
    }
    // Must come before the new selection: the random piece may be the one already held, and a
    // later reset would deselect it again.
    resetJigsawPiece();
    piece->toTop();
    piece->view()->setSelected(true);
    _jigsawPiece = piece;
    return piece->view();
}

// Depends on an earlier pick through getDisplayObjectByName; empty before that, after
// resetJigsawPiece, or once the piece has lost its view.
std::optional<Point> TutorialAdapter::getJigsawPieceTargetPosition() const {
    if (!_jigsawPiece || !_jigsawPiece->view()) {
        return std::nullopt;
    }
    return _jigsawPiece->deltaToTargetBoardPosition();
}

// A null dialog, or one that does not implement IPlayGameDialog, gives false, since dynamic_cast
// yields null for both.
bool TutorialAdapter::isDialogLeadsToGame(const DialogMobile* dialog) const {
    const auto* playDialog = dynamic_cast<const IPlayGameDialog*>(dialog);
    return playDialog && playDialog->isPlayButtonPressed();
}

void TutorialAdapter::showDialog(std::string_view dialogName, const Value& data) {
    if (dialogName.empty()) {
        return;
    }
    // A step names its dialog by the class alone, which the registry finds with or without its package.
    const Ref<DialogMobile> dialog = DialogRegistry::create(dialogName);
    if (!dialog) {
        return;
    }
    // The created dialog's own name is compared, not the argument, so the two special cases match
    // however the step spelled the class.
    const std::string name = dialog->name();
    // For this dialog and the next, the created object serves only to learn the name; the popup
    // itself is opened by the game's own code, and the object is released on return.
    if (name == HELPER_UPGRADE_DIALOG) {
        context().get<FarmHooks>().showZoneUpgradePopup(data.toObject<GameHelperData>());
        return;
    }
    if (name == LEVEL_START_DIALOG) {
        context().get<AfterLevel>().showLevelStartDialog();
        return;
    }
    // The dialog receives its data as a list of arguments: absent data becomes an empty list, and
    // a present value becomes a list of one, even when that value is itself a list.
    context().get<Dialogs>().addDialogWith(dialog, Dialogs::CONFIGURED_PRIORITY,
                                           data.isAbsent() ? Value::list() : Value::list({data}));
}

// Showing is delayed by SHOW_PERSONAGE_DELAY, while hiding acts at once. Without a personage
// neither happens, and a pending show is left to showPersonage, which looks for the personage
// again.
void TutorialAdapter::setGamePersonageVisibile(bool visible) {
    BaseGamePersonage* personage = levelPersonage();
    if (!personage) {
        return;
    }
    if (visible) {
        _showPersonageDelay =
            Clock::main().delayCall(callback(this, &TutorialAdapter::showPersonage), SHOW_PERSONAGE_DELAY).id();
        return;
    }
    // Cancels a show still waiting, which would otherwise bring the personage back a moment after
    // it was hidden.
    Clock::main().removeById(std::exchange(_showPersonageDelay, -1));
    personage->setVisible(true);
    personage->setVisible(false);
}

void TutorialAdapter::showPersonage() {
    _showPersonageDelay = -1;
    // Looked up anew, because the level or its view may have changed since the delay began.
    BaseGamePersonage* personage = levelPersonage();
    Sprite* layer = MobileRoot::hasInstance() ? MobileRoot::instance().tutorialContainer() : nullptr;
    if (!personage) {
        return;
    }
    // The personage ends up visible either way; while the tutorial container is showing, it is
    // switched off first so that the call below is a change from hidden to visible.
    if (layer && layer->visible()) {
        personage->setVisible(false);
    }
    personage->setVisible(true);
}

void TutorialAdapter::resetJigsawPiece() {
    // The field is emptied in the same step that takes the piece out, so a second call does
    // nothing. A piece whose view is gone is simply forgotten.
    if (const Ref<JPPiece> piece = std::exchange(_jigsawPiece, nullptr); piece && piece->view()) {
        piece->view()->setSelected(false);
    }
}

void TutorialAdapter::makeGingermanTakeStep() const {
    if (context().level().field) {
        BallGingermanMobile::tryTakeStep(true);
    }
}

// Acts only if the cell holds a BlockerBasketAlmostFullMobile; with no field, an empty cell or
// another blocker, nothing happens. shakeBasket has the same conditions.
void TutorialAdapter::emptyBasket(int cellX, int cellY) const {
    const Ref<FieldMobile> field = context().level().field;
    const Ref<BlockerMobile> blocker = field ? field->blockers[{cellX, cellY}] : nullptr;
    if (auto* basket = as<BlockerBasketAlmostFullMobile>(blocker.get())) {
        basket->replaceBallAfterBlow(false);
    }
}

void TutorialAdapter::shakeBasket(int cellX, int cellY) const {
    const Ref<FieldMobile> field = context().level().field;
    const Ref<BlockerMobile> blocker = field ? field->blockers[{cellX, cellY}] : nullptr;
    if (auto* basket = as<BlockerBasketAlmostFullMobile>(blocker.get())) {
        basket->shake();
    }
}

// An empty start handler means level starts are not followed at all, but the loading locker and
// the state stop are still listened to. The fields are filled before the listeners are added, so
// an event finds its handler in place.
void TutorialAdapter::addGlobalListeners(Callback<> onGameStart, Callback<> onStateStopped) {
    _newGameReadyHandler = std::move(onGameStart);
    if (_newGameReadyHandler) {
        bus().addEventListener(GameEvents::LEVEL_START, callback(this, &TutorialAdapter::onLevelStart));
    }
    bus().addEventListener(GameEvents::LOADING_LOCKER_ACTIVATE, callback(this, &TutorialAdapter::onLockerActivate));
    bus().addEventListener(GameEvents::LOADING_LOCKER_DISABLE, callback(this, &TutorialAdapter::onLockerDisable));
    _stateStoppedHandler = std::move(onStateStopped);
    if (MobileRoot::hasInstance()) {
        MobileRoot::instance().setStateStoppedHandler(callback(this, &TutorialAdapter::onStateStopped));
    }
}

void TutorialAdapter::removeGlobalListeners() {
    // A recheck waiting on the dialogs is cancelled too, so finishStartSequence is not run by the
    // clock after this call.
    Clock::main().removeById(std::exchange(_dialogsRecheck, 0));
    _newGameReadyHandler = nullptr;
    _stateStoppedHandler = nullptr;
    bus().removeEventListener(GameEvents::LEVEL_START, callback(this, &TutorialAdapter::onLevelStart));
    bus().removeEventListener(GameEvents::LOADING_LOCKER_ACTIVATE, callback(this, &TutorialAdapter::onLockerActivate));
    bus().removeEventListener(GameEvents::LOADING_LOCKER_DISABLE, callback(this, &TutorialAdapter::onLockerDisable));
    if (MobileRoot::hasInstance()) {
        MobileRoot::instance().setStateStoppedHandler(nullptr);
    }
}

void TutorialAdapter::onLevelStart() {
    // Set afresh at each level start, so a count left unfinished by an earlier level does not
    // carry over.
    _startLevelEventsCount = START_EVENTS_NEEDED;
    for (const EventName name : START_EVENTS) {
        bus().addEventListener(name, callback(this, &TutorialAdapter::onStartEvent));
    }
}

void TutorialAdapter::onStartEvent(Event& event) {
    // Dropping the listener for this name keeps a repeated event from counting twice. With two
    // needed, GAME_INITIALIZED takes the count to 1, a second GAME_INITIALIZED is not heard, and
    // NEW_TURN_READY takes it to 0.
    bus().removeEventListener(event.name(), callback(this, &TutorialAdapter::onStartEvent));
    if (--_startLevelEventsCount > 0) {
        return;
    }
    // The third event is no longer wanted; if it were still heard, the count would go below zero
    // and the sequence would finish a second time.
    for (const EventName name : START_EVENTS) {
        bus().removeEventListener(name, callback(this, &TutorialAdapter::onStartEvent));
    }
    // While the view's effects play, the sequence goes on only when GAME_VIEW_INITIALIZED arrives;
    // otherwise it goes on at once.
    const StateView* view = currentView();
    if (view && view->effectsPlaying()) {
        bus().addEventListener(GameEvents::GAME_VIEW_INITIALIZED,
                               callback(this, &TutorialAdapter::onGameViewInitialized));
    } else {
        finishStartSequence();
    }
}

void TutorialAdapter::onGameViewInitialized() {
    bus().removeEventListener(GameEvents::GAME_VIEW_INITIALIZED,
                              callback(this, &TutorialAdapter::onGameViewInitialized));
    finishStartSequence();
}

// Reached from the start events, from the view's event and from its own delayed call. It clears
// any waiting recheck first, so at most one is pending, and repeats itself every
// DIALOGS_RECHECK_SECONDS until no dialog is current.
void TutorialAdapter::finishStartSequence() {
    Clock::main().removeById(std::exchange(_dialogsRecheck, 0));
    // The goals' banner begins to slide away as play begins, and a new helper's popup may have opened by then; a
    // step over the level waits until both are gone, since it would stand over them and take the popup's touches.
    if (context().get<Dialogs>().currentDialog()) {
        _dialogsRecheck = Clock::main()
                              .delayCall(callback(this, &TutorialAdapter::finishStartSequence), DIALOGS_RECHECK_SECONDS)
                              .id();
        return;
    }
    if (_newGameReadyHandler) {
        _newGameReadyHandler();
    }
}

// The whole tutorial container is hidden while the loading locker is up, and onLockerDisable shows
// it again; the steps inside keep their own visibility.
void TutorialAdapter::onLockerActivate() {
    if (Sprite* layer = MobileRoot::hasInstance() ? MobileRoot::instance().tutorialContainer() : nullptr) {
        layer->setVisible(false);
    }
}

void TutorialAdapter::onLockerDisable() {
    if (Sprite* layer = MobileRoot::hasInstance() ? MobileRoot::instance().tutorialContainer() : nullptr) {
        layer->setVisible(true);
    }
}

void TutorialAdapter::onStateStopped() {
    // The copy keeps the callback alive while it runs, even if the handler calls
    // removeGlobalListeners and so clears the field.
    if (const Callback<> handler = _stateStoppedHandler) {
        handler();
    }
}

// One listener serves all four dialog events, and onDialogEvent picks the handler by the event's
// name. Only events whose handler was given are subscribed, so the handlers left at their defaults
// cost nothing.
void TutorialAdapter::addDialogsListeners(DialogHandler onShow, DialogHandler onHide, DialogHandler onActivate,
                                          DialogHandler onDeactivate) {
    _dialogShowHandler = std::move(onShow);
    _dialogHideHandler = std::move(onHide);
    _dialogActivateHandler = std::move(onActivate);
    _dialogDeactivateHandler = std::move(onDeactivate);
    const auto listener = callback(this, &TutorialAdapter::onDialogEvent);
    DialogManager& manager = context().one<DialogManager>();
    // The pairs point at the fields, not at the parameters, which were moved from above and can no
    // longer be tested.
    for (const auto& [name, handler] : {std::pair(DialogManager::DIALOG_SHOW, &_dialogShowHandler),
                                        {DialogManager::DIALOG_HIDE, &_dialogHideHandler},
                                        {DialogManager::DIALOG_ACTIVATE, &_dialogActivateHandler},
                                        {DialogManager::DIALOG_DEACTIVATE, &_dialogDeactivateHandler}}) {
        if (*handler) {
            manager.addEventListener(name, listener);
        }
    }
}

void TutorialAdapter::removeDialogsListeners() {
    _dialogShowHandler = _dialogHideHandler = _dialogActivateHandler = _dialogDeactivateHandler = nullptr;
    // The orientation handler goes together with the dialog handlers. A delayed orientation call
    // that is still pending then finds no handler and does nothing.
    _orientationChaneHandler = nullptr;
    const auto listener = callback(this, &TutorialAdapter::onDialogEvent);
    for (const EventName name : {DialogManager::DIALOG_SHOW, DialogManager::DIALOG_HIDE, DialogManager::DIALOG_ACTIVATE,
                                 DialogManager::DIALOG_DEACTIVATE}) {
        context().one<DialogManager>().removeEventListener(name, listener);
    }
}

void TutorialAdapter::onDialogEvent(Event& event) {
    auto* dialog = event.data().toObject<DialogMobile>();
    if (!dialog) {
        return;
    }
    // Keeps the dialog alive until the handler returns, since a handler may close it. The name is
    // copied for the same reason.
    const Ref<DialogMobile> held = dialog;
    const std::string name = dialog->name();
    // The last choice needs no test, because this listener is subscribed to these four names only.
    const DialogHandler* handler = event.name() == DialogManager::DIALOG_SHOW       ? &_dialogShowHandler
                                   : event.name() == DialogManager::DIALOG_HIDE     ? &_dialogHideHandler
                                   : event.name() == DialogManager::DIALOG_ACTIVATE ? &_dialogActivateHandler
                                                                                    : &_dialogDeactivateHandler;
    // Called through a copy, so a handler may replace or remove the dialog handlers while it runs.
    if (const DialogHandler call = *handler) {
        call(dialog, name);
    }
}

void TutorialAdapter::addOrientationUpdateHandler(Callback<> handler) {
    _orientationChaneHandler = std::move(handler);
}

// Changes that come close together end in one call, because each one cancels the waiting call and
// starts the delay again. Changes at 0, 0.02 and 0.04 seconds lead to a single call at about 0.09.
void TutorialAdapter::onOrientationChanged() {
    if (!_orientationChaneHandler) {
        return;
    }
    Clock::main().removeById(_orientationChangeDelayCall);
    _orientationChangeDelayCall =
        Clock::main().delayCall(callback(this, &TutorialAdapter::callOrientationHandler), ORIENTATION_DELAY).id();
}

void TutorialAdapter::callOrientationHandler() {
    // The delayed call has run, so its id is dropped before the handler can cause another change.
    _orientationChangeDelayCall = -1;
    if (const Callback<> handler = _orientationChaneHandler) {
        handler();
    }
}

void TutorialAdapter::addBallsSwapEndListener(Callback<> handler) {
    // Clears the former handler and its listener first, so there is one at most; passing an empty
    // handler just stops listening.
    removeBallsSwapEndListener();
    _ballsSwapEndHandler = std::move(handler);
    if (_ballsSwapEndHandler) {
        bus().addEventListener(GameEvents::SWAP_BALL_SUCCESS, callback(this, &TutorialAdapter::onBallsSwapEnd));
    }
}

void TutorialAdapter::removeBallsSwapEndListener() {
    _ballsSwapEndHandler = nullptr;
    bus().removeEventListener(GameEvents::SWAP_BALL_SUCCESS, callback(this, &TutorialAdapter::onBallsSwapEnd));
}

void TutorialAdapter::onBallsSwapEnd() {
    // The handler must be taken out before the removal, which clears the field, and called after
    // it; a listener the handler adds for the next step would otherwise be removed at once.
    const Callback<> handler = std::exchange(_ballsSwapEndHandler, nullptr);
    removeBallsSwapEndListener();
    if (handler) {
        handler();
    }
}

// A step on the field can end in three ways: a TUTORIAL_STEP_COMPLETE event, a booster used by
// hand, or a successful swap once the balls have settled. The first to finish calls the handler
// and ends the wait for the others.
void TutorialAdapter::addFieldStepCompleteListener(Callback<> handler) {
    _fieldStepCompleteHandler = std::move(handler);
    if (!_fieldStepCompleteHandler) {
        return;
    }
    bus().addEventListener(GameEvents::TUTORIAL_STEP_COMPLETE, callback(this, &TutorialAdapter::onFieldStepComplete));
    bus().addEventListener(BoosterEvent::BOOSTER_USED_MANUAL, callback(this, &TutorialAdapter::onFieldStepComplete));
    bus().addEventListener(GameEvents::SWAP_BALL_SUCCESS, callback(this, &TutorialAdapter::onFieldSwapSuccess));
}

void TutorialAdapter::removeFieldStepCompleteListener() {
    _fieldStepCompleteHandler = nullptr;
    bus().removeEventListener(GameEvents::TUTORIAL_STEP_COMPLETE,
                              callback(this, &TutorialAdapter::onFieldStepComplete));
    bus().removeEventListener(BoosterEvent::BOOSTER_USED_MANUAL, callback(this, &TutorialAdapter::onFieldStepComplete));
    bus().removeEventListener(GameEvents::SWAP_BALL_SUCCESS, callback(this, &TutorialAdapter::onFieldSwapSuccess));
    // Subscribed only after a swap, but removed here in every case, so a removal between the swap
    // and the end of the fall leaves nothing behind.
    bus().removeEventListener(GameEvents::ALL_BALLS_FELLDOWN, callback(this, &TutorialAdapter::onFieldStepComplete));
}

// A swap alone does not finish the step; it starts the wait for ALL_BALLS_FELLDOWN. Listening for
// that event only from here keeps an earlier fall from ending the step.
void TutorialAdapter::onFieldSwapSuccess() {
    bus().removeEventListener(GameEvents::SWAP_BALL_SUCCESS, callback(this, &TutorialAdapter::onFieldSwapSuccess));
    bus().addEventListener(GameEvents::ALL_BALLS_FELLDOWN, callback(this, &TutorialAdapter::onFieldStepComplete));
}

void TutorialAdapter::onFieldStepComplete() {
    const Callback<> handler = std::exchange(_fieldStepCompleteHandler, nullptr);
    removeFieldStepCompleteListener();
    if (handler) {
        handler();
    }
}

void TutorialAdapter::addBoosterSelectedListener(Callback<> handler) {
    removeBoosterSelectedListener();
    _boosterSelectedHandler = std::move(handler);
    if (_boosterSelectedHandler) {
        Log::info("TutorialAdapter | addBoosterSelectedListener");
        bus().addEventListener(BoosterEvent::BOOSTER_SELECTED, callback(this, &TutorialAdapter::onBoosterSelected));
    }
}

void TutorialAdapter::removeBoosterSelectedListener() {
    Log::info("TutorialAdapter | removeBoosterSelectedListener");
    _boosterSelectedHandler = nullptr;
    bus().removeEventListener(BoosterEvent::BOOSTER_SELECTED, callback(this, &TutorialAdapter::onBoosterSelected));
}

// Any selected booster satisfies the listener. The booster in the event is read only for the log,
// where -1 stands for an event without one.
void TutorialAdapter::onBoosterSelected(Event& event) {
    const auto* booster = event.data().toObject<BoosterMobile>();
    Log::info(fmt::format("TutorialAdapter | onBoosterSelected | booster: {}", booster ? booster->id() : -1));
    const Callback<> handler = std::exchange(_boosterSelectedHandler, nullptr);
    removeBoosterSelectedListener();
    if (handler) {
        handler();
    }
}

void TutorialAdapter::addGotoGameListener(Callback<> handler) {
    removeGotoGameListener();
    _gotoGameHandler = std::move(handler);
    if (_gotoGameHandler) {
        bus().addEventListener(GameEvents::GO_TO_GAME, callback(this, &TutorialAdapter::onGotoGame));
    }
}

void TutorialAdapter::removeGotoGameListener() {
    _gotoGameHandler = nullptr;
    bus().removeEventListener(GameEvents::GO_TO_GAME, callback(this, &TutorialAdapter::onGotoGame));
}

// Follows the same order as onBallsSwapEnd: take the handler, stop listening, then call.
void TutorialAdapter::onGotoGame() {
    const Callback<> handler = std::exchange(_gotoGameHandler, nullptr);
    removeGotoGameListener();
    if (handler) {
        handler();
    }
}

// Only one element is watched at a time. The former one is released even when the new handler or
// element is missing, so such a call amounts to a removal.
void TutorialAdapter::addDialogElementTouchListener(Callback<TouchEvent&> handler, DisplayObject* dialogElement) {
    removeDialogElementTouchListener();
    if (!handler || !dialogElement) {
        return;
    }
    _elementTouchHandler = std::move(handler);
    // The element is held by reference so that the listener can still be taken off it if its
    // dialog drops it meanwhile.
    _dialogStepTargetElement = dialogElement;
    dialogElement->addEventListener(TouchEvent::TOUCH, callback(this, &TutorialAdapter::onElementTouch));
}

void TutorialAdapter::removeDialogElementTouchListener() {
    if (const Ref<DisplayObject> element = std::exchange(_dialogStepTargetElement, nullptr)) {
        element->removeEventListener(TouchEvent::TOUCH, callback(this, &TutorialAdapter::onElementTouch));
    }
    _elementTouchHandler = nullptr;
}

void TutorialAdapter::onElementTouch(TouchEvent& event) {
    // Touches that have not ended leave the listener in place; only a completed touch uses it up.
    if (!DialogMobile::isTouchPhaseValid(event, TouchPhase::Ended)) {
        return;
    }
    const Callback<TouchEvent&> handler = std::exchange(_elementTouchHandler, nullptr);
    removeDialogElementTouchListener();
    if (handler) {
        handler(event);
    }
}

} // namespace skyrowan
