#pragma once

#include "engine/core/ObjectIds.h"
#include "engine/core/Ref.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace skyrowan {

class DialogView;
class DisplayObject;
class UIElement;

/// Finds any live view by its id, and any element by a path that begins with its view's id.
class DialogViewSharingController : public UnkeyedObject {
public:
    void addDialogView(DialogView* view);
    void removeDialogView(const DialogView* view);
    void flush() { _views.clear(); }

    /// Of several with one id, the one added last.
    Ref<DialogView> getDialogView(std::string_view id) const;
    /// "id.element.child"; dots before a "::" belong to the id.
    Ref<UIElement> getDialogViewElement(std::string_view path) const;
    /// An element's display, or else the view of that id.
    Ref<DisplayObject> getDisplayObjectByName(std::string_view pathOrId) const;

private:
    template <class T, class... Args>
    friend Ref<T> make(Args&&... args);
    DialogViewSharingController() = default;

    std::map<std::string, std::vector<Ref<DialogView>>, std::less<>> _views;
};

} // namespace skyrowan
