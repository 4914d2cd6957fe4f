#pragma once

#include "game/ui/views/UIElement.h"

#include <string_view>

namespace skyrowan {

class DialogView;
class DisplayObjectContainer;

/// Turns element records into a display tree for one view size. A mistake in the records throws.
class DialogUIBuilder {
public:
    DialogUIBuilder() = delete;

    /// Builds into the root; without a size, at the root's.
    static ElementMap createUIFromObject(DisplayObjectContainer* root, ElementRecords records, double width = 0,
                                         double height = 0);
    /// One element with its children, which follow no bones.
    static Ref<DisplayObject> createElement(BaseUIProperties* record, double width, double height);
    /// A fresh copy of a view's element, at the view's unscaled size; none for an unknown path.
    static Ref<DisplayObject> createElementByName(const DialogView* view, std::string_view path);
    /// Ascending by layer, in place and stable; a missing record counts as -1.
    static void sortOnLayer(ElementRecords& records);
};

/// Builds single elements of the popups configuration without a view.
class UICreateHelper {
public:
    UICreateHelper() = delete;

    /// The entry's name is taken as it stands, with no variant chosen. None when anything is missing.
    static Ref<UIElement> createElement(std::string_view entryName, std::string_view path);
    /// The record of the entry's element at that path, dotted as the views name their elements, read without building
    /// anything; none when the entry or the element is missing.
    static Ref<BaseUIProperties> elementRecord(std::string_view entryName, std::string_view path);
};

} // namespace skyrowan
