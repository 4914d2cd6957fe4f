#pragma once

#include "engine/core/Callback.h"
#include "game/map/IMapSelector.h"
#include "game/map/markers/NodeStates.h"

namespace skyrowan {

class DialogView;
class NodeInfoLabel;
class NodeViewConfig;
class TouchEvent;

/// Turns one of the map's decorations into a node: shows its state, takes its taps and plays its pass animation.
class NodeView : public Object, public IMapSelector {
public:
    /// The flag is the developer's wish to load the level from a file.
    using SelectHandler = Callback<NodeView*, bool>;

    void construct(NodeData* data, DisplayObject* view, NodeState state = NodeState::New);
    /// The decoration stays with the map.
    virtual void destroy();

    DisplayObject* selectorView() override { return _view; }
    DisplayObject* view() const { return _view; }
    std::string id() const override;
    Point selectorPosition() const override;
    NodeData* data() const { return _data; }
    const NodeViewConfig& config() const { return *_config; }

    NodeState state() const { return _state; }
    void setState(NodeState state);
    void setSelectNodeHandler(SelectHandler handler) { _selectNodeHandler = std::move(handler); }
    /// Tells whether an animation runs; if not, `onComplete` has been called.
    bool playPassedAnimation(Callback<> onComplete = {});
    /// Listens to the view's touches while the node is current, and in integration mode whatever its state.
    virtual void activate();
    /// Stops listening; the view stays touchable.
    void deactivate();
    bool isActive() const { return _isActive; }

protected:
    virtual void refresh();
    virtual void selectNode();
    /// A boss's node has no pass animation.
    virtual bool isBoss() const;

    DialogView* dialogView() const;
    double progress() const;
    /// The element that shows the state at the node's present progress, or none.
    Ref<DisplayObject> elementOf(NodeState state) const;

private:
    std::string elementPathOf(NodeState state) const;
    std::string displayNameOf(NodeState state) const;
    std::string passGroup() const;
    void showNumber() const;
    void onTouch(const TouchEvent& event);

    Ref<NodeData> _data;
    Ref<DisplayObject> _view;
    Ref<NodeViewConfig> _config;
    NodeState _state = NodeState::New;
    SelectHandler _selectNodeHandler;
    Ref<NodeInfoLabel> _label;
    bool _isActive = false;
};

} // namespace skyrowan
