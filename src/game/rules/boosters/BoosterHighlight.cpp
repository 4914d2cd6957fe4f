/*
 * Fades the chips that are not targets and marks the targets with a tween and a repeating
 * decoration view. The public calls work on one State shared through the context, which keeps the
 * chosen id, its lazily loaded look, the container and the marks now running. A highlight first
 * widens the target list by the cells of composite blockers, and then redraw() clears the old
 * marks and visits the whole field again; taking the highlight off is the same redraw without
 * targets. setBoosterId() has to come before setContainer(), because a changed id drops the
 * container.
 */
#include "game/rules/boosters/BoosterHighlight.h"

#include "engine/display/FrameClip.h"
#include "engine/time/Clock.h"
#include "foundation/config/Config.h"
#include "foundation/records/Record.h"
#include "game/animation/actions/TweenPackage.h"
#include "game/animation/bones/IBoneAnimation.h"
#include "game/field/blockers/BlockerMobile.h"
#include "game/field/blockers/BlockerWrapperMobile.h"
#include "game/field/blockers/GlassMobile.h"
#include "game/field/blockers/ICompositeChip.h"
#include "game/field/match/FieldMobile.h"
#include "game/field/model/BallMobile.h"
#include "game/field/model/ChipTypes.h"
#include "game/rules/boosters/BoosterDecorationView.h"
#include "game/session/Context.h"
#include "game/shell/DisplayManager.h"

#include <algorithm>
#include <cmath>

namespace skyrowan {
namespace {

/// How the targets of one id are marked.
class BoosterHighlightConfig : public Record<BoosterHighlightConfig> {
public:
    static void describe(Members<BoosterHighlightConfig>& members) {
        members.field("targetsAlpha", &BoosterHighlightConfig::targetsAlpha);
        members.field("ballTweenConfigName", &BoosterHighlightConfig::ballTweenConfigName);
        members.field("blockerTweenConfigName", &BoosterHighlightConfig::blockerTweenConfigName);
        members.field("viewName", &BoosterHighlightConfig::viewName);
        members.field("cascadeDelay", &BoosterHighlightConfig::cascadeDelay);
        members.field("pauseDelay", &BoosterHighlightConfig::pauseDelay);
    }

