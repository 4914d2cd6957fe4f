/*
 * Files the descriptions of a tween list as entries and plays them on request. An entry with
 * neither event nor group gets a paused action at once; any other keeps its description and
 * target, and makes its action when started. After activate, bus events reach onEvent, which
 * starts the matching entries, while startTweens and startTweensGroup pick theirs from the same
 * list directly. destroy stops what runs, discards what never started and takes back early changes
 * to the targets.
 */
#include "game/ui/views/ViewTweensHelper.h"

#include "engine/core/Property.h"
#include "engine/display/DisplayObject.h"
#include "game/animation/actions/BaseStarter.h"
#include "game/animation/actions/TweenPackage.h"
#include "game/session/Context.h"
#include "game/shell/views/records/TweenUIProperties.h"
#include "game/ui/dialogs/DialogMobile.h"
#include "game/ui/panels/PanelController.h"

#include <algorithm>

namespace skyrowan {
namespace {

using Entry = DialogViewElementTweenData;

/// A paused action takes the target's present state for its start.
Ref<IAction> makeAction(DisplayObject* target, TweenUIProperties& description, bool paused, bool restartable) {
    if (auto* animation = as<TweenBoneAnimationUIProperties>(&description)) {
        return make<BoneAnimationStarter>(target, animation, nullptr, paused, restartable);
    }
    if (auto* particles = as<TweenParticlesUIProperties>(&description)) {
        return make<ParticlesStarter>(target, particles, nullptr, paused, restartable);
    }
    return TweenPackage::tween(target, description.configName, nullptr, {}, paused, paused, restartable);
}

bool hasNothingToPlay(const TweenUIProperties& description) {
    // Only a plain tween needs a config name, so a record of another type passes without one.
    return description.configName.empty() &&
           (description.type.empty() || description.type == TweenUIProperties::TYPE_TWEEN);
}

/// Makes the paused action of an entry that starts with the view, and notes what that did to the target.
void prepareAction(Entry& entry, DisplayObject* target, TweenUIProperties& description) {
    struct Jump {
        const Property* property;
        double from;
        double to = 0;
    };
    std::vector<Jump> jumps;
    // Making the action may change the target at once, so these properties are read before and
    // after it: an alpha that falls from 1 to 0 is noted as from 1, to 0. The target must have all
    // six.
    for (const std::string_view name : {"x", "y", "scaleX", "scaleY", "rotation", "alpha"}) {
        const Property* property = target->findProperty(name);
        jumps.push_back({property, property->get(*target)});
    }
    entry.tween = makeAction(target, description, true, !description.isOneOff);
    for (Jump& jump : jumps) {
        jump.to = jump.property->get(*target);
    }
    entry.undoJump = callback(target, [target, jumps] {
        for (const Jump& jump : jumps) {
            // A property that has moved on since the jump is left alone. destroy runs these
            // callbacks last entry first, so stacked jumps unwind: after 1 to 0.5 and then 0.5 to
            // 0, the second callback turns 0 into 0.5, and the first then finds its 0.5 and
            // restores 1.
            if (jump.property->get(*target) == jump.to) {
                jump.property->set(*target, jump.from);
            }
        }
    });
}

Ref<Entry> fileEntry(DisplayObject* target, TweenUIProperties& description) {
    const auto entry = make<Entry>();
    entry->eventName = description.eventName.empty() ? ViewTweensHelper::NO_EVENT : description.eventName;
    entry->eventDataName = description.eventData;
    entry->group = description.groupName;
    // An entry with a group but no event is filed under NO_EVENT as well, yet it is not prepared
    // here, since it waits for its group.
    if (description.eventName.empty() && description.groupName.empty()) {
        prepareAction(*entry, target, description);
        // Null tells setObjectTweens to file nothing.
        return entry->tween ? entry : nullptr;
    }
    entry->tweenProperties = &description;
    entry->target = target;
    return entry;
}

/// True when it has made a new action, which is then running.
bool renewAction(Entry& entry) {
    // An entry marked multiple gets a new action at each start; others make one at the first start
    // and reuse it. A prepared entry has no description, so its action is never replaced.
    if ((entry.tween && !entry.multiple()) || !entry.tweenProperties || !entry.target) {
        return false;
    }
    entry.tween = makeAction(entry.target, *entry.tweenProperties, false, true);
    return true;
}

void startTween(Entry& entry) {
    // From the first start on, the target's state belongs to the tween, and destroy must no longer
    // take the jump back.
    entry.undoJump = nullptr;
    // A renewed action already runs, and an old one that is still running is left to play on.
    if (!renewAction(entry) && entry.tween && entry.tween->paused()) {
        entry.tween->start();
    }
}

void stopAll(const std::vector<Ref<Entry>>& entries, bool reset) {
    for (const auto& entry : entries) {
        if (entry->tween && !entry->tween->paused()) {
            entry->tween->stop(false, reset);
        }
    }
}

/// The entry's action, now running; none when it has no live one.
Ref<IAction> startInGroup(Entry& entry, bool restart) {
    // Prepared entries have no group and so never get here, which is why no undoJump needs
    // clearing.
    const bool isNew = renewAction(entry);
    const Ref<IAction> action = entry.tween;
    if (!action || !action->target()) {
        return nullptr;
    }
    // The restart relies on stop() leaving the action paused, so that the next check starts it
    // again. A new action has only just begun and is spared.
    if (restart && !isNew && !action->paused()) {
        action->stop();
    }
    if (action->paused()) {
        action->start();
    }
    return action;
}

std::string nameOfData(const Value& data) {
    if (const auto* dialog = data.toObject<DialogMobile>()) {
        return dialog->name();
    }
    const auto* panel = data.toObject<PanelController>();
    return panel ? panel->name() : "";
}

} // namespace

bool DialogViewElementTweenData::multiple() const {
    return tweenProperties && tweenProperties->multiple;
}

std::string DialogViewElementTweenData::type() const {
    // An entry prepared at filing keeps no description, so it reports the plain tween type.
    return tweenProperties ? tweenProperties->type : std::string(TweenUIProperties::TYPE_TWEEN);
}

void ViewTweensHelper::construct(DisplayObject* target, const UIElementTweens* list) {
    setObjectTweens(target, list);
}

void ViewTweensHelper::destroy() {
    deactivate();
    // The list is emptied before any action stops, so whatever calls back into the helper
    // meanwhile finds no entries, and the loops below walk a list that cannot change.
    const Entries entries = std::exchange(_entries, {});
    stopAll(entries, false);
    // A prepared action that never started would otherwise keep itself alive.
    for (const auto& entry : entries) {
        if (entry->tween && entry->tween->paused()) {
            entry->tween->discard();
        }
    }
    // Or the next helper would take that first frame for the element's place of rest.
    for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
        (*entry)->undoJump.callOnce();
    }
}

