#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Geometry.h"
#include "engine/core/Object.h"

#include <optional>
#include <string>

namespace skyrowan {

class Button;
class DialogView;
class DisplayObject;
class TextField;
class TouchEvent;
class TutorialStepData;
class UIElement;

/// A step's hint: a personage beside a speech bubble with the step's text, and the next and skip buttons.
class TutorialHint : public Object {
public:
    static constexpr auto DEFAULT_VIEW_NAME = "TutorialHint";
    static constexpr auto GAME_PERSONAGE = "background.gamePersonage";
    static constexpr auto BOSS_PERSONAGE = "background.bossPersonage";
    static constexpr auto HELPER_PERSONAGE = "background.helperPersonage";
    static constexpr auto BUBBLE = "background.bubble";
    static constexpr auto DESCRIPTION = "interactiveLayer.tf_description";
    static constexpr auto SKIP_BUTTON = "interactiveLayer.buttonSkip";
    static constexpr auto NEXT_BUTTON = "interactiveLayer.buttonNext";
    static constexpr auto TEXT_PREFIX = "popup_tutorial_";

    /// The text key of the step's hint in the current realm.
    static std::string textKeyOf(const TutorialStepData& step);

    /// Built or reused and filled for the step, and shown; none, and no view kept, for a step without a hint.
    DisplayObject* getView(const TutorialStepData* step);
    DialogView* view() const { return _view; }
    bool visible() const;
    void setVisible(bool visible);
    void disposeView(double disposeDelay = 0);
    void setSkipButtonHandler(Callback<> handler) { _skipButtonHandler = std::move(handler); }
    void setNextButtonHandler(Callback<> handler) { _nextButtonHandler = std::move(handler); }
    /// The personage element that shows, for the tests.
    DisplayObject* personage() const;

private:
    void buildView(const std::string& configName);
    void choosePersonage(const TutorialStepData& step);
    void fill(const TutorialStepData& step);
    void flipPersonage(bool flipX);
    void place(const TutorialStepData& step);
    /// Moves the view off the objects that the step lights, keeping it above the band at `bottom`.
    void clearLitObjects(double bottom);
    void onSkipTouch(TouchEvent& event);
    void onNextTouch(TouchEvent& event);

    Ref<DialogView> _view;
    std::optional<std::string> _oldViewName;
    Callback<> _skipButtonHandler;
    Callback<> _nextButtonHandler;
    Ref<Button> _skipBtn;
    Ref<Button> _nextBtn;
    Ref<UIElement> _personage;
    Ref<DisplayObject> _bubble;
    Ref<TextField> _descriptionTF;
    /// Its place and size as built, which a long text may have changed.
    Rectangle _descriptionTFBounds;
    double _descriptionFontSize = 0;
    bool _isFlipX = false;
};

} // namespace skyrowan
