/*
 * Turns a list of panel configurations into placed and active panels. init finds or creates a
 * controller for each enabled configuration, gives it an own or a shared view, and puts the view
 * into the first layout block that accepts it; update repeats the permission check and the placing
 * for the registered controllers. The list of controllers keeps the order of registration, so
 * passes that need another order sort a copy. Both init and update end by restarting the attention
 * animations and updating the layout.
 */
#include "game/ui/panels/StatePanels.h"

#include "engine/core/Error.h"
#include "engine/time/Clock.h"
#include "foundation/Log.h"
#include "game/session/DebugSwitches.h"
#include "game/shell/layout/LayoutBlock.h"
#include "game/shell/states/StateLayout.h"
#include "game/shell/states/StatePanelsConfig.h"
#include "game/ui/panels/StatePanelsAnimationsController.h"
#include "game/ui/views/DialogView.h"

#include <algorithm>

namespace skyrowan {

void StatePanels::add(PanelController* controller) {
    if (!controller) {
        return;
    }
    const auto namesake = std::ranges::find(_controllers, controller->name(), &PanelController::name);
    if (DebugSwitches::isDebugEnabled()) {
        if (controller->name().empty()) {
            throw Error("Invalid panel controller name");
        }
        if (namesake != _controllers.end() && *namesake != controller) {
            throw Error("Panel controller named '{}' is already exists", controller->name());
        }
    }
    // A controller with a known name takes the place of the earlier one and keeps its position in
    // the order; with debugging on, a different object under that name has already thrown above.
    if (namesake == _controllers.end()) {
        _controllers.push_back(controller);
    } else {
        *namesake = controller;
    }
}

PanelController* StatePanels::getPanelController(std::string_view name) const {
    const auto found = std::ranges::find(_controllers, name, &PanelController::name);
    return found == _controllers.end() ? nullptr : found->get();
}

DialogView* StatePanels::getPanelView(std::string_view name) const {
    const PanelController* controller = getPanelController(name);
    return controller ? controller->view().get() : nullptr;
}

void StatePanels::init(StateLayout* layout, const StatePanelsConfig* config) {
    if (!layout || !layout->rootBlock()) {
        throw Error("Invalid layout");
    }
    if (!config || !config->panels) {
        throw Error("Invalid config");
    }
    _layout = layout;

    // A copy, so that dropping null entries and sorting leave the caller's configuration as it
    // was.
    std::vector<Ref<PanelConfig>> panels = *config->panels;
    std::erase(panels, nullptr);
    // Higher priorities come first, because a block goes to the first panel that takes it. The
    // sort is stable: priorities 5, 9, 5 run as the 9, then both 5s in their listed order.
    std::ranges::stable_sort(panels, std::greater(), [](const PanelConfig* panel) { return panel->priorityIndex; });
    // Blocks named by disabled panels are hidden as well; placeToBlock shows again those that
    // receive a view.
    for (const PanelConfig* panel : panels) {
        hideBlocks(panel->layoutNames);
    }
    // When no configuration names a block, which includes an empty list, the blocks of the
    // controllers registered so far are hidden instead.
    if (std::ranges::all_of(panels, [](const PanelConfig* panel) { return panel->layoutNames.empty(); })) {
        hideControllersBlocks();
    }
    for (const PanelConfig* panel : panels) {
        if (panel->enabled) {
            initPanel(*panel);
        }
    }

    if (!config->panelsAnimations.empty()) {
        _animationsController = make<StatePanelsAnimationsController>(config->panelsAnimations);
    }
    restartAnimations();
    _layout->update();
    // Until this is set, update leaves the controllers alone.
    _initialized = true;
}

void StatePanels::initPanel(const PanelConfig& config) {
    if (config.controllerName.empty()) {
        Log::error("Invalid 'controllerName' param of panel " + config.name);
        return;
    }
    PanelController* controller = getPanelController(config.controllerName);
    if (!controller) {
        // A name without a registered controller gets a plain PanelController, driven by the
        // configured view and dialog names.
        controller = addPanelController(make<PanelController>(config.controllerName));
    }
    controller->setViewName(config.viewName);
    controller->setDialogName(config.dialogClassName);
    controller->setPriorityIndex(static_cast<int>(config.priorityIndex));
    controller->setLayoutNames(config.layoutNames);
    // The settings above are stored even for a panel that is not allowed now, so a later update
    // can build and place it.
    if (!controller->isPanelAllowed()) {
        return;
    }
    initControllerView(*controller);
    if (placeToBlock(*controller)) {
        controller->activate();
    }
}

void StatePanels::initControllerView(PanelController& controller) {
    // Sharing needs the same view name and the same non-empty layout names in the same order:
    // lists A, B and B, A do not match. Two such panels then stand on one view in one block.
    const auto lender = std::ranges::find_if(_controllers, [&](const PanelController* other) {
        return other != &controller && other->view() && other->viewName() == controller.viewName() &&
               !other->layoutNames().empty() && other->layoutNames() == controller.layoutNames();
    });
    if (lender == _controllers.end()) {
        controller.initView();
    } else {
        controller.setExternalView((*lender)->view());
    }
}

bool StatePanels::placeToBlock(const PanelController& controller) {
    DialogView* view = controller.view();
    if (!_layout || !view) {
        return false;
    }
    // The first block that is empty or already holds this view wins. If A is held by another view,
    // a panel with A and B lands in B; if both are held, it stays unplaced and is not activated by
    // the callers.
    for (const std::string& name : controller.layoutNames()) {
        LayoutBlock* block = _layout->getChildBlock(name);
        if (!block) {
            Log::error("Current state layout has no child " + name);
        } else if (!block->element() || block->element() == view) {
            block->setVisible(true);
            // Putting a shared view into the block is left to its owner.
            if (!controller.hasExternalView()) {
                block->setElement(view);
            }
            return true;
        }
    }
    return false;
}

void StatePanels::hideBlocks(const std::vector<std::string>& names) {
    for (const std::string& name : names) {
        if (LayoutBlock* block = _layout->getChildBlock(name)) {
            block->setVisible(false);
        }
    }
}

void StatePanels::hideControllersBlocks() {
    for (const PanelController* controller : _controllers) {
        hideBlocks(controller->layoutNames());
    }
}

void StatePanels::update() {
    if (_initialized) {
        updateControllers();
    }
    restartAnimations();
    if (_layout) {
        _layout->update();
    }
}

void StatePanels::updateControllers() {
    // The copy holds references, so the loops stay valid even if a controller changes the
    // registration during its update.
    Controllers controllers = _controllers;
    // All views leave their blocks before the first is placed again; otherwise a block still held
    // by a panel of low priority would look taken to one of higher priority.
    for (const PanelController* controller : controllers) {
        if (auto* block = controller->view() ? as<LayoutBlock>(controller->view()->parent()) : nullptr) {
            block->removeElement();
        }
    }
    hideControllersBlocks();
    // An owner places a shared view before its borrowers bind to it.
    std::ranges::stable_sort(controllers, {}, [](const PanelController* controller) {
        // Pairs compare by their first value, then by the second: owners with priorities 9 and 2
        // give (false, -9) and (false, -2) and run in that order, ahead of the borrowers.
        return std::pair(controller->hasExternalView(), -controller->priorityIndex());
    });
    for (PanelController* controller : controllers) {
        updateController(*controller);
    }
}

void StatePanels::updateController(PanelController& controller) {
    controller.update();
    if (!controller.isPanelAllowed()) {
        controller.deactivate();
        // A borrower must not take a shared view off the stage, since its owner may still show it.
        if (controller.view() && !controller.hasExternalView()) {
            controller.view()->removeFromParent(true);
        }
        // Without a view, the next update that allows the panel goes through initControllerView
        // and chooses anew between building and borrowing.
        controller.setView(nullptr);
        return;
    }
    if (controller.view()) {
        controller.initViewElements();
    } else {
        initControllerView(controller);
    }
    if (placeToBlock(controller)) {
        controller.view()->setVisible(true);
        controller.activate();
    }
}

void StatePanels::updateOrientation(bool isLandscape) {
    Controllers controllers = _controllers;
    // Owners go first, so that borrowers bind to views that are already rebuilt.
    std::ranges::stable_sort(controllers, {}, &PanelController::hasExternalView);
    for (PanelController* controller : controllers) {
        controller->updateOrientation(isLandscape);
    }
    restartAnimations();
}

void StatePanels::restartAnimations() {
    if (_animationsController) {
        _animationsController->update(*this);
    }
}

void StatePanels::startPanelsTweens(const std::string& groupName, Callback<const std::string&> onComplete) {
    if (groupName.empty()) {
        return;
    }
    double longest = -1;
    for (PanelController* controller : Controllers(_controllers)) {
        if (controller->isPanelAllowed() && controller->view()) {
            longest = std::max(longest, controller->startViewTweensGroup(groupName));
        }
    }
    // The value -1 stands for no tween. Durations of 0.4, -1 and 1.2 make the callback wait 1.2
    // seconds; with -1 from every panel it runs at once.
    if (longest > -1) {
        Clock::main().delayCall(callback([onComplete, groupName] { onComplete(groupName); }), longest);
    } else {
        onComplete(groupName);
    }
}

void StatePanels::remove() {
    if (const auto animations = std::exchange(_animationsController, nullptr)) {
        animations->destroy();
    }
    // The member list is emptied first, so a controller that looks for another while being
    // destroyed finds none.
    for (PanelController* controller : std::exchange(_controllers, {})) {
        controller->destroy();
    }
    _initialized = false;
    _layout = nullptr;
}

} // namespace skyrowan
