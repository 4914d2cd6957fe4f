/*
 * Keeps the game's one selection in the context and shows it with a marker on the field's
 * foreground layer. Selecting a ball first clears the former ball, marker and tween, then places a
 * new marker and starts its tween. Ball, marker and tween are cleared together by `remove`, while
 * `hide` leaves the ball.
 */
#include "game/field/match/SelectionMobile.h"

#include "engine/core/Error.h"
#include "engine/display/Image.h"
#include "game/animation/actions/TweenPackage.h"
#include "game/field/match/FieldMobile.h"
#include "game/field/model/BallMobile.h"
#include "game/session/Context.h"
#include "game/shell/assets/ImageManagerMobile.h"
#include "game/shell/assets/SubTexturesConfig.h"

namespace skyrowan {
namespace {

/// The game's selection: the ball, and the marker on it with its tween. The marker outlives a level that leaves it
/// in place, and the next level shows it again rather than making another.
struct Selection {
    Ref<BallMobile> ball;
    Ref<Image> marker;
    Ref<TweenPackage> tween;
};

Selection& ofGame() {
    return context().one<Selection>();
}

} // namespace

const Ref<BallMobile>& SelectionMobile::selectedBall() {
    return ofGame().ball;
}

const Ref<Image>& SelectionMobile::selection() {
    Ref<Image>& marker = ofGame().marker;
    if (!marker) {
        marker = ImageManagerMobile::createImage(SubTexturesConfig::SELECTION_CELL_TEXTURE);
        marker->setTouchable(false);
        marker->setSize(FieldMobile::config()->cellSizeX, FieldMobile::config()->cellSizeY);
        marker->alignPivot();
    }
    return marker;
}

void SelectionMobile::setSelectedBall(BallMobile* ball) {
    if (!ball) {
        throw Error("value can not be - null, for clean selectionBall use the method - remove");
    }
    remove();
    ofGame().ball = ball;
    const FieldConfig& config = *FieldMobile::config();
    const Point corner = config.cornerOf(ball->position());
    // The corner plus half a cell is the cell's middle, where the marker's aligned pivot goes: a
    // corner at (120, 180) with cells of 60 gives (150, 210).
    selection()->moveTo(corner.x + config.cellSizeX / 2, corner.y + config.cellSizeY / 2);
    context().level().field->layerForeground->addChild(selection());
    // A finished tween lets go of itself here, so that `stopTween` finds only one that is still
    // running.
    ofGame().tween = TweenPackage::tween(selection(), "selectionIngame", callback([] { ofGame().tween.reset(); }));
}

void SelectionMobile::remove() {
    // The pulse hint is stopped only if a ball was selected and a field exists. The ball is
    // cleared before that call, so code reached from it sees no selection.
    if (std::exchange(ofGame().ball, nullptr) && context().level().field) {
        context().level().field->stopPulseHint(false);
    }
    if (const auto marker = std::exchange(ofGame().marker, nullptr)) {
        marker->removeFromParent(true);
    }
    stopTween();
}

// The marker stays hidden until `setSelectedBall` replaces it with a new one.
void SelectionMobile::hide() {
    selection()->setVisible(false);
    stopTween();
}

void SelectionMobile::stopTween() {
    // The reference is emptied before the stop, so a second call finds nothing to do.
    if (const auto tween = std::exchange(ofGame().tween, nullptr)) {
        tween->stop();
    }
}

} // namespace skyrowan
