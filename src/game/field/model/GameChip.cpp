/*
 * Keeps a chip's view in step with its record: strikes go to the board's rules, positions are
 * written to the record, and the main view is fitted into the cell. The decoration lives on
 * another layer of the field, not among the chip's children, so setX and setY have to move it by
 * hand. Fitting also notes the view's place and scale, which reset puts back. Destroying saves the
 * texture first, so that it can still be read once the view is gone.
 */
#include "game/field/model/GameChip.h"

#include "engine/display/Image.h"
#include "engine/time/Clock.h"
#include "foundation/config/Config.h"
#include "game/field/effects/GameChipDecoration.h"
#include "game/field/effects/GameChipTopDecoration.h"
#include "game/field/effects/actions/FlyingObjectConfig.h"
#include "game/field/match/FieldMobile.h"
#include "game/field/model/FieldConfig.h"
#include "game/field/model/StruckView.h"
#include "game/session/Context.h"
#include "game/shell/display/DisposeUtil.h"

#include <algorithm>
#include <map>

namespace skyrowan {

// The smaller of the two ratios keeps the whole view inside the box. With a box of 80 by 80 left
// after the margins, a view of 40 by 20 has ratios 2 and 4, so it becomes 80 by 40 at (0, 20). The
// place is counted from the box's corner, not the cell's, and the default margin of -1 makes the
// box 2 larger than the scaled cell.
Rectangle GameChip::getCorrectRect(const DisplayObject* view, double margin) {
    const FieldConfig& config = *FieldConfig::ofGame();
    const double boxWidth = config.cellSizeX * config.ballsScale - 2 * margin;
    const double boxHeight = config.cellSizeY * config.ballsScale - 2 * margin;
    const double factor = std::min(boxWidth / view->width(), boxHeight / view->height());
    const double width = view->width() * factor;
    const double height = view->height() * factor;
    return {(boxWidth - width) / 2, (boxHeight - height) / 2, width, height};
}

void GameChip::strikeOnBoard() {
    StruckView struck(*this);
    Blows::strikeChip(record(), struck);
}

void GameChip::destroy() {
    keepTexture();
    // The member is emptied before the view is removed, so whatever the removal sets off finds the
    // chip without a decoration.
    if (const auto decoration = std::exchange(_decoration, nullptr)) {
        decoration->removeFromParent(true);
    }
    if (const auto direction = std::exchange(_direction, nullptr)) {
        direction->dispose();
    }
    removeEventListeners();
    DisposeUtil::disposeSprite(this);
    removeFromParent(true);
}

void GameChip::blowView() {
    removeView();
}

void GameChip::setPosition(GridPoint position) {
    // Setting the same cell again must not cut short a tween that is running on the decoration.
    if (position == _chip->position) {
        return;
    }
    _chip->position = position;
    followPosition();
}

void GameChip::followPosition() {
    // A tween stopped halfway could leave the decoration partly faded, so its alpha goes back to
    // full.
    if (_decoration && context().level().field) {
        context().level().field->animationClock().removeTweens(_decoration);
        _decoration->setAlpha(1);
    }
    alignDecoration();
}

void GameChip::setX(double x) {
    Sprite::setX(x);
    if (_decoration) {
        _decoration->setX(x);
    }
}

void GameChip::setY(double y) {
    Sprite::setY(y);
    if (_decoration) {
        _decoration->setY(y);
    }
}

Point GameChip::centerPosition() const {
    const auto& config = FieldConfig::ofGame();
    return config ? Point{x(), y()} + config->halfCell() : Point{};
}

void GameChip::setLayer() {
    if (auto* layer = parent()) {
        layer->setChildIndex(this, layer->numChildren() - 1);
    }
}

void GameChip::showSprite(Ref<DisplayObject> view, double sideMargin) {
    setSprite(view);
    addChild(view);
    correctSize(sideMargin);
}

void GameChip::replaceSprite(Ref<DisplayObject> view) {
    if (const auto old = sprite()) {
        old->removeFromParent(true);
        addChild(view);
    }
    // Comes after the old view is removed, since the old one is found through sprite(). The fit
    // that follows then measures the new view.
    setSprite(view);
    correctSize();
}

void GameChip::correctSize(double sideMargin) {
    const auto view = sprite();
    if (!view) {
        return;
    }
    // Zero is a real margin that fills the whole box; only a negative one falls back on the
    // configured padding.
    scaleChip(view, sideMargin >= 0 ? sideMargin : FieldConfig::ofGame()->cellPadding);
    _posSprite = Point{view->x(), view->y()};
    _originScale = view->scaleX();
}

void GameChip::scaleChip(DisplayObject* view, double margin) {
    const Rectangle fitted = getCorrectRect(view, margin);
    const Point center = FieldConfig::ofGame()->halfCell();
    view->moveTo(center.x, center.y);
    // A view that is still empty has no shape to keep.
    if (!fitted.isEmpty()) {
        view->setSize(fitted.width, fitted.height);
    }
    view->alignPivot();
}

void GameChip::reset() {
    const auto view = sprite();
    if (view && _posSprite) {
        view->moveTo(_posSprite->x, _posSprite->y);
        view->setScale(_originScale);
    }
}

Ref<Texture> GameChip::texture() const {
    const auto* image = as<Image>(sprite());
    return image && image->texture() ? image->texture() : _keptTexture;
}

void GameChip::keepTexture() {
    // Named with its class, so that a kind's override of texture is not called here.
    _keptTexture = GameChip::texture();
}

void GameChip::setDecoration(Ref<GameChipDecoration> decoration) {
    _decoration = std::move(decoration);
    const auto& field = context().level().field;
    if (_decoration && parent() && field && field->layerBallsDecorations) {
        alignDecoration();
        field->layerBallsDecorations->addChild(_decoration);
    }
}

void GameChip::alignDecoration() {
    if (_decoration) {
        _decoration->moveTo(x(), y());
    }
}

namespace {

/// The flights that this game has read from its animations' settings and keeps.
struct KeptFlights {
    std::map<std::string, Ref<FlyingObjectConfig>, std::less<>> byName;
};

} // namespace

// The flag decides only whether a newly read config is stored: the lookup comes first either way,
// so a config stored by one caller also serves those that pass false. An entry without flight
// settings is not remembered, and is read again at the next call.
Ref<FlyingObjectConfig> GameChip::getFlyChipConfig(std::string_view name, bool cache) {
    auto& cached = context().one<KeptFlights>().byName;
    if (const auto found = cached.find(name); found != cached.end()) {
        return found->second;
    }
    const Value fly = Config::getAnimationConfig(name)["fly"];
    if (fly.isNull()) {
        return nullptr;
    }
    const auto config = make<FlyingObjectConfig>(fly);
    if (cache) {
        cached.emplace(name, config);
    }
    return config;
}

} // namespace skyrowan
