/*
 * Shows a node's state on its decoration and turns touches into a selection. Each change goes
 * through `setState`, which shows one of the configured elements, hides the others and then calls
 * the virtual `refresh`, where the label and the touch listener are brought into line with the
 * state. A touch travels from `onTouch` to `selectNode` and on to the external handler, which has
 * to be set by then. The element shown depends on progress as well as state, so the same state can
 * look different from one call to the next.
 */
#include "game/map/markers/NodeView.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/Error.h"
#include "engine/display/Sprite3D.h"
#include "engine/display/input/TouchEvent.h"
#include "engine/display/text/TextField.h"
#include "foundation/config/Config.h"
#include "game/map/markers/NodeInfoLabel.h"
#include "game/map/markers/NodeViewConfig.h"
#include "game/map/personages/MapPersonagesController.h"
#include "game/player/LevelHelper.h"
#include "game/records/map/NodeData.h"
#include "game/session/Context.h"
#include "game/session/DebugSwitches.h"
#include "game/shell/MobileRoot.h"
#include "game/ui/dialogs/DialogMobile.h"
#include "game/ui/views/DialogView.h"

namespace skyrowan {

namespace {

constexpr auto PASS_GROUP = "nodePass";
/// The text fields of a won node that name its levels, as a level's chip names its own: in its passed look, and in
/// the look in which it has just been won.
constexpr const char* NUMBER_FIELDS[] = {"passed.number", "previous.number"};

// `isReady` has to be asked before `instance` is used.
bool isBackFromNewWin() {
    return context().flags().isNewLevelComplete && MobileRoot::isReady() &&
           MobileRoot::isGameStateId(MobileRoot::instance().prevStateId());
}

} // namespace

// The order matters: `dialogView` reads `_view`, and `setState` needs the data and the
// configuration. As `setState` calls the virtual `refresh`, a subclass's override already runs
// during construction.
void NodeView::construct(NodeData* data, DisplayObject* view, NodeState state) {
    _data = data;
    _view = view;
    _config =
        make<NodeViewConfig>(dialogView() ? Config::getPopupsConfig(dialogView()->configName())["config"] : Value());
    showNumber();
    setState(state);
}

void NodeView::showNumber() const {
    DialogView* view = dialogView();
    if (!view || _data->levels.empty()) {
        return;
    }
    // The levels need not be sorted: {12, 10, 11} gives "10-12", and {7} gives "7". `minmax` must
    // not be given an empty range, hence the check above.
    const auto [first, last] = std::ranges::minmax(_data->levels);
    const std::string number = first == last ? std::to_string(first) : fmt::format("{}-{}", first, last);
    for (const char* path : NUMBER_FIELDS) {
        if (const auto field = view->getTextFieldByName(path)) {
            field->setText(number);
        }
    }
}

// Listening is stopped while `_view` is still there to remove the listener from. `_data` is kept,
// so `id` still answers afterwards.
void NodeView::destroy() {
    deactivate();
    _view = nullptr;
    if (const auto label = std::exchange(_label, nullptr)) {
        label->hide();
    }
    _selectNodeHandler = nullptr;
}

std::string NodeView::id() const {
    return _data->id;
}

DialogView* NodeView::dialogView() const {
    return as<DialogView>(_view);
}

bool NodeView::isBoss() const {
    return _data->type == NodeData::NODE_TYPE_BOSS;
}

double NodeView::progress() const {
    return LevelHelper::getNodeProgress(_data, context().flags().realm);
}

Point NodeView::selectorPosition() const {
    if (!_view) {
        return {};
    }
    // A decoration that stands upright on a tilted map is placed by its holder.
    const Sprite3D* holder = as<Sprite3D>(_view->parent());
    // Each axis is decided separately, and the height is taken off to reach the top edge. A view
    // at (0, 0) and 40 high, in a holder at (120, 300), gives (120, 260).
    return {holder && _view->x() == 0 ? holder->x() : _view->x(),
            (holder && _view->y() == 0 ? holder->y() : _view->y()) - _view->height()};
}

void NodeView::setState(NodeState state) {
    _state = state;
    if (DialogView* view = dialogView()) {
        const std::string shown = elementPathOf(state);
        for (const auto& [key, path] : _config->statesMap) {
            if (const auto element = view->getDisplayByName(path)) {
                // Paths are compared, not keys, because several states may share an element: by
                // default NEW, PREVIOUS and DISABLED all name "state_new". Comparing keys would
                // let a later entry hide the element just shown. When no element is found, `shown`
                // is empty and the configured elements are hidden.
                element->setVisible(path == shown);
                path == shown ? view->playAnimations(path) : view->stopAnimations(path);
            }
        }
    }
    refresh();
}

Ref<DisplayObject> NodeView::elementOf(NodeState state) const {
    return dialogView() ? dialogView()->getDisplayByName(elementPathOf(state)) : nullptr;
}

// Tries the name refined by progress first, then the state's plain one, so a band without an
// element of its own falls back to "NodeState::CURRENT". It must be called only when there is a
// dialog view.
std::string NodeView::elementPathOf(NodeState state) const {
    for (const auto& key : {displayNameOf(state), NodeStates::keyOf(state)}) {
        const auto found = _config->statesMap.find(key);
        if (found != _config->statesMap.end() && dialogView()->getDisplayByName(found->second)) {
            return found->second;
        }
    }
    return {};
}

// The name may be that of another state, while `_state` itself stays as it is. A last node that is
// not optional shows Previous as Passed, and so does a boss's node.
std::string NodeView::displayNameOf(NodeState state) const {
    if (state == NodeState::Previous && _data->isLastNode && !NodeStates::isOptional(*_data)) {
        state = NodeState::Passed;
    } else if (state == NodeState::Current && _data->type != NodeData::NODE_TYPE_REALM) {
        const double won = progress();
        const auto bands = static_cast<double>(_config->progressPoints.size());
        // A fully won last node can still be Current; it looks just won when the player returns
        // from a new win, and passed otherwise.
        if (_data->isLastNode && won >= 1) {
            state = isBackFromNewWin() ? NodeState::Previous : NodeState::Passed;
        } else if (bands > 0 && won < 1) {
            // `won` is below 1 here, so the band runs from 0 to one less than their number: 0.5 of
            // 4 bands gives "NodeState::CURRENT2".
            return NodeStates::keyOf(state) + std::to_string(static_cast<int>(won * bands));
        }
    }
    return NodeStates::keyOf(state == NodeState::Previous && isBoss() ? NodeState::Passed : state);
}

void NodeView::refresh() {
    if (!_view) {
        return;
    }
    if (_state == NodeState::Current && NodeStates::isOptional(*_data)) {
        if (!_label) {
            _label = make<NodeInfoLabel>();
        }
        _label->update(_data);
        _label->show(as<DisplayObjectContainer>(_view));
    }
    // `_isActive` keeps a second listener from being added when the state is set again. An active
    // node that turns New or Previous goes on listening, and `onTouch` ignores its touches.
    if (_isActive && (_state == NodeState::Passed || _state == NodeState::Disabled)) {
        deactivate();
    } else if (!_isActive) {
        activate();
    }
}

void NodeView::activate() {
    if (!_view || (_state != NodeState::Current && !DebugSwitches::isIntegrationMode())) {
        return;
    }
    _view->setTouchable(true);
    _view->addEventListener(TouchEvent::TOUCH, callback(this, &NodeView::onTouch));
    _isActive = true;
}

void NodeView::deactivate() {
    if (_view) {
        _view->removeEventListener(TouchEvent::TOUCH, callback(this, &NodeView::onTouch));
    }
    _isActive = false;
}

void NodeView::onTouch(const TouchEvent& event) {
    // The state is checked again because the listener can be there in other states, as in
    // integration mode.
    if (_state == NodeState::Current && DialogMobile::isTouchPhaseValid(event) &&
        !MapPersonagesController::isMoving()) {
        selectNode();
    }
}

void NodeView::selectNode() {
    if (!_selectNodeHandler) {
        throw Error("NodeView | selectNode | invalid external handler");
    }
    _selectNodeHandler(this, false);
}

// An empty name means that there is nothing to play. A current node with some progress takes the
// group of its band: 0.5 of 4 bands gives "nodePass2", and full progress "nodePass4". Without
// bands it is plain "nodePass".
std::string NodeView::passGroup() const {
    if (isBoss()) {
        return {};
    }
    const double won = _data->type == NodeData::NODE_TYPE_REALM ? 1 : progress();
    if (_state == NodeState::Current && won > 0) {
        const auto bands = static_cast<double>(_config->progressPoints.size());
        return PASS_GROUP + (bands > 0 ? std::to_string(static_cast<int>(won * bands)) : "");
    }
    return _state == NodeState::Previous || DebugSwitches::isIntegrationMode() ? PASS_GROUP : "";
}

bool NodeView::playPassedAnimation(Callback<> onComplete) {
    const std::string group = passGroup();
    DialogView* view = dialogView();
    // Only a boss's node has no group while Previous; it moves to Passed at once, as no animation
    // will do it.
    if (group.empty() && _state == NodeState::Previous) {
        setState(NodeState::Passed);
    }
    // The view answers a group that it lacks at once or never, so the completion is made to run exactly once.
    const auto pending = std::make_shared<Callback<>>(std::move(onComplete));
    // Copies of the callback share `pending`, so whichever runs first uses up the completion for
    // all of them.
    const Callback<> finish = callback([pending] { pending->callOnce(); });
    // Tweens started on a view that is off the stage do not count as running, so the completion is
    // called right away.
    const bool runs = view && !group.empty() && view->startTweensGroup(group, finish, true) > 0 && view->stage();
    if (!runs) {
        finish();
    }
    return runs;
}

} // namespace skyrowan
