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

const Ref<Image>& SelectionMobile::selection() {
    if (!_marker) {
        _marker = ImageManagerMobile::createImage(SubTexturesConfig::SELECTION_CELL_TEXTURE);
        _marker->setTouchable(false);
        _marker->setSize(FieldMobile::config()->cellSizeX, FieldMobile::config()->cellSizeY);
        _marker->alignPivot();
    }
    return _marker;
}

void SelectionMobile::setSelectedBall(BallMobile* ball) {
    if (!ball) {
        throw Error("value can not be - null, for clean selectionBall use the method - remove");
    }
    remove();
    _selectedBall = ball;
    const FieldConfig& config = *FieldMobile::config();
    const Point corner = config.cornerOf(ball->position());
    selection()->moveTo(corner.x + config.cellSizeX / 2, corner.y + config.cellSizeY / 2);
    context().level().field->layerForeground->addChild(_marker);
    _tween = TweenPackage::tween(_marker, "selectionIngame", callback([] { _tween.reset(); }));
}

void SelectionMobile::remove() {
    if (std::exchange(_selectedBall, nullptr) && context().level().field) {
        context().level().field->stopPulseHint(false);
    }
    if (const auto marker = std::exchange(_marker, nullptr)) {
        marker->removeFromParent(true);
    }
    stopTween();
}

void SelectionMobile::hide() {
    selection()->setVisible(false);
    stopTween();
}

void SelectionMobile::stopTween() {
    if (const auto tween = std::exchange(_tween, nullptr)) {
        tween->stop();
    }
}

} // namespace skyrowan