    double targetsAlpha = 0.5;
    std::string ballTweenConfigName = "BoosterHighlight";
    std::string blockerTweenConfigName = "BoosterHighlightBlocker";
    std::string viewName;
    double cascadeDelay = 0;
    double pauseDelay = 0;
};

struct State {
    Ref<BoosterHighlightConfig> config;
    // The number -1 stands for no booster chosen; reset() goes back to it.
    int id = -1;
    Ref<DisplayObjectContainer> container;
    std::optional<std::vector<GridPoint>> targets;
    std::optional<GridPoint> selected;
    std::vector<Ref<TweenPackage>> tweens;
    std::vector<Ref<BoosterDecorationView>> views;
    // Holds the delayed starts of tweens and views, so that clearMarks() can call them all off
    // together.
    Scope pending;
};

State& state() {
    return context().one<State>();
}

const BoosterHighlightConfig& config() {
    State& shared = state();
    // The entry is read once for each chosen id and kept until setBoosterId() or reset() drops it.
    // Id 5 reads "BoosterHighlight5".
    if (!shared.config) {
        shared.config =
            make<BoosterHighlightConfig>(Config::getDisplayConfig(fmt::format("BoosterHighlight{}", shared.id)));
    }
    return *shared.config;
}

bool contains(const std::vector<GridPoint>& cells, GridPoint cell) {
    return std::ranges::count(cells, cell) > 0;
}

void addCompositeCells(std::vector<GridPoint>& targets) {
    const FieldMobile& field = *context().level().field;
    // The list grows while it is walked, so the loop goes by index and reads the size anew each
    // time; push_back() would invalidate iterators. Added cells are visited too, and the duplicate
    // check lets the loop end: a blocker over A and B reached from A adds B, and the visit to B
    // adds nothing.
    for (std::size_t index = 0; index < targets.size(); ++index) {
        const BlockerMobile* blocker = field.blockers[targets[index]];
        const auto* composite = blocker && blocker->type() != ChipTypes::WHOLE ? as<ICompositeChip>(blocker) : nullptr;
        for (const GridPoint cell : composite ? composite->positions() : std::vector<GridPoint>{}) {
            if (!contains(targets, cell)) {
                targets.push_back(cell);
            }
        }
    }
}

/// The view restarts its animation after the same delay each time, until it is removed.
void playRepeatedly(const Ref<BoosterDecorationView>& view, double delay) {
    // The first wait is the delay passed in, which carries the cascade; each later one is the
    // look's pauseDelay. The callback holds a reference to the view, and a view without a parent
    // ends the chain by not scheduling again.
    const auto play = callback([view] {
        if (!view->parent()) {
            return;
        }
        view->playBoneAnimation();
        playRepeatedly(view, config().pauseDelay);
    });
    state().pending.hold(context().level().field->animationClock().delayCall(play, delay));
}

void addDecorationView(const GameChip& chip, Point displacement, double delay) {
    const BoosterHighlightConfig& look = config();
    if (look.viewName.empty()) {
        return;
    }
    const Value entry = Config::getPopupsConfig(look.viewName);
    if (entry.isNull()) {
        return;
    }
    const auto view = make<BoosterDecorationView>(entry, look.viewName);
    // A view without an area is disposed of here, before it reaches the container or the list of
    // views that clearMarks() goes through.
    if (view->width() == 0 || view->height() == 0) {
        view->dispose();
        return;
    }
    view->setTouchable(false);
    view->alignPivot();
    BoosterHighlight::container()->addChild(view);
    view->initalizeTweens();
    view->activateTweens();
    const Point centre = chip.centerPosition();
    view->moveTo(displacement.x + centre.x, displacement.y + centre.y);
    // Divides out the display's text scale: a view scaled 1 with a text scale of 2 ends up at 0.5.
    view->setScale(view->scaleX() / DisplayManager::textScale());
    state().views.push_back(view);
    playRepeatedly(view, delay);
}

double viewDelay(GridPoint chip) {
    const auto& selected = state().selected;
    if (config().cascadeDelay == 0 || !selected) {
        return 0;
    }
    // The distance is rounded down, so the cells around the selected one start together: a
    // diagonal neighbour at 1.41 counts as 1. With a cascadeDelay of 0.1, a cell 3 across and 4
    // down waits 0.5, and the selected cell does not wait.
    const double distance = std::hypot(chip.x - selected->x, chip.y - selected->y);
    return config().cascadeDelay * std::floor(distance);
}

void startTween(DisplayObject* target, const std::string& name) {
    if (name.empty() || !target) {
        return;
    }
    const double cascade = config().cascadeDelay;
    const auto tween = TweenPackage::tween(target, name, nullptr, {}, cascade != 0);
    if (!tween) {
        return;
    }
    State& shared = state();
    shared.tweens.push_back(tween);
    if (cascade != 0) {
        // The tween is already in the list when it is counted, so with a cascade of 0.1 the first
        // starts after 0.1 and the second after 0.2. The order is that of the visit in redraw(),
        // not of the distance that viewDelay() uses.
        const double delay = cascade * static_cast<double>(shared.tweens.size());
        shared.pending.hold(
            context().level().field->animationClock().delayCall(callback([tween] { tween->start(); }), delay));
    }
}

void clearMarks() {
    State& shared = state();
    // Delayed starts are called off first, so that none of them starts a tween that the loop below
    // has stopped.
    shared.pending.cancel();
    // The list is taken out of the shared state before the loop, so nothing that runs during a
    // stop can change it under the iteration.
    for (const auto& tween : std::exchange(shared.tweens, {})) {
        tween->stop(false, true);
    }
    for (const auto& view : std::exchange(shared.views, {})) {
        view->removeFromParent(true);
    }
}

/// Each target chip nods in the order of the visit, and its view starts by its distance from the selected cell.
void redraw(const std::vector<GridPoint>* targets) {
    clearMarks();
    FieldMobile* field = context().level().field;
    if (!field) {
        return;
    }
    // A null pointer and an empty list mean the same: nothing is marked and the chips visited
    // below go back to full opacity.
    const bool hasTargets = targets && !targets->empty();
    if (hasTargets) {
        field->stopChipsTweens();
    }
    const Point displacement = field->layerCells->getBounds(field->layerForeground).topLeft();
    const double faded = config().targetsAlpha;
    for (const GridPoint cell : field->balls.points()) {
        const bool isTarget = hasTargets && contains(*targets, cell);
        const double alpha = isTarget || !hasTargets ? 1 : faded;
        bool isLicorice = false;
        if (BallMobile* ball = field->balls[cell]) {
            ball->setAlpha(alpha);
            // Targets that fail this test, such as ingredients and puzzle drops, still keep their
            // full opacity but get neither a view nor a tween.
            const bool counts = ChipTypes::isChipMovingByType(ball->type()) && ball->type() != ChipTypes::INGRADIENT &&
                                ball->type() != ChipTypes::PUZZLE_DROP;
            if (isTarget && counts) {
                addDecorationView(*ball, displacement, viewDelay(ball->position()));
                isLicorice = ball->type().find(ChipTypes::LICORICE) != std::string::npos;
                startTween(ball->sprite(), config().ballTweenConfigName);
            }
        }
        if (BlockerMobile* blocker = field->blockers[cell]; blocker && blocker->type() != ChipTypes::WHOLE) {
            blocker->setAlpha(alpha);
            if (isTarget && blocker->type() != ChipTypes::FORM) {
                addDecorationView(*blocker, displacement, viewDelay(blocker->position()));
                const auto* wrapper = as<BlockerWrapperMobile>(blocker);
                const Ref<DisplayObject> sprite = blocker->sprite();
                // The tween runs on the wrapper's animation for a wrapper, otherwise on the sprite
                // if it has a parent, and otherwise on the blocker itself. A wrapper without an
                // animation gives null, which startTween() ignores.
                DisplayObject* target = wrapper ? static_cast<DisplayObject*>(wrapper->animation().get())
                                        : sprite && sprite->parent() ? sprite.get()
                                                                     : blocker;
                startTween(target, config().blockerTweenConfigName);
            }
        }
        if (GlassMobile* glass = field->glasses[cell]; glass && glass->type() != ChipTypes::SPECIAL_GLASS) {
            // Glass in a target cell stays bright unless a licorice chip was marked there; then it
            // fades like the glass outside the targets. With a targetsAlpha of 0.5, such a cell
            // shows the chip at 1 and the glass at 0.5.
            glass->setAlpha(isTarget && !isLicorice ? 1 : hasTargets ? faded : 1);
        }
    }
}

} // namespace

void BoosterHighlight::setBoosterId(int id) {
    State& shared = state();
    if (id != shared.id) {
        shared.config = nullptr;
        shared.container = nullptr;
    }
    shared.id = id;
}

DisplayObjectContainer* BoosterHighlight::container() {
    State& shared = state();
    if (!shared.container && context().level().field) {
        return context().level().field->layerBackground;
    }
    return shared.container;
}

void BoosterHighlight::setContainer(DisplayObjectContainer* container) {
    state().container = container;
}

void BoosterHighlight::highlightBoosterTargets(std::vector<GridPoint> targets, GridPoint selectedCell) {
    State& shared = state();
    // A call that names exactly the stored cells and selected cell leaves the marks running; a
    // redraw would stop them and start the cascade over.
    if (shared.targets && *shared.targets == targets && shared.selected == selectedCell) {
        return;
    }
    // Stored before the redraw, because viewDelay() measures its distances from it.
    shared.selected = selectedCell;
    if (context().level().field) {
        addCompositeCells(targets);
    }
    redraw(&targets);
    // Moved only after the redraw, which still reads the list through its pointer.
    shared.targets = std::move(targets);
}

void BoosterHighlight::unhighlightBoosterTargets() {
    redraw(nullptr);
    // Without this, a later highlight of the same cells would match the stored list and return
    // without drawing.
    state().targets.reset();
}

void BoosterHighlight::reset() {
    // Only the look, the container and the id are forgotten here; marks already on the field stay
    // until the next redraw.
    State& shared = state();
    shared.config = nullptr;
    shared.container = nullptr;
    shared.id = -1;
}

} // namespace skyrowan
