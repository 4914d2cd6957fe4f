/*
 * Keeps the dialogs' views and the modal mask in one display container. Views are added on top,
 * and the mask is then moved by child index to lie directly beneath the active view or its side
 * panel. The configuration record is shared, so the mask's colour and alpha are read afresh at
 * each update.
 */
#include "game/ui/dialogs/DialogCanvas.h"

#include "engine/core/Error.h"
#include "engine/display/DisplayObjectContainer.h"
#include "engine/display/Quad.h"
#include "game/shell/DisplayManager.h"
#include "game/ui/dialogs/DialogManagerConfig.h"

#include <algorithm>

namespace skyrowan {

DialogCanvas::DialogCanvas(DisplayObjectContainer* container, const DialogManagerConfig& config)
    : _container(container), _config(&config), _mask(make<Quad>(1, 1)) {
    if (!container) {
        throw Error("Parameter 'canvas' can not be null.");
    }
    _mask->setName("modalMask");
}

void DialogCanvas::addView(DisplayObject& view) {
    view.setVisible(true);
    _container->addChild(&view);
}

void DialogCanvas::showMask() {
    if (!_mask->parent()) {
        updateMask();
        _container->addChild(_mask);
    }
}

void DialogCanvas::placeMask(DisplayObject* view, DisplayObject* sidePanel) {
    showMask();
    // From the top the mask does not shift the indices of the others.
    const int top = _container->numChildren() - 1;
    _container->setChildIndex(_mask, top);
    int index = _container->getChildIndex(view);
    if (index < 0) {
        index = std::max(top - 1, 0);
    } else if (const int panelIndex = _container->getChildIndex(sidePanel); panelIndex >= 0) {
        index = std::min(index, panelIndex);
    }
    // Taking the view's index pushes the view up by one: with children A, B, C and the mask at 3,
    // a mask set to B's index 1 leaves B at 2.
    _container->setChildIndex(_mask, index);
}

void DialogCanvas::hideMask() {
    _mask->removeFromParent();
}

void DialogCanvas::updateMask() {
    _mask->setColor(_config->maskParams->color);
    _mask->setAlpha(_config->maskParams->alpha);
    _mask->setSize(DisplayManager::stageWidth(), DisplayManager::stageHeight());
}

} // namespace skyrowan
