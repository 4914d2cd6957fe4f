/*
 * Builds, fills and places the view that explains a step, and reuses it for later steps while its
 * config name stays the same. getView runs the stages in order: the view, the personage, the text
 * and buttons, the mirroring, and last the place, which measures what the earlier stages have
 * changed. The parts found when the view is built are dropped with it in disposeView. A press on a
 * button ends in the handler that was set for it, if there is one.
 */
#include "game/tutorial/TutorialHint.h"

#include "engine/display/Button.h"
#include "engine/display/input/TouchEvent.h"
#include "engine/display/text/TextField.h"
#include "engine/time/Clock.h"
#include "foundation/config/Config.h"
#include "game/records/levels/LevelInfo.h"
#include "game/records/levels/TaskFlags.h"
#include "game/session/Context.h"
#include "game/shell/DisplayManager.h"
#include "game/shell/MobileRoot.h"
#include "game/shell/Realms.h"
#include "game/shell/texts/Language.h"
#include "game/tutorial/TutorialMobile.h"
#include "game/tutorial/TutorialStepData.h"
#include "game/ui/dialogs/DialogMobile.h"
#include "game/ui/views/DialogView.h"
#include "game/ui/views/PersonageUpdater.h"
#include "game/ui/views/UIElement.h"
#include "game/ui/widgets/Spotlight.h"

#include <algorithm>
#include <cmath>

