/*
 * Builds a pie-shaped sector from the texture of the "enabled" image and puts it in that image's
 * place, so that the sector's ratio shows the charge. The state setters choose through showLook()
 * which layers are visible and leave the ratio alone. Without the image or its texture there is no
 * sector, and the charge then reads as 0.
 */
#include "game/level/hud/helpers/GameHelpersPropertyView.h"

#include "engine/core/Error.h"
#include "engine/display/Image.h"
#include "engine/display/PieImage.h"
#include "game/ui/views/DialogView.h"

#include <cmath>

namespace skyrowan {
namespace {

/// A sector of nothing still shows a sliver, so that the ring reads as started.
constexpr double SLIVER = 0.001;
// Hides the sliver from readers: setProgress(0) stores 0.001, which progress() returns as 0, while
// 0.5 comes back as 0.501.
constexpr double NEAR_ZERO = 0.01;

void setShown(DisplayObject* object, bool shown) {
    if (object) {
        object->setVisible(shown);
    }
}

} // namespace

void GameHelpersPropertyView::construct(DialogView* view, const std::string& path) {
    Object::construct();
    if (!view) {
        throw Error("GameHelpersPropertyView| view is null");
    }
    _container = view->getDisplayByName(path);
    _disabled = view->getImageByName(path + ".disabled");
    _locked = view->getImageByName(path + ".locked");
    _skillDecoration = view->getDisplayByName(path + ".decorationSkill");
    const Ref<Image> enabled = view->getImageByName(path + ".enabled");
    if (!enabled || !enabled->texture()) {
        return;
    }
    _sector = make<PieImage>(enabled->texture());
    _sector->moveTo(enabled->x(), enabled->y());
    _sector->setWidth(enabled->width());
    _sector->setHeight(enabled->height());
    _sector->setTouchable(false);
    if (DisplayObjectContainer* parent = enabled->parent()) {
        // Takes the image's index among its siblings, so layers above and below keep their order.
        parent->addChildAt(_sector, parent->getChildIndex(enabled));
    } else if (auto* holder = as<DisplayObjectContainer>(_container.get())) {
        holder->addChild(_sector);
    }
    enabled->setVisible(false);
}

void GameHelpersPropertyView::setProgress(double fraction) {
    if (_sector) {
        _sector->setRatio(fraction + SLIVER);
    }
}

double GameHelpersPropertyView::progress() const {
    if (!_sector) {
        return 0;
    }
    const double ratio = _sector->ratio();
    return std::abs(ratio) < NEAR_ZERO ? 0 : ratio;
}

void GameHelpersPropertyView::showLook(bool sector, bool locked, bool skill) {
    setShown(_sector.get(), sector);
    // The unlit picture stays visible in every look, as the sector covers only the charged part.
    setShown(_disabled.get(), true);
    setShown(_locked.get(), locked);
    setShown(_skillDecoration.get(), skill);
}

void GameHelpersPropertyView::dispose() {
    if (_sector) {
        // The sector is the one display object created here; the others come from the view and are
        // left in it.
        _sector->removeFromParent(true);
        _sector = nullptr;
    }
}

} // namespace skyrowan
