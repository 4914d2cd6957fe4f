// The part of EventPathHelper that merges configuration trees. Lists are merged like maps keyed by position.

#include "foundation/config/Config.h"
#include "foundation/config/EventPathHelper.h"
#include "foundation/records/SerializableObject.h"
#include "foundation/utils/ObjectUtils.h"

#include <algorithm>

namespace skyrowan {
namespace {

/// Only a map, a list or a record can name a base or hold one that does: the rest of a tree is passed over
/// without a copy or a key made for it.
bool canHoldBase(const Value& value) {
    return value.isMap() || value.isList() || value.isObject();
}

/// A list, or a map without a member that names a base: merged in its place, without a copy of it or a key made for
/// it first, since only a map's own member names a base. Only what walks over its own members changes in the merge.
bool namesNoBase(const Value& value) {
    return value.isList() || (value.isMap() && !value.members().find(EventPathHelper::BASE_OBJECT_KEY));
}

bool isScalar(const Value& value) {
    return value.isString() || value.isNumber() || value.isBool();
}

void removeMember(const Value& container, std::string_view key) {
    if (!container.erase(key)) {
        ObjectUtils::setValue(container, key, nullptr);
    }
}

/// The sibling in `container` that `patch` names as its base; absent when there is none.
Value baseOf(const Value& patch, const Value& container) {
    const Value name = patch[EventPathHelper::BASE_OBJECT_KEY];
    return name.isNull() ? Value() : ObjectUtils::getValue(container, name.toString());
}

Value patchedCopy(const Value& base, const Value& patch) {
    return EventPathHelper::mergeWithDiff(SerializableObject::copyObject(base), patch);
}

void toggle(ValueList& items, const Value& text) {
    const auto found = std::find(items.begin(), items.end(), text);
    if (found == items.end()) {
        items.push_back(text);
    } else {
        items.erase(found);
    }
}

void mergeMobileList(const Value& list, const Value& changes) {
    ValueList& items = list.editItems();
    const bool togglesTexts = !Config::home().isIntegrationMode;
    for (const auto& [position, change] : ObjectUtils::entries(changes)) {
        if (togglesTexts && change.isString()) {
            toggle(items, change);
        } else {
            ObjectUtils::setValue(list, position, change);
        }
    }
}

} // namespace

Value EventPathHelper::mergeConfigs(const Value& acceptor, const Value& source) {
    if (acceptor.isNull()) {
        return source.valueOr(acceptor);
    }
    for (const auto& [key, value] : ObjectUtils::entries(source)) {
        const Value current = ObjectUtils::getValue(acceptor, key);
        if (current.isNull() || value.isString() || value.isNumber() || value.isList()) {
            ObjectUtils::setValue(acceptor, key, value);
        } else {
            mergeConfigs(current, value);
        }
    }
    return acceptor;
}

Value EventPathHelper::mergeMobileConfigs(const Value& acceptor, const Value& source) {
    for (const auto& [key, value] : ObjectUtils::entries(source)) {
        const Value current = ObjectUtils::getValue(acceptor, key);
        if (current.isNull() || value.isString() || value.isNumber()) {
            ObjectUtils::setValue(acceptor, key, value);
        } else if (value.isList()) {
            mergeMobileList(current, value);
        } else {
            mergeMobileConfigs(current, value);
        }
    }
    return acceptor;
}

Value EventPathHelper::mergeGUIConfigs(const Value& acceptor, const Value& source) {
    return acceptor.isNull() ? source : SerializableObject::mergeObjects(acceptor, source);
}

Value EventPathHelper::mergeWithDiff(const Value& acceptor, const Value& source) {
    for (const auto& [key, value] : ObjectUtils::entries(source)) {
        const Value current = ObjectUtils::getValue(acceptor, key);
        if (current.isNull()) {
            const Value base = baseOf(source, acceptor);
            ObjectUtils::setValue(acceptor, key, base.isNull() ? value : patchedCopy(base, value));
        } else if (isScalar(value)) {
            ObjectUtils::setValue(acceptor, key, value);
        } else if (value.size() == 0) {
            removeMember(acceptor, key);
        } else {
            mergeWithDiff(current, value);
        }
    }
    return acceptor;
}

Value EventPathHelper::diffMergeMethod(const Value& tree) {
    if (tree.isMap()) {
        // Walked by position without a copy of the members: a patched member takes its own place, so none moves.
        const ValueMap& members = tree.members();
        for (std::size_t position = 0; position < members.size(); ++position) {
            const auto& [key, entry] = *(members.begin() + static_cast<std::ptrdiff_t>(position));
            if (namesNoBase(entry)) {
                diffMergeMethod(entry);
            } else if (canHoldBase(entry)) {
                diffMergeEntry(tree, key, Value(entry));
            }
        }
    } else if (tree.isList()) {
        for (std::size_t position = 0; position < tree.size(); ++position) {
            if (const Value& item = tree.items()[position]; namesNoBase(item)) {
                diffMergeMethod(item);
            } else if (canHoldBase(item)) {
                diffMergeEntry(tree, std::to_string(position), Value(item));
            }
        }
    } else if (tree.isObject()) {
        for (const auto& [key, entry] : ObjectUtils::entries(tree)) {
            diffMergeEntry(tree, key, entry);
        }
    }
    return tree;
}

void EventPathHelper::diffMergeEntry(const Value& tree, std::string_view key, const Value& entry) {
    if (!canHoldBase(entry)) {
        return;
    }
    const Value base = baseOf(entry, tree);
    if (base.isNull()) {
        diffMergeMethod(entry);
    } else {
        ObjectUtils::setValue(tree, std::string(key), patchedCopy(base, entry));
    }
}

} // namespace skyrowan
