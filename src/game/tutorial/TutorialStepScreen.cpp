/*
 * Puts a step's darkening, hint and hands on the tutorial's layer and takes them off again. The
 * mask is built anew for a step, while the hint and the hands are made on first use and then serve
 * the steps that follow, until dropArrows forgets the hands. Hiding leaves a part in its field, so
 * it still counts as made, and isShowing asks for visibility on top of that. stepTarget links a
 * step to a view on the screen, and showArrows measures that view when the step's arrow gives no
 * full point.
 */
#include "game/tutorial/TutorialStepScreen.h"

#include "engine/display/Stage.h"
#include "engine/display/input/TouchEvent.h"
#include "game/session/Context.h"
#include "game/shell/DisplayManager.h"
#include "game/tutorial/TutorialAdapter.h"
#include "game/tutorial/TutorialArrows.h"
#include "game/tutorial/TutorialHint.h"
#include "game/tutorial/TutorialMobile.h"
#include "game/tutorial/TutorialStepData.h"
#include "game/tutorial/TutorialStepMask.h"
#include "game/ui/views/DialogView.h"
#include "game/ui/widgets/Spotlight.h"

#include <cmath>

namespace skyrowan {
namespace {

constexpr double HINT_DISPOSE_DELAY = 1;
constexpr auto JIGSAW_PIECE_ELEMENT = "JigsawPiece";

/// The first path of the step's element, or nothing.
std::string element(const TutorialStepData& step) {
    const auto paths = TutorialStepData::pathsOf(step.element);
    return paths.empty() ? std::string() : paths.front();
}

} // namespace

// The first case that fits wins. A panel or map step never reaches the booster slot, even with a
// boosterId set, and a booster wins over a dialog element.
DisplayObject* TutorialStepScreen::stepTarget(const TutorialStepData& step) {
    const std::string first = element(step);
    if (step.is(TutorialStepData::TYPE_PANEL) || step.is(TutorialStepData::TYPE_MAP)) {
        return step.dialog ? context().one<TutorialAdapter>().getStatePanelElement(*step.dialog, first)
                           : context().one<TutorialAdapter>().getDisplayObjectByName(first);
    }
    if (step.boosterId >= 0) {
        return context().one<TutorialAdapter>().getBoosterSlot(step.boosterId, step.is(TutorialStepData::TYPE_FIELD));
    }
    if (step.dialog && step.element) {
        return context().one<TutorialAdapter>().getDialogViewElement(*step.dialog, first);
    }
    return context().one<TutorialAdapter>().getDisplayObjectByName(first);
}

void TutorialStepScreen::buildMask(TutorialStepData& step) {
    // The old mask goes first, because the assignment below would drop the only reference here to
    // it and leave it on the layer.
    removeMask();
    _mask = TutorialStepMask::build(&step);
    // Index 0 puts the darkening beneath the children that the layer has already, so a hint or
    // hand added earlier is not covered.
    _layer.addChildAt(_mask, 0);
}

void TutorialStepScreen::hideMask() {
    if (_mask) {
        _mask->setVisible(false);
        // An invisible mask keeps its place in _mask, so its touch listeners are taken off here as
        // well.
        _mask->removeEventListeners(TouchEvent::TOUCH);
    }
}

void TutorialStepScreen::removeMask() {
    // The field is emptied before the removal, so whatever the removal sets off finds no mask, and
    // the local reference keeps the spotlight alive until the end.
    if (const Ref<Spotlight> mask = std::exchange(_mask, nullptr)) {
        mask->removeEventListeners(TouchEvent::TOUCH);
        mask->removeFromParent(true);
    }
}

void TutorialStepScreen::refillEmptyMask(TutorialStepData& step) {
    if (_mask && _mask->objectsCount() == 0) {
        TutorialStepMask::build(&step, _mask);
    }
}

void TutorialStepScreen::updateMask() {
    if (_mask) {
        _mask->update();
    }
}

// Without a mask the answer is false. With an empty one, a single way on is enough: a next button,
// a skip button or skipByMask.
bool TutorialStepScreen::hasNoWayOut(const TutorialStepData& step) const {
    const bool hasButton = step.hint && (step.hint->nextBtn || step.hint->skipBtn);
    return _mask && _mask->objectsCount() == 0 && !hasButton && !step.skipByMask;
}

void TutorialStepScreen::showArrows(TutorialStepData& step) {
    Ref<TutorialStepArrowData> arrow = step.arrow;
    if (arrow && (!arrow->x || !arrow->y)) {
        // The point is worked out on a copy. The step's own arrow stays without it, so the next
        // showing measures the target afresh, wherever it then is.
        arrow = make<TutorialStepArrowData>(SerializableObject::copyObject(Value(step.arrow)));
        if (const Ref<DisplayObject> target = stepTarget(step)) {
            // The bounds are in stage space only for a target on the stage, so the layer is placed
            // before measuring when the step adds its target to the mask.
            if (!target->stage() && step.addTargetToMask && !_layer.stage()) {
                context().one<TutorialAdapter>().placeTutorialSpriteAtCorrectLayer(&_layer);
            }
            Rectangle bounds = target->stage() ? target->getBounds(target->stage()) : target->getBounds(target);
            const Rectangle own = target->getBounds(target);
            // Stage units for one unit of the target's own: a view 50 wide that covers 100 on the
            // stage gives 2, and a piece offset of 30 becomes 60. An empty side gives 1, which
            // avoids a division by zero.
            const double widthRatio = own.width > 0 ? bounds.width / own.width : 1;
            const double heightRatio = own.height > 0 ? bounds.height / own.height : 1;
            if (!step.is(TutorialStepData::TYPE_FIELD)) {
                const Rectangle screen{0, 0, static_cast<double>(DisplayManager::stageWidth()),
                                       static_cast<double>(DisplayManager::stageHeight())};
                // The hand should point at the part in sight: bounds from -40 to 60 are cut to 0
                // to 60, and the middle moves from 10 to 30.
                bounds = bounds.intersection(screen);
            }
            arrow->x = bounds.x + std::floor(bounds.width / 2);
            arrow->y = bounds.y + std::floor(bounds.height / 2);
            // The hand of a jigsaw step glides on from the piece to its place on the board.
            if (step.jigsaw && element(step) == JIGSAW_PIECE_ELEMENT) {
                if (const auto offset = context().one<TutorialAdapter>().getJigsawPieceTargetPosition()) {
                    arrow->x2 = *arrow->x + offset->x * widthRatio;
                    arrow->y2 = *arrow->y + offset->y * heightRatio;
                }
            }
        }
    }
    for (const Ref<Image>& image : arrows().getArrows(arrow, step.arrow2)) {
        _layer.addChild(image);
    }
    arrows().setVisible(true);
}

void TutorialStepScreen::hideArrows(bool keepForNextStep) {
    if (!_arrows) {
        return;
    }
    if (keepForNextStep) {
        _arrows->setVisible(false);
    } else {
        _arrows->remove();
    }
}

void TutorialStepScreen::hideArrowsNow() {
    if (_arrows) {
        _arrows->setVisible(false);
    }
}

void TutorialStepScreen::dropArrows() {
    if (_arrows) {
        _arrows->remove();
    }
    _arrows = nullptr;
}

void TutorialStepScreen::showHint(TutorialStepData& step) {
    // Asking for the view makes the hint if there is none. Without a view the game's personage is
    // left as it is.
    DisplayObject* view = hint().getView(&step);
    if (!view) {
        return;
    }
    view->setVisible(true);
    _layer.addChild(view);
    if (step.hidePersonage) {
        context().one<TutorialAdapter>().setGamePersonageVisibile(false);
    }
}

void TutorialStepScreen::hideHint() {
    if (_hint) {
        _hint->setVisible(false);
    }
}

void TutorialStepScreen::endHint(bool isChainOver) {
    if (_hint) {
        isChainOver ? _hint->disposeView(HINT_DISPOSE_DELAY) : _hint->setVisible(false);
    }
}

DisplayObject* TutorialStepScreen::hintView() const {
    return _hint ? _hint->view() : nullptr;
}

// Reads the fields and not hint() or arrows(), which would make the parts just to ask about them.
bool TutorialStepScreen::isShowing() const {
    return (_mask && _mask->visible()) || (_hint && _hint->visible()) || (_arrows && _arrows->visible());
}

TutorialHint& TutorialStepScreen::hint() {
    if (!_hint) {
        _hint = make<TutorialHint>();
        // The handlers are set once and name no step, so the same hint can serve one step after
        // another.
        _hint->setNextButtonHandler(callback(&_layer, [this] { _layer.stepPassed(); }));
        _hint->setSkipButtonHandler(callback(&_layer, [this] { _layer.skipStep(); }));
    }
    return *_hint;
}

TutorialArrows& TutorialStepScreen::arrows() {
    if (!_arrows) {
        _arrows = make<TutorialArrows>();
    }
    return *_arrows;
}

} // namespace skyrowan