// Adds to the entries already filed, so one helper can serve many targets.
void ViewTweensHelper::setObjectTweens(DisplayObject* target, const UIElementTweens* list) {
    if (!target || !list) {
        return;
    }
    for (const auto& description : list->tweens) {
        if (!description || hasNothingToPlay(*description)) {
            continue;
        }
        if (const auto entry = fileEntry(target, *description)) {
            _entries.push_back(entry);
        }
    }
}

void ViewTweensHelper::activate() {
    // Dropping the old subscriptions first keeps a second call from listening twice. Entries filed
    // after this call are heard only once activate is called again.
    deactivate();
    for (const auto& entry : _entries) {
        if (entry->eventName != NO_EVENT) {
            _subscriptions.listen(context().bus(), EventName::of(entry->eventName),
                                  callback(this, &ViewTweensHelper::onEvent));
        }
    }
}

ViewTweensHelper::Entries ViewTweensHelper::entriesOfEvent(std::string_view eventName) const {
    // Callers get a copy, so they can start or stop actions even if the helper's own list changes
    // meanwhile.
    Entries selected = _entries;
    if (!eventName.empty()) {
        std::erase_if(selected, [eventName](const auto& entry) {
            // An ungrouped entry without an event matches NO_EVENT, but one in group "intro" is
            // passed over: only its group or an empty name reaches it.
            return entry->eventName != eventName || (eventName == NO_EVENT && !entry->group.empty());
        });
    }
    return selected;
}

ViewTweensHelper::Entries ViewTweensHelper::entriesOfGroup(std::string_view group) const {
    Entries selected = _entries;
    std::erase_if(selected, [group](const auto& entry) { return !group.empty() && entry->group != group; });
    return selected;
}

void ViewTweensHelper::onEvent(Event& event) {
    const std::string dataName = nameOfData(event.data());
    for (const auto& entry : entriesOfEvent(event.name().text())) {
        // An entry without a data name answers whatever the event carries; one that asks for
        // "Shop" starts only for a dialog or panel of that name.
        if (entry->eventDataName.empty() || entry->eventDataName == dataName) {
            startTween(*entry);
        }
    }
}

void ViewTweensHelper::startTweens(std::string_view eventName) {
    for (const auto& entry : entriesOfEvent(eventName)) {
        startTween(*entry);
    }
}

void ViewTweensHelper::stopTweens(std::string_view eventName, bool reset) {
    stopAll(entriesOfEvent(eventName), reset);
}

double ViewTweensHelper::startTweensGroup(std::string_view group, const GroupCallback& onComplete, bool restart) {
    if (group.empty()) {
        return NO_DURATION;
    }
    // The completion callback may run long after the caller's string_view has lost its text, so it
    // captures an owned copy.
    const std::string name(group);
    if (_entries.empty()) {
        onComplete(name);
        return NO_DURATION;
    }
    Ref<IAction> longest;
    for (const auto& entry : entriesOfGroup(group)) {
        const auto action = startInGroup(*entry, restart);
        // On a tie the later entry wins: durations of 2, -1 and 2 pick the last. A group in which
        // all are -1 ends at the duration check below.
        if (action && (!longest || action->duration() >= longest->duration())) {
            longest = action;
        }
    }
    if (!longest) {
        return NO_DURATION;
    }
    // A reused action may still carry the handler of an earlier start, so it is cleared even when
    // this call sets none.
    longest->setCompleteHandler(nullptr);
    if (longest->duration() <= NO_DURATION) {
        return NO_DURATION;
    }
    if (onComplete) {
        longest->setCompleteHandler(callback([onComplete, name] { onComplete(name); }));
    }
    return longest->duration();
}

void ViewTweensHelper::stopTweensGroup(std::string_view group, bool reset) {
    stopAll(entriesOfGroup(group), reset);
}

} // namespace skyrowan
