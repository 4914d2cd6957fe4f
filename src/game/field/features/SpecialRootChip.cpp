/*
 * Shows one picture over a group of cells and listens for the glass above them to break. Each such
 * event goes to HiddenObjects along with the shared cell list and the chip itself, whose
 * flyToGoal() and takeOff() are the hands it can use. The chip also ends when it leaves the stage,
 * and all ways out meet in destroy(), which does its work once.
 */
#include "game/field/features/SpecialRootChip.h"

#include "engine/display/Image.h"
#include "game/board/HiddenObjects.h"
#include "game/field/match/FieldMobile.h"
#include "game/field/model/ChipTypes.h"
#include "game/field/model/FieldConfig.h"
#include "game/session/Context.h"
#include "game/session/GameEvents.h"
#include "game/shell/assets/ImageManagerMobile.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace skyrowan {

namespace {

constexpr auto GOAL_KEY = "tsr";
constexpr auto CLONE_GOAL_KEY = "tsrc";

} // namespace

void SpecialRootChip::construct(Cells cells) {
    GameChip::construct();
    setType(ChipTypes::SPECIAL_ROOT);
    setTypeId(GOAL_KEY);
    _cells = std::move(cells);
    // Kept apart because the shared list can shrink later, while the picture's texture is named by
    // the full number of cells.
    _cellCount = static_cast<int>(_cells->size());
    const FieldConfig& config = *FieldConfig::ofGame();
    // The list must not be empty. Despite their names, these are the cells with the smallest and
    // the largest x.
    const auto [columns, rows] = std::ranges::minmax(*_cells, {}, &GridPoint::x);
    const auto [lowest, highest] = std::ranges::minmax(*_cells, {}, &GridPoint::y);
    // For two columns of 60 at a balls scale of 0.8 the box is 96 wide.
    _boxWidth = toInt32((rows.x - columns.x + 1) * config.cellSizeX * config.ballsScale);
    _boxHeight = toInt32((highest.y - lowest.y + 1) * config.cellSizeY * config.ballsScale);
    context().bus().addEventListener(GameEvents::SPECIAL_GLASS_BLOWED, callback(this, &SpecialRootChip::onGlassBlowed));
    addEventListener(REMOVED_FROM_STAGE, callback(this, &SpecialRootChip::onLeftStage));
    showPicture();
}

void SpecialRootChip::showPicture() {
    if (const auto old = sprite()) {
        old->removeFromParent(true);
    }
    const auto picture = ImageManagerMobile::createImage(texturePrefix() + std::to_string(_cellCount));
    addChild(picture);
    setSprite(picture);
    scaleChip(picture, 0);
}

void SpecialRootCloneChip::construct(Cells cells) {
    SpecialRootChip::construct(std::move(cells));
    // Set after the base call, which writes its own type and id. The picture needs no second call,
    // as texturePrefix() is virtual.
    setType(ChipTypes::SPECIAL_ROOT_CLONE);
    setTypeId(CLONE_GOAL_KEY);
}

// The margin passed in is ignored; PICTURE_MARGIN holds for every size.
void SpecialRootChip::scaleChip(DisplayObject* view, double) {
    const double ballsScale = FieldConfig::ofGame()->ballsScale;
    view->alignPivot();
    const bool isTurned = _boxWidth > _boxHeight;
    view->setRotation(isTurned ? std::numbers::pi / 2 : 0);
    const double width = isTurned ? view->height() : view->width();
    const double height = isTurned ? view->width() : view->height();
    if (width > 0 && height > 0) {
        // The smaller ratio keeps the whole picture inside without distorting it. In a box of 96
        // by 96 a picture of 170 by 170 gets (96 - 11) / 170 = 0.5.
        const double fit =
            std::min((_boxWidth - 2 * PICTURE_MARGIN) / width, (_boxHeight - 2 * PICTURE_MARGIN) / height);
        // The box was measured with the balls scale in it, so it is divided out here and in the
        // position below.
        view->setScale(view->scaleX() * fit / ballsScale);
    }
    view->moveTo((_boxWidth >> 1) / ballsScale, (_boxHeight >> 1) / ballsScale);
}

void SpecialRootChip::forgetBare(const Grid<Chip*>& glasses) {
    HiddenObjects::forgetBare(*_cells, glasses);
}

void SpecialRootChip::onGlassBlowed(const Value& data) {
    if (data.has("position")) {
        HiddenObjects::bare(record(), *_cells, data["position"].to<GridPoint>(), *this);
    }
}

void SpecialRootChip::flyToGoal() {
    if (FieldMobile* field = context().level().field) {
        const Ref<FlyingObjectConfig> flight = getFlyChipConfig(className().name(), true);
        field->taskSpecialRootBlow(this, flight.get());
    }
}

void SpecialRootChip::takeOff() {
    destroy();
}

void SpecialRootChip::onLeftStage() {
    destroy();
}

void SpecialRootChip::destroy() {
    if (destroyed()) {
        return;
    }
    // Set before the rest, so that a nested call, such as one from leaving the stage, returns at
    // once.
    setDestroyed(true);
    // The bus is shared by the whole session and would otherwise go on calling this chip.
    context().bus().removeEventListener(GameEvents::SPECIAL_GLASS_BLOWED,
                                        callback(this, &SpecialRootChip::onGlassBlowed));
    removeEventListener(REMOVED_FROM_STAGE, callback(this, &SpecialRootChip::onLeftStage));
    GameChip::destroy();
}

} // namespace skyrowan
