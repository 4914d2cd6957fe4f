#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Geometry.h"
#include "engine/core/Object.h"
#include "engine/time/ClockTask.h"

#include <optional>
#include <string>
#include <string_view>

namespace skyrowan {

class JPPiece;

class DialogMobile;
class DisplayObject;
class Event;
class TouchEvent;

/// The tutorial's one road to the rest of the game: it finds what a step points at, performs the few actions a
/// step may ask for, and turns game, dialog, orientation and touch events into calls of the tutorial's handlers.
class TutorialAdapter : public Object {
public:
    using DialogHandler = Callback<DialogMobile*, const std::string&>;

    void construct();

    /// Puts the tutorial's layer on top of the root's tutorial container.
    void placeTutorialSpriteAtCorrectLayer(DisplayObject* tutorial) const;

    DisplayObject* getDialogViewElement(std::string_view dialogClassName, std::string_view elementName) const;
    DisplayObject* getStatePanelElement(std::string_view panelName, std::string_view elementName) const;
    DisplayObject* getDisplayObjectByName(std::string_view displayObjectName);
    DisplayObject* getBoosterSlot(int boosterId, bool inGame) const;
    std::optional<Rectangle> getFieldCellBounds(int cellX, int cellY) const;
    std::optional<Point> getJigsawPieceTargetPosition() const;
    bool isDialogLeadsToGame(const DialogMobile* dialog) const;

    void showDialog(std::string_view dialogName, const Value& data = {});
    void setGamePersonageVisibile(bool visible);
    void resetJigsawPiece();
    void makeGingermanTakeStep() const;
    void emptyBasket(int cellX, int cellY) const;
    void shakeBasket(int cellX, int cellY) const;

    void addGlobalListeners(Callback<> onGameStart, Callback<> onStateStopped);
    void removeGlobalListeners();
    void addDialogsListeners(DialogHandler onShow, DialogHandler onHide = {}, DialogHandler onActivate = {},
                             DialogHandler onDeactivate = {});
    void removeDialogsListeners();
    void addOrientationUpdateHandler(Callback<> handler);
    void addBallsSwapEndListener(Callback<> handler);
    void removeBallsSwapEndListener();
    void addFieldStepCompleteListener(Callback<> handler);
    void removeFieldStepCompleteListener();
    void addBoosterSelectedListener(Callback<> handler);
    void removeBoosterSelectedListener();
    void addGotoGameListener(Callback<> handler);
    void removeGotoGameListener();
    void addDialogElementTouchListener(Callback<TouchEvent&> handler, DisplayObject* dialogElement);
    void removeDialogElementTouchListener();

private:
    /// A random piece of the jigsaw board, raised and selected, in place of the one picked before.
    DisplayObject* pickJigsawPiece();
    void onLevelStart();
    void onStartEvent(Event& event);
    void finishStartSequence();
    void onGameViewInitialized();
    void onLockerActivate();
    void onLockerDisable();
    void onStateStopped();
    void onDialogEvent(Event& event);
    void onOrientationChanged();
    void callOrientationHandler();
    void onBallsSwapEnd();
    void onFieldSwapSuccess();
    void onFieldStepComplete();
    void onBoosterSelected(Event& event);
    void onGotoGame();
    void onElementTouch(TouchEvent& event);
    void showPersonage();

    Callback<> _newGameReadyHandler;
    Callback<> _stateStoppedHandler;
    int _startLevelEventsCount = 0;
    ClockId _dialogsRecheck = 0;
    Callback<> _ballsSwapEndHandler;
    Callback<> _fieldStepCompleteHandler;
    DialogHandler _dialogShowHandler;
    DialogHandler _dialogHideHandler;
    DialogHandler _dialogActivateHandler;
    DialogHandler _dialogDeactivateHandler;
    Callback<> _boosterSelectedHandler;
    Callback<> _gotoGameHandler;
    Callback<TouchEvent&> _elementTouchHandler;
    Ref<DisplayObject> _dialogStepTargetElement;
    Callback<> _orientationChaneHandler;
    ClockId _orientationChangeDelayCall = -1;
    ClockId _showPersonageDelay = -1;
    /// The jigsaw piece last picked as a step's target.
    Ref<JPPiece> _jigsawPiece;
};

} // namespace skyrowan
