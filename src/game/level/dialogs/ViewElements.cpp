/*
 * Looks elements up by path in a dialog's view and changes them, doing nothing when the lookup
 * fails, so that dialogs can share code across views with different elements.
 */
#include "game/level/dialogs/ViewElements.h"

#include "engine/display/text/TextField.h"
#include "foundation/config/Config.h"

namespace skyrowan {

void ViewElements::show(const DialogView& view, std::string_view path, bool visible) {
    if (const auto display = view.getDisplayByName(path)) {
        display->setVisible(visible);
    }
}

void ViewElements::setText(const DialogView& view, std::string_view path, std::string text) {
    if (const auto field = view.getTextFieldByName(path)) {
        field->setText(std::move(text));
    }
}

void ViewElements::remove(const DialogView& view, std::string_view path) {
    // An element without a parent is already out of the tree and is left alone.
    if (const auto display = view.getDisplayByName(path); display && display->parent()) {
        display->removeFromParent(true);
    }
}

Ref<DisplayObjectContainer> ViewElements::container(const DialogView& view, std::string_view path) {
    return as<DisplayObjectContainer>(view.getDisplayByName(path));
}

void ViewElements::bringToFront(DisplayObject* object) {
    if (object && object->parent()) {
        // Adding a child again to its own parent moves it to the end of the list, which is drawn
        // last.
        object->parent()->addChild(object);
    }
}

std::string ViewElements::firstEntry(std::initializer_list<std::string> names, bool isLandscape) {
    std::string entry;
    for (const std::string& name : names) {
        // Kept even when nothing is configured for it, so the last name tried is the fallback. An
        // empty list gives an empty string.
        entry = DialogView::getCorrectConfigName(name, isLandscape);
        if (!Config::getPopupsConfig(entry).isNull()) {
            break;
        }
    }
    return entry;
}

} // namespace skyrowan
