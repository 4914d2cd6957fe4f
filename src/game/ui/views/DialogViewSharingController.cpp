/*
 * Keeps a registry of dialog views by id and resolves dotted paths through it. Each id owns a list
 * in order of adding, so when the newest view is removed, lookups fall back to its earlier
 * namesake. Display lookups try the text as an element path first and as a plain view id second.
 */
#include "game/ui/views/DialogViewSharingController.h"

#include "game/ui/views/DialogView.h"

#include <algorithm>

namespace skyrowan {

void DialogViewSharingController::addDialogView(DialogView* view) {
    if (view && !view->id().empty()) {
        _views[view->id()].emplace_back(view);
    }
}

void DialogViewSharingController::removeDialogView(const DialogView* view) {
    // The view is sought under its present id, which must therefore be the one it was added with.
    const auto entry = view ? _views.find(view->id()) : _views.end();
    if (entry == _views.end()) {
        return;
    }
    auto& namesakes = entry->second;
    if (const auto found = std::find(namesakes.begin(), namesakes.end(), view); found != namesakes.end()) {
        namesakes.erase(found);
    }
    // An emptied list must leave the map, because getDialogView calls back() on whatever list it
    // finds.
    if (namesakes.empty()) {
        _views.erase(entry);
    }
}

Ref<DialogView> DialogViewSharingController::getDialogView(std::string_view id) const {
    const auto entry = _views.find(id);
    return entry == _views.end() ? nullptr : entry->second.back();
}

Ref<UIElement> DialogViewSharingController::getDialogViewElement(std::string_view path) const {
    const std::size_t prefixEnd = path.find("::");
    // In "a.b::c.d.e" the search starts at the "::", so the id is "a.b::c" and the element path is
    // "d.e".
    const std::size_t dot = path.find('.', prefixEnd == path.npos ? 0 : prefixEnd);
    const auto view = dot == path.npos ? nullptr : getDialogView(path.substr(0, dot));
    return view ? view->getElementByName(path.substr(dot + 1)) : nullptr;
}

Ref<DisplayObject> DialogViewSharingController::getDisplayObjectByName(std::string_view pathOrId) const {
    if (const auto element = getDialogViewElement(pathOrId)) {
        return element->display();
    }
    return getDialogView(pathOrId);
}

} // namespace skyrowan
