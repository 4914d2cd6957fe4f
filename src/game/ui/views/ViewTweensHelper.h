#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Scope.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace skyrowan {

class DisplayObject;
class IAction;
class TweenUIProperties;
class UIElementTweens;

/// Hears that a tween group has ended; its function may take the group's name.
class GroupCallback : public Callback<std::string> {
public:
    using Callback::Callback;
    GroupCallback(Callback<> plain) : Callback(plain ? Callback(callback([plain] { plain(); })) : nullptr) {}
};

/// One entry of a tween list, filed for one element.
class DialogViewElementTweenData : public Object {
public:
    bool multiple() const;
    std::string type() const;

    /// The action that runs or ran last.
    Ref<IAction> tween;
    std::string eventName;
    std::string eventDataName;
    std::string group;
    /// Both are kept only while actions are still to be made.
    Ref<TweenUIProperties> tweenProperties;
    Ref<DisplayObject> target;
    /// Until the first start: takes back the jump to its first frame that a backward tween made when it was filed.
    Callback<> undoJump;
};

/// Plays the tween lists of one view: with the view, on events of the global bus, or by group.
class ViewTweensHelper : public Object {
public:
    /// Where entries without an event are filed.
    static constexpr std::string_view NO_EVENT = "EventNone";
    /// The duration of a group that has no end, or nothing to play.
    static constexpr double NO_DURATION = -1;

    void construct(DisplayObject* target = nullptr, const UIElementTweens* list = nullptr);
    void destroy();
    void setObjectTweens(DisplayObject* target, const UIElementTweens* list);

    /// Starts and stops listening for the entries' events.
    void activate();
    void deactivate() { _subscriptions.cancel(); }

    /// An empty name means every entry.
    void startTweens(std::string_view eventName = NO_EVENT);
    void stopTweens(std::string_view eventName = NO_EVENT, bool reset = true);
    /// Gives the longest duration, and calls back after it. On `NO_DURATION` it does not call back, unless the helper
    /// has no entries at all.
    double startTweensGroup(std::string_view group, const GroupCallback& onComplete = {}, bool restart = true);
    /// An empty name means every entry.
    void stopTweensGroup(std::string_view group = {}, bool reset = false);

private:
    using Entries = std::vector<Ref<DialogViewElementTweenData>>;

    Entries entriesOfEvent(std::string_view eventName) const;
    Entries entriesOfGroup(std::string_view group) const;
    void onEvent(Event& event);

    Entries _entries;
    Scope _subscriptions;
};

} // namespace skyrowan
