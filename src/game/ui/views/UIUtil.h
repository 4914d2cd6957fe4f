#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"

namespace skyrowan {

class DialogView;
class DisplayObject;
class Image;

/// Questions about the display tree, and copies of its objects.
class UIUtil {
public:
    UIUtil() = delete;

    /// The nearest common ancestor, which may be one of the two.
    static DisplayObject* getCommonParent(DisplayObject* first, DisplayObject* second);
    /// False for the object itself.
    static bool isParentOf(const DisplayObject* ancestor, const DisplayObject* object);
    static DialogView* getParentDialogView(const DisplayObject* object);

    /// Another object that looks the same: a rebuilt view or element if possible, otherwise a picture.
    static Ref<DisplayObject> getDisplayObjectClone(DisplayObject* object);
    /// A picture of the object, cut by the mask; `place` puts it right above the object.
    static Ref<Image> createMaskedImage(DisplayObject* object, DisplayObject* mask, bool place = false,
                                        bool hideMask = false);
    /// Leaves out what is hidden or transparent; without a space, in the object's own. A container that shows nothing
    /// gives an inverted rectangle.
    static Rectangle getObjectVisibleBounds(const DisplayObject* object, const DisplayObject* targetSpace = nullptr);
};

} // namespace skyrowan
