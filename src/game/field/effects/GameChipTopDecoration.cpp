/*
 * Gives a special chip an animated marker, placed beside the chip's main view in that view's
 * parent. construct() picks the marker by the chip's type and lists the decoration with the level,
 * and dispose() undoes both. The marker is not a child of this sprite, so its removal has to be
 * explicit.
 */
#include "game/field/effects/GameChipTopDecoration.h"

#include "engine/core/Error.h"
#include "foundation/config/Config.h"
#include "game/field/effects/ChipEffectConfigs.h"
#include "game/field/model/ChipTypes.h"
#include "game/field/model/FieldConfig.h"
#include "game/field/model/GameChip.h"
#include "game/session/Context.h"
#include "game/shell/DisplayManager.h"
#include "game/ui/views/DialogView.h"

namespace skyrowan {
namespace {

constexpr std::pair<std::string_view, std::string_view> ENTRY_NAMES[] = {
    {ChipTypes::COMB_4X_HORIZONTAL, GameChipTopDecoration::COMB_4X_H_NAME},
    {ChipTypes::COMB_4X_VERTICAL, GameChipTopDecoration::COMB_4X_V_NAME},
    {ChipTypes::DIAGONAL, GameChipTopDecoration::COMB_T_NAME},
    {ChipTypes::WRAPPED, GameChipTopDecoration::COMB_L_NAME},
};

std::string markerViewOf(std::string_view chipType) {
    for (const auto& [type, entryName] : ENTRY_NAMES) {
        if (type == chipType) {
            return make<GameChipTopDecorationConfig>(Config::getAnimationConfig(entryName)["direction"])->viewName;
        }
    }
    // An empty name tells construct() to make no marker.
    return {};
}

/// The level's directions.
struct KeptDirections {
    std::vector<Ref<GameChipTopDecoration>> all;
};

} // namespace

std::vector<Ref<GameChipTopDecoration>>& GameChipTopDecoration::ofLevel() {
    return context().level().one<KeptDirections>().all;
}

void GameChipTopDecoration::removeDirections() {
    // The loop ends only because dispose(), reached through remove(), erases the last entry.
    while (!ofLevel().empty()) {
        ofLevel().back()->remove();
    }
}

void GameChipTopDecoration::construct(GameChip* chip, DisplayObject* mainView) {
    if (!chip || !mainView) {
        throw Error("Parameter 'chip' can not be null.");
    }
    Sprite::construct();
    _chip = chip;
    if (const std::string viewName = markerViewOf(chip->type()); !viewName.empty()) {
        createMarker(viewName, mainView->parent());
    }
    // Listed even without a marker, so removeDirections() reaches this one too.
    ofLevel().emplace_back(this);
}

void GameChipTopDecoration::createMarker(const std::string& viewName, DisplayObjectContainer* holder) {
    const auto marker = make<DialogView>(DialogView::configOf(viewName));
    // A view without any size has nothing to show; it is dropped before _topView is set, so
    // topView() stays null and topViewPos() empty.
    if (marker->width() == 0 || marker->height() == 0) {
        marker->dispose();
        return;
    }
    _topView = marker;
    marker->alignPivot();
    marker->setTouchable(false);
    if (holder) {
        _topViewPos = FieldConfig::ofGame()->halfCell();
        // In units of the art, as large as it is drawn beside the chip.
        _originalScaleTopView = marker->scale() / DisplayManager::viewScale();
        marker->moveTo(_topViewPos->x, _topViewPos->y);
        marker->setScale(_originalScaleTopView);
        holder->addChild(marker);
    }
    marker->initalizeTweens();
    marker->activateTweens();
}

void GameChipTopDecoration::dispose() {
    // Sprite::dispose() would not reach the marker, which hangs in another container. The member
    // is emptied before the removal, so the marker is not removed twice.
    if (_topView && context().level().field) {
        std::exchange(_topView, nullptr)->removeFromParent(true);
    }
    // Only the chip's present direction is cleared; one that has replaced this is left alone.
    if (_chip && _chip->direction() == this) {
        _chip->setDirection(nullptr);
    }
    _chip.reset();
    std::erase(ofLevel(), this);
    Sprite::dispose();
}

DisplayObject* GameChipTopDecoration::topView() const {
    return _topView;
}

} // namespace skyrowan
