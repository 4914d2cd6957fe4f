#pragma once

#include "engine/core/Callback.h"

#include <string>
#include <vector>

namespace skyrowan {

class DialogMobile;
class DialogView;
class TouchEvent;

/// Drives one panel of a screen's HUD. By itself it shows the configured view and opens the configured dialog at a tap.
class PanelController : public Object {
public:
    /// Without a name it is registered under its class's.
    void construct(std::string name = {});

    const std::string& name() const { return _name; }
    virtual bool isPanelAllowed() const { return true; }
    bool isActive() const { return _isActive; }
    /// Whether the view is borrowed from another controller, which builds, places and disposes it.
    bool hasExternalView() const { return _hasExternalView; }

    const Ref<DialogView>& view() const { return _view; }
    /// Only replaces the reference.
    void setView(Ref<DialogView> view) { _view = std::move(view); }
    virtual std::string viewName() const { return _viewName; }
    virtual void setViewName(const std::string& name) { _viewName = name; }
    void setDialogName(const std::string& className) { _dialogName = className; }
    int priorityIndex() const { return _priorityIndex; }
    void setPriorityIndex(int priority) { _priorityIndex = priority; }
    /// The layout blocks that it may stand in, the best first.
    const std::vector<std::string>& layoutNames() const { return _layoutNames; }
    void setLayoutNames(std::vector<std::string> names) { _layoutNames = std::move(names); }

    /// Builds its own view; throws when that is not configured.
    virtual void initView();
    void setExternalView(DialogView* view);
    /// Binds the elements of the view; runs after each build or borrowing, and at each update of the panels.
    virtual void initViewElements() {}
    /// Runs before the manager asks `isPanelAllowed`.
    virtual void update() {}
    /// Runs again at each update while the panel stays placed.
    virtual void activate();
    virtual void deactivate();
    virtual void updateOrientation(bool isLandscape);
    /// The longest duration of the group in seconds, or -1.
    virtual double startViewTweensGroup(const std::string& groupName);
    void destroyView();
    virtual void destroy();

protected:
    static Ref<DialogMobile> createDialogInstance(const std::string& className);

    /// Runs before its own view is rebuilt for another orientation.
    virtual void releaseViewElements() {}
    virtual void onViewTouch(TouchEvent& event);
    virtual void playClickSound() {}
    /// A completed tap.
    virtual void viewTouchHandler();

    std::string _name;
    Ref<DialogView> _view;
    std::string _dialogName;
    std::string _viewName;
    /// The entry that the view was last built from, with its suffixes.
    std::string _oldViewName;
    std::vector<std::string> _layoutNames;
    int _priorityIndex = 0;
    bool _isActive = false;
    bool _isLandscapeOrientation = false;
    bool _hasExternalView = false;

private:
    void disposeView();
};

using IPanelController = PanelController;

} // namespace skyrowan
