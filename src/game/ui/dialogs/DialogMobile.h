#pragma once

#include "engine/core/Scope.h"
#include "engine/display/input/TouchEvent.h"
#include "game/ui/dialogs/DialogParams.h"

#include <string>
#include <string_view>
#include <vector>

namespace skyrowan {

class DialogView;
class DisplayObject;
class DisplayObjectContainer;
class Image;
class Tween;
class UIElement;

/// The base of all dialogs: owns the view that is configured under the class's name, and moves it in and out.
///
/// A dialog fills its view in `prepare` and calls the base's when it is ready, and attaches its handlers in `activate`.
/// Both run again, on a new view, whenever it returns from under another dialog.
///
///     void QuitDialog::activate() {
///         closeOnTap("buttons.close");
///         onTap("buttons.quit", callback(this, &QuitDialog::quit));
///         DialogMobile::activate();
///     }
class DialogMobile : public Object {
public:
    using Handler = Callback<DialogMobile*>;

    static constexpr std::string_view DEFAULT_CONTAINER_NAME_PLACEHOLDER = "{containerName}";

    /// Delay and duration of the dialog's hide, or of the default one.
    static double getDialogHideDuration(const DialogMobile* dialog = nullptr);
    /// Whether the event has a touch in that phase on its current target. On a button it must lie within the padded
    /// area, and an ended one plays the click.
    static bool isTouchPhaseValid(const TouchEvent& event, TouchPhase phase = TouchPhase::Ended);
    static bool isTouchMoveOut(const TouchEvent& event);
    /// Adds a picture, fitted and centred; none when the texture is missing.
    static Ref<Image> createImageOnHolder(std::string_view textureName, DisplayObjectContainer* holder,
                                          double scale = 0.8);
    static Ref<Image> createImageOnHolderElement(std::string_view textureName, const UIElement* element,
                                                 double scale = 0.8);
    /// Makes the object as large as fits into the reference's size times the scale.
    static void fitObject(DisplayObject* object, const DisplayObject* reference, bool center = true, double scale = 1);
    /// Puts the values in place of the first "{0}", the first "{1}"…
    static std::string getParametredString(std::string_view text, const auto&... values) {
        return fillPlaceholders(text, {Value(values)...});
    }

    /// An additional name is appended to the class's, to give the view's.
    void construct(const std::string& customViewName = {}, bool isAdditionalName = false);

    /// For the manager. The parameters are a list.
    virtual void prepareToShow(Handler readyHandler, Handler hideHandler, const Value& params = {});
    virtual void show();
    virtual void hide();
    virtual void forceHide();
    virtual void activate();
    /// Also ends the taps of `onTap` and all that `_whileActive` holds.
    virtual void deactivate();
    /// Hides the dialog for good.
    virtual void closeDialog();
    virtual void updateViewPosition();

    bool isLandscapeOrientation() const { return _isLandscapeOrientation; }
    /// Adapts the view, or builds it anew from another entry.
    virtual void setIsLandscapeOrientation(bool landscape);

    /// The class's name without its package, by which configurations know the dialog.
    std::string name() const { return std::string(className().name()); }
    const Ref<DialogView>& view() const { return _view; }
    /// The view of a side panel; the modal mask lies beneath that too.
    virtual DisplayObject* sidePanelView() const { return nullptr; }
    const Value& params() const { return _params; }
    const std::string& customViewName() const { return _customViewName; }
    void setCustomViewName(std::string name) { _customViewName = std::move(name); }

    bool isShown() const { return _isShown; }
    bool isHiding() const { return _isHiding; }
    bool isReady() const { return _isActive && _isShown && !_isHiding && !_isShowing; }
    /// A dialog that waits for data is sorted last, and dropped when it reaches the head of the queue.
    virtual bool isHalted() const { return false; }
    bool isModal() const { return _isModal; }
    void setIsModal(bool modal) { _isModal = modal; }
    bool closeOnHide() const { return _closeOnHide; }
    void setCloseOnHide(bool close) { _closeOnHide = close; }

protected:
    virtual void initElementNames() {}
    virtual void prepare(const Value& params);
    virtual void setSounds();
    virtual void dialogReady();
    virtual void onShowComplete();
    virtual void onHideComplete();
    virtual void animateView();
    virtual void onBackButtonTriggered();

    /// Calls the handler at each completed tap until the dialog is deactivated. An element has one handler; a missing
    /// element is ignored.
    void onTap(DisplayObject* target, Callback<> handler);
    void onTap(std::string_view elementName, Callback<> handler);
    /// The element's taps call nothing any more.
    void offTap(std::string_view elementName);
    void closeOnTap(std::string_view elementName) { onTap(elementName, callback(this, &DialogMobile::closeDialog)); }
    /// A touch listener that closes the dialog at a completed tap.
    void onCloseTouch(TouchEvent& event);

    virtual std::string viewConfigName() const;
    virtual void initializeView();
    virtual void fitViewSize();
    virtual void scaleViewToStageSize(const Value& config = {});
    virtual bool isNeedReinit(const std::string& configName) const;
    virtual bool isSameLandscapeOrientation(bool landscape) const;
    static std::string replaceContainerName(std::string_view elementName, std::string_view containerName,
                                            std::string_view placeholder = DEFAULT_CONTAINER_NAME_PLACEHOLDER);

    virtual double viewXPosition() const;
    virtual double viewYPosition() const;
    virtual double viewClosedXPosition() const;
    virtual double viewClosedYPosition() const;

    const Handler& hideHandler() const { return _hideHandler; }
    DialogParams& showParams() const;
    DialogParams& hideParams() const;

    static inline std::string _soundClickButton = "sound_click_button";

    Ref<DialogView> _view;
    /// Listeners and work that end when the dialog is deactivated.
    Scope _whileActive;
    std::string _currentViewConfigName;
    std::string _soundOpenName;
    std::string _soundCloseName;
    /// Whether a completed hide disposes the view.
    bool _killView = true;
    bool _isInitialized = false;
    bool _isShown = false;
    bool _isShowing = false;
    bool _isHiding = false;
    bool _isModal = true;
    bool _isActive = false;
    bool _closeOnHide = false;
    bool _isLandscapeOrientation = false;

private:
    struct Tap {
        Weak<DisplayObject> target;
        Callback<> handler;
    };

    static std::string fillPlaceholders(std::string_view text, std::initializer_list<Value> values);

    void onTapTouch(TouchEvent& event);
    void buildView();
    void rebuildForOrientation();
    void adaptToOrientation();
    double xAtSide(std::string_view hAlign) const;
    double yAtSide(std::string_view vAlign) const;
    void moveIn();
    void moveOut();
    void beginMotion(const DialogParams& motion, Callback<> onComplete);
    Tween& tweenWith(const DialogParams& motion, const std::string& transition);
    void turn(const DialogParams& motion);

    Handler _readyHandler;
    Handler _hideHandler;
    Value _params;
    std::string _customViewName;
    mutable Ref<DialogParams> _showParams;
    mutable Ref<DialogParams> _hideParams;
    std::vector<Tap> _taps;
    /// The tweens or the timer of the show or hide that is running.
    Scope _motion;
    Weak<Tween> _tween;
    /// The hide handler is running, which still sees the dialog as shown.
    bool _isLeaving = false;
};

} // namespace skyrowan
