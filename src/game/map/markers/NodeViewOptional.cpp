/*
 * Adds a tutorial hint to the node: its elements and tweens are updated on each `refresh`, and a
 * tap completes the step named by the node's id before the usual selection goes on.
 */
#include "game/map/markers/NodeViewOptional.h"

#include "game/map/markers/NodeViewConfig.h"
#include "game/session/Context.h"
#include "game/tutorial/TutorialMobile.h"
#include "game/ui/views/DialogView.h"

namespace skyrowan {

namespace {

constexpr auto TUTORIAL = "tutorial";

} // namespace

void NodeViewOptional::refresh() {
    updateTutorial();
    NodeView::refresh();
}

void NodeViewOptional::selectNode() {
    // The step is completed first, so that `updateTutorial` finds it no longer available and the
    // hint is gone before the external handler runs.
    context().one<TutorialMobile>().setCustomStepComplete(id());
    updateTutorial();
    NodeView::selectNode();
}

void NodeViewOptional::updateTutorial() {
    DialogView* view = dialogView();
    const bool isNeeded = context().one<TutorialMobile>().isCustomStepAvailable(id());
    for (const auto& [key, path] : config().elementsMap) {
        // Only keys of `elementsMap` that begin with "tutorial" belong to the hint; other entries
        // are left alone.
        const auto element = view && key.starts_with(TUTORIAL) ? view->getDisplayByName(path) : nullptr;
        if (!element) {
            continue;
        }
        element->setVisible(isNeeded);
        if (isNeeded) {
            view->startTweensGroup(TUTORIAL);
        } else {
            view->stopTweensGroup(TUTORIAL);
        }
    }
}

} // namespace skyrowan
