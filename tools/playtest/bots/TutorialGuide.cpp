#include "playtest/bots/TutorialGuide.h"

#include "engine/display/DisplayObject.h"
#include "game/board/GameStates.h"
#include "game/board/TurnState.h"
#include "game/field/match/FieldMobile.h"
#include "game/session/Context.h"
#include "game/tutorial/TutorialHint.h"
#include "game/tutorial/TutorialMobile.h"
#include "game/tutorial/TutorialStepData.h"
#include "game/ui/views/DialogView.h"
#include "playtest/driver/Driver.h"

#include <cmath>

namespace skyrowan {
namespace {

/// A step takes touches on its darkened screen only after a second, and the hand needs a moment to be seen.
constexpr double LOOKING_TIME = 1.2;
constexpr double AFTER_TOUCH = 0.5;
/// Then the step is skipped, if it lets itself be.
constexpr int MOST_SWAPS_SHOWN = 3;

TutorialMobile& tutorial() {
    return context().one<TutorialMobile>();
}

} // namespace

bool TutorialGuide::isStepShown() {
    return tutorial().currentStep() && tutorial().isActive() && tutorial().visible() && tutorial().stage();
}

bool TutorialGuide::act() {
    const TutorialStepData* step = tutorial().currentStep();
    if (!isStepShown()) {
        return false;
    }
    if (step->id != _stepId) {
        _stepId = step->id;
        _seenSince = _game.gameSeconds();
        _swapsShown = 0;
    }
    if (_game.gameSeconds() - _seenSince < LOOKING_TIME) {
        return false;
    }
    const bool skips = _skips || _swapsShown >= MOST_SWAPS_SHOWN;
    const bool done = skips ? tapButton(TutorialHint::SKIP_BUTTON) || tapButton(TutorialHint::NEXT_BUTTON)
                            : swapAsShown() || touchTarget() || tapButton(TutorialHint::NEXT_BUTTON) ||
                                  tapButton(TutorialHint::SKIP_BUTTON);
    if (done) {
        _game.wait(AFTER_TOUCH);
    }
    return done;
}

bool TutorialGuide::swapAsShown() {
    const TutorialStepData& step = *tutorial().currentStep();
    const Ref<FieldMobile> field = context().level().field;
    const auto& arrow = step.arrow;
    if (!step.is(TutorialStepData::TYPE_FIELD) || !field || !arrow || !arrow->x || !arrow->x2 ||
        TurnState::ofLevel().state() != GameStates::READY_FOR_TURN) {
        return false;
    }
    const auto from = field->getCellBounds(toInt32(*arrow->x), toInt32(*arrow->y));
    const auto to = field->getCellBounds(toInt32(*arrow->x2), toInt32(*arrow->y2));
    if (!from || !to) {
        return false;
    }
    _game.press(from->center());
    _game.moveFinger(to->center());
    _game.release();
    ++_swapsShown;
    return true;
}

bool TutorialGuide::touchTarget() {
    const TutorialStepData& step = *tutorial().currentStep();
    // A field step's hand shows a swap, unless the step is about a booster's slot.
    if (!step.arrow || (step.is(TutorialStepData::TYPE_FIELD) && step.boosterId < 0)) {
        return false;
    }
    const Ref<DisplayObject> target = tutorial().stepTarget(step);
    if (!target || !target->stage()) {
        return false;
    }
    // A picture that takes no touch of its own is still touched where it shows, through its hole.
    const std::optional<Point> point = Search::touchPoint(*target);
    _game.tap(point.value_or(target->getBounds(target->stage()).center()));
    return true;
}

bool TutorialGuide::tapButton(const char* path) {
    DialogView* view = tutorial().hint().view();
    const Ref<DisplayObject> button = view && view->visible() ? view->getDisplayByName(path) : nullptr;
    const std::optional<Point> point = button && button->visible() ? Search::touchPoint(*button) : std::nullopt;
    if (point) {
        _game.tap(*point);
    }
    return point.has_value();
}

} // namespace skyrowan
