/*
 * Plays the bone animation of one dialog element and scales its display. _current names the loop
 * to return to: single plays end in loopCurrent, which reads it at that moment, so changing it
 * midway changes what follows. A missing element turns the calls into no-ops on screen, while a
 * null view throws.
 */
#include "game/level/hud/helpers/GameHelperAnimationView.h"

#include "engine/core/Error.h"
#include "engine/time/Clock.h"
#include "game/animation/bones/IBoneAnimation.h"
#include "game/ui/views/DialogView.h"
#include "game/ui/views/UIElement.h"

namespace skyrowan {

constexpr double SCALE_SECONDS = 1;

void GameHelperAnimationView::construct(DialogView* view, const std::string& path) {
    Object::construct();
    if (!view) {
        throw Error("GameHelperAnimationView| view is null");
    }
    if (const auto element = view->getElementByName(path)) {
        _animation = element->animation();
        _block = element->display();
    }
    if (_block) {
        _block->setTouchable(false);
        // Both setScale and dispose start from this value.
        _startScale = _block->scaleX();
    }
}

void GameHelperAnimationView::playThenLoop(const std::string& name) {
    setCurrent(name);
    if (_animation) {
        _animation->playOnce(name, callback(this, &GameHelperAnimationView::loopCurrent));
    }
}

void GameHelperAnimationView::setCurrent(const std::string& name) {
    _current = name;
    // The bones go back to their own current loop at the end of a single play, after our callback has asked for ours.
    if (_animation) {
        _animation->setCurrentAnimationName(name);
    }
}

void GameHelperAnimationView::playUnlessJumping(const std::string& name) {
    if (_current == JUMP) {
        // Starts no play here; it just replaces the loop that follows the jump.
        setCurrent(name);
        return;
    }
    playThenLoop(name);
}

void GameHelperAnimationView::playIdleAnimation() {
    // Repeated calls don't restart the idle animation.
    if (_current != IDLE) {
        playThenLoop(IDLE);
    }
}

void GameHelperAnimationView::playOnceKeepingLoop(const std::string& name) {
    if (_animation) {
        _animation->playOnce(name, callback(this, &GameHelperAnimationView::loopCurrent));
    }
}

void GameHelperAnimationView::loopCurrent() {
    if (_animation && !_current.empty()) {
        _animation->playAnimation(_current);
    }
}

void GameHelperAnimationView::setScale(double value) {
    if (!_block) {
        return;
    }
    if (_scaleTween) {
        Clock::main().remove(_scaleTween.get());
    }
    // The value is added to the starting scale, not the present one: 0.5 with 0.2 gives 0.7
    // however often it is called.
    _scaleTween = &Clock::main().tween(_block, SCALE_SECONDS).scaleTo(_startScale + value);
}

void GameHelperAnimationView::dispose() {
    if (_scaleTween) {
        // The tween goes first, or it would overwrite the restored scale.
        Clock::main().remove(_scaleTween.get());
        _scaleTween = nullptr;
    }
    if (_block) {
        _block->setScale(_startScale);
    }
}

} // namespace skyrowan
