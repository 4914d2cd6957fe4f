/*
 * Adds configured views to the screens they name as those start, and removes them when the screens
 * stop. State events from MobileRoot drive build() and the cleanup, while _uiData holds what is on
 * display so that touches, turns of the stage and stops can find their entries. An entry belongs
 * to a screen when its stateID equals the screen's.
 */
#include "game/ui/panels/AdditionalGUIManager.h"

#include "engine/host/Host.h"
#include "foundation/config/Config.h"
#include "game/session/Context.h"
#include "game/session/GameEvents.h"
#include "game/shell/DisplayManager.h"
#include "game/shell/MobileRoot.h"
#include "game/shell/layout/LayoutBlock.h"
#include "game/shell/layout/LayoutHelper.h"
#include "game/shell/states/State.h"
#include "game/shell/states/StateView.h"
#include "game/ui/dialogs/DialogRegistry.h"
#include "game/ui/dialogs/Dialogs.h"
#include "game/ui/views/DialogView.h"

#include <algorithm>

namespace skyrowan {

/// One configured view of a screen.
struct AdditionalGUIParams : Record<AdditionalGUIParams> {
    static void describe(Members<AdditionalGUIParams>& members) {
        members.field("id", &AdditionalGUIParams::id);
        members.field("stateID", &AdditionalGUIParams::stateID);
        members.field("viewName", &AdditionalGUIParams::viewName);
        members.field("layoutName", &AdditionalGUIParams::layoutName);
        members.field("dialogClassName", &AdditionalGUIParams::dialogClassName);
    }

    int id = 0;
    std::string stateID;
    std::string viewName;
    std::string layoutName;
    // May be empty, and then a tap on the view does nothing.
    std::string dialogClassName;
};

void AdditionalGUIManager::construct() {
    MobileRoot& root = MobileRoot::instance();
    root.addEventListener(EventName{"stateStarted"}, callback(this, &AdditionalGUIManager::onStateStarted));
    root.addEventListener(EventName{"stateStopped"}, callback(this, &AdditionalGUIManager::onStateStopped));
    context().bus().addEventListener(GameEvents::ORIENTATION_CHANGED,
                                     callback(this, &AdditionalGUIManager::onOrientationChanged));
}

void AdditionalGUIManager::onStateStarted(State* state) {
    // An empty state ID is refused because entries without a stateID would match it.
    if (!state || !state->view() || state->stateID().empty()) {
        return;
    }
    // The configuration is parsed anew for every screen that starts, so each start works with its
    // own params objects.
    for (AdditionalGUIParams* params :
         SerializableObject::parseVector<Ref<AdditionalGUIParams>>(Config::getDisplayConfig(CONFIG_NAME))) {
        if (params && params->stateID == state->stateID() && !params->layoutName.empty() && !params->viewName.empty()) {
            build(*state, *params);
        }
    }
}

void AdditionalGUIManager::build(State& state, AdditionalGUIParams& params) {
    const std::string configName =
        DialogView::getCorrectConfigName(params.viewName, DisplayManager::isLandscapeOrientation());
    const Value entry = Config::getPopupsConfig(configName);
    if (entry.isNull()) {
        return;
    }
    const Ref<LayoutBlock> block =
        LayoutHelper::createScreenRelativeBlock(LayoutHelper::getBlockDescription(params.layoutName));
    const auto view = make<DialogView>(entry, DialogView::getConfigNameBase(configName));
    view->addEventListener(TouchEvent::TOUCH, callback(this, &AdditionalGUIManager::onViewTouch));
    state.view()->addChild(block);
    // The view goes into the block and not straight onto the screen, so onOrientationChanged() can
    // lay it out again through the block's description.
    block->addElement(view, true);
    block->alignElement("center", "center", true);
    // The parsed list is gone once onStateStarted() returns, so the reference in this entry keeps
    // params alive for the later callbacks.
    _uiData.push_back({&params, block, view});
}

void AdditionalGUIManager::onViewTouch(TouchEvent& event) {
    // The listener sits on the whole view, so the entry is found by currentTarget() and not by the
    // child that was touched.
    const auto touched =
        std::ranges::find_if(_uiData, [&](const AdditionalGUI& gui) { return gui.view == event.currentTarget(); });
    if (!DialogMobile::isTouchPhaseValid(event) || touched == _uiData.end() ||
        touched->params->dialogClassName.empty()) {
        return;
    }
    if (const Ref<DialogMobile> dialog = DialogRegistry::create(touched->params->dialogClassName)) {
        context().get<Dialogs>().showDialog(dialog);
    } else {
        context().host().trace("[ERROR] AdditionalGUIManager | Uncknown className");
    }
}

void AdditionalGUIManager::onStateStopped(State* state) {
    // A null state matches nothing, so a stop without a state leaves all entries in place.
    const auto isOfState = [&](const AdditionalGUI& gui) { return state && gui.params->stateID == state->stateID(); };
    for (const AdditionalGUI& gui : _uiData) {
        if (isOfState(gui)) {
            gui.view->removeFromParent(true);
            gui.layoutBlock->removeFromParent(true);
        }
    }
    // Erased after the loop, since erasing during it would invalidate the iteration; the shared
    // test picks the same entries both times.
    std::erase_if(_uiData, isOfState);
}

void AdditionalGUIManager::onOrientationChanged() {
    for (const AdditionalGUI& gui : _uiData) {
        // Entries of other screens are left alone. The block gets the layout for the new
        // orientation, while the view stays the one that build() made.
        if (gui.params->stateID == MobileRoot::currentStateID()) {
            LayoutHelper::updateBlockDescription(gui.layoutBlock,
                                                 LayoutHelper::getBlockDescription(gui.params->layoutName));
        }
    }
}

} // namespace skyrowan