namespace skyrowan {
namespace {

/// The height of the screen's bottom band, in shares of its shorter side.
constexpr double BOTTOM_BAND = 0.16;

constexpr auto HELPER_ANIMATIONS = "GameHelperPersonage";
constexpr auto BOSS_ANIMATIONS = "BossPersonage";

// Asks for a current level as well as the game state, so a caller may use the level once this has
// returned true.
bool isLevelRunning() {
    return context().flags().currentLevel && MobileRoot::isInGameState();
}

// Accepts a null element or one without a display and does nothing, because a view need not have
// all three personages.
void show(const Ref<UIElement>& element, bool visible) {
    if (element && element->display()) {
        element->display()->setVisible(visible);
    }
}

} // namespace

// Step 12 gives popup_tutorial_12 in the regular realm. In a realm whose string is ice it gives
// popup_tutorial_ice_12, unless the step's realm is REALM_ANY. A textLocaleId replaces the number
// and keeps the rest.
std::string TutorialHint::textKeyOf(const TutorialStepData& step) {
    std::string key = TEXT_PREFIX;
    if (step.realm != TutorialStepData::REALM_ANY && context().flags().realm != Realms::REGULAR) {
        key += context().flags().realm + "_";
    }
    return key + (step.hint && step.hint->textLocaleId ? *step.hint->textLocaleId : std::to_string(step.id));
}

// The result is a plain pointer, and _view keeps the ownership: the view is let go when a step has
// no hint or needs another config.
DisplayObject* TutorialHint::getView(const TutorialStepData* step) {
    if (!step || !step->hint) {
        disposeView();
        return nullptr;
    }
    const std::string configName = DialogView::getCorrectConfigName(step->hint->viewName.value_or(DEFAULT_VIEW_NAME),
                                                                    DisplayManager::isLandscapeOrientation());
    // The config name depends on the orientation too, so a turn of the screen can give a different
    // name and force a rebuild.
    if (_view && _oldViewName != configName) {
        disposeView();
    }
    if (!_view) {
        buildView(configName);
    }
    choosePersonage(*step);
    fill(*step);
    return _view;
}

void TutorialHint::buildView(const std::string& configName) {
    _view = make<DialogView>(Config::getPopupsConfig(configName));
    _oldViewName = configName;
    _skipBtn = _view->getButtonByName(SKIP_BUTTON);
    _nextBtn = _view->getButtonByName(NEXT_BUTTON);
    _bubble = _view->getDisplayByName(BUBBLE);
    _descriptionTF = _view->getTextFieldByName(DESCRIPTION);
    if (_descriptionTF) {
        // The size and bounds are taken before any text is set, since fill goes back to them for
        // each step.
        _descriptionFontSize = _descriptionTF->format().size();
        _descriptionTFBounds = {_descriptionTF->x(), _descriptionTF->y(), _descriptionTF->width(),
                                _descriptionTF->height()};
    }
}

// The boss comes before the helper, and the main personage shows only when neither is taken. Each
// of the two needs its element in the view: a hint that asks for a boss where there is none falls
// through to the helper or the main one.
void TutorialHint::choosePersonage(const TutorialStepData& step) {
    show(_personage, false);
    _personage = nullptr;
    const TutorialStepHintData& hint = *step.hint;
    const auto& level = context().flags().currentLevel;
    const bool isLevel = isLevelRunning();
    const Ref<UIElement> boss = _view->getElementByName(BOSS_PERSONAGE);
    const Ref<UIElement> helper = _view->getElementByName(HELPER_PERSONAGE);
    const Ref<UIElement> main = _view->getElementByName(GAME_PERSONAGE);
    const bool hasHelpers = isLevel && !level->gameHelperConditions().isNull();
    const bool takesBoss = boss && (hint.personageType() == TutorialStepHintData::PERSONAGE_BOSS ||
                                    (isLevel && (level->type() & TaskFlags::TASK_FLAG_BOSS_TASK) != 0));
    const bool takesHelper =
        helper && !takesBoss && (hint.personageType() == TutorialStepHintData::PERSONAGE_HELPER || hasHelpers);
    // An index given by the hint wins. Only -1 asks the level for its boss or helper id, and it
    // stays -1 without a level or when the helper conditions hold no id.
    int index = hint.personageIndex;
    if (index == -1 && level && takesBoss) {
        index = level->bossID();
    } else if (index == -1 && level && takesHelper && level->gameHelperConditions().has("id")) {
        index = level->gameHelperConditions()["id"].toInt();
    }
    show(main, !takesBoss && !takesHelper);
    show(boss, takesBoss);
    show(helper, takesHelper);
    if (takesHelper) {
        _personage = helper;
        // The helper's index is shifted by one and the boss's is not: a helper id of 2 is passed
        // as 3, and an unresolved -1 as 0.
        PersonageUpdater::update(helper, Config::getAnimationConfig(HELPER_ANIMATIONS), index + 1);
    } else if (takesBoss) {
        _personage = boss;
        PersonageUpdater::update(boss, Config::getAnimationConfig(BOSS_ANIMATIONS), index);
    } else {
        _personage = main;
    }
}

void TutorialHint::fill(const TutorialStepData& step) {
    const TutorialStepHintData& hint = *step.hint;
    if (_descriptionTF) {
        // These resets come before setText, so that a new text starts from the built size and
        // place and not from what the last one left.
        _descriptionTF->format().setSize(_descriptionFontSize);
        _descriptionTF->setY(_descriptionTFBounds.y);
        _descriptionTF->setHeight(_descriptionTFBounds.height);
        _descriptionTF->setText(Language::getText(textKeyOf(step)));
    }
    for (const auto& [button, isShown, handler] :
         {std::tuple(_skipBtn.get(), hint.skipBtn, &TutorialHint::onSkipTouch),
          std::tuple(_nextBtn.get(), hint.nextBtn, &TutorialHint::onNextTouch)}) {
        if (button) {
            button->setVisible(isShown);
            // The view is reused, so the last step's listener must go before a new one is added;
            // otherwise one press could call the handler more than once. A hidden button is left
            // with no listener.
            button->removeEventListeners(TouchEvent::TOUCH);
            if (isShown) {
                button->addEventListener(TouchEvent::TOUCH, callback(this, handler));
            }
        }
    }
    // This follows choosePersonage, which has just shown the chosen one. Hidden here, it is still
    // held in _personage.
    show(_personage, !hint.withoutPersonage);
    flipPersonage(hint.flipX);
    place(step);
    _view->setVisible(true);
}

// Mirrors the personage about the bubble's x: with the bubble at 100, a personage at 40 moves to
// 160 and its scale of 1 becomes -1. The same step undoes itself, so it runs only when the flag
// changes.
void TutorialHint::flipPersonage(bool flipX) {
    DisplayObject* personage = _personage ? _personage->display().get() : nullptr;
    if (flipX != _isFlipX && personage && _bubble) {
        personage->setX(2 * _bubble->x() - personage->x());
        personage->setScaleX(-personage->scaleX());
    }
    _isFlipX = flipX;
}

// The hint's x and y are offsets from the middle of the screen in shares of its shorter side. On a
// 1000 by 600 screen a y of 0.25 gives 300 + 150 = 450.
void TutorialHint::place(const TutorialStepData& step) {
    const double width = DisplayManager::stageWidth();
    const double height = DisplayManager::stageHeight();
    const double side = std::min(width, height);
    const Rectangle bounds = _view->getBounds(_view);
    // With the pivot in the middle of the measured bounds, moveTo places the view's middle and not
    // its origin.
    _view->setPivotX(bounds.x + bounds.width / 2);
    _view->setPivotY(bounds.y + bounds.height / 2);
    _view->moveTo(std::floor(width / 2) + side * step.hint->x(), std::floor(height / 2) + side * step.hint->y());
    // A place meant for a tall screen puts the bubble, and the buttons that pass the step, below a 3:4 one; and the
    // screen's bottom band keeps the settings gear and the dragons, which the heroine would stand on.
    const Rectangle placed = _view->getBounds(nullptr);
    // On a 1000 by 600 screen the band is 96 high, so bottom is 504. A view that reaches down to
    // 530 is then moved up by 26.
    const double bottom = height - side * BOTTOM_BAND;
    _view->setY(_view->y() - std::max(placed.bottom() - bottom, 0.0) + std::max(-placed.top(), 0.0));
    clearLitObjects(bottom);
}

// Placed by its step or pushed up or down by the screen's shape, the bubble may reach what the step lights: it then
// stands below or above that, on the side that it leans to where it has the room, on the other where it has not, else
// where it has more.
void TutorialHint::clearLitObjects(double bottom) {
    const Spotlight* mask = context().one<TutorialMobile>().mask();
    // Without a visible mask the rectangle is empty, and the view stays where place has put it.
    const Rectangle lit = mask && mask->visible() ? mask->litBounds() : Rectangle{};
    const Rectangle placed = _view->getBounds(nullptr);
    if (lit.isEmpty() || !placed.intersects(lit)) {
        return;
    }
    const double roomBelow = bottom - lit.bottom();
    const double roomAbove = lit.top();
    // Either shift makes the view touch the lit area's edge. With the light from 200 to 300, the
    // view from 250 to 400 and bottom at 504, there is room for its 150 on both sides; its middle
    // lies lower than the light's, so it moves down by 50.
    const double shiftDown = lit.bottom() - placed.top();
    const double shiftUp = lit.top() - placed.bottom();
    const bool fitsBelow = roomBelow >= placed.height;
    const bool fitsAbove = roomAbove >= placed.height;
    const bool leansDown = placed.center().y >= lit.center().y;
    bool goesDown = roomBelow >= roomAbove;
    if (fitsBelow && fitsAbove) {
        goesDown = leansDown;
    } else if (fitsBelow || fitsAbove) {
        goesDown = fitsBelow;
    }
    const double shift = goesDown ? shiftDown : shiftUp;
    // Where neither side has the room, the screen's edges hold it all the same.
    const double top = std::clamp(placed.top() + shift, 0.0, std::max(bottom - placed.height, 0.0));
    // The view's y is that of its pivot, not of its top edge, so the new top is applied as a
    // difference.
    _view->setY(_view->y() + top - placed.top());
}

bool TutorialHint::visible() const {
    return _view && _view->visible();
}

void TutorialHint::setVisible(bool visible) {
    if (_view) {
        _view->setVisible(visible);
    }
}

DisplayObject* TutorialHint::personage() const {
    return _personage ? _personage->display().get() : nullptr;
}

// Resets the members at once, so that getView can build a new view while the old one still waits
// for its removal.
void TutorialHint::disposeView(double disposeDelay) {
    _oldViewName.reset();
    _isFlipX = false;
    _descriptionTFBounds = {};
    // This local reference, copied into the callback below, keeps the view alive until the delay
    // has passed.
    const Ref<DialogView> view = std::exchange(_view, nullptr);
    if (!view) {
        return;
    }
    view->setVisible(false);
    // The listeners come off now and not with the delayed removal, so the old buttons cannot pass
    // a step in between.
    for (const Ref<Button>& button : {_skipBtn, _nextBtn}) {
        if (button) {
            button->removeEventListeners(TouchEvent::TOUCH);
        }
    }
    _skipBtn = _nextBtn = nullptr;
    _personage = nullptr;
    _bubble = nullptr;
    _descriptionTF = nullptr;
    const Callback<> drop = callback(view.get(), [view] { view->removeFromParent(true); });
    if (disposeDelay > 0) {
        Clock::main().delayCall(drop, disposeDelay);
    } else {
        drop();
    }
}

// Only a touch in a phase that DialogMobile accepts counts, and with no handler set the press does
// nothing.
void TutorialHint::onSkipTouch(TouchEvent& event) {
    if (DialogMobile::isTouchPhaseValid(event) && _skipButtonHandler) {
        _skipButtonHandler();
    }
}

void TutorialHint::onNextTouch(TouchEvent& event) {
    if (DialogMobile::isTouchPhaseValid(event) && _nextButtonHandler) {
        _nextButtonHandler();
    }
}

} // namespace skyrowan
