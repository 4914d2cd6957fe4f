#include "game/social/ListArea.h"

#include "game/ui/views/DialogView.h"
#include "game/ui/views/UIElement.h"

namespace skyrowan {

Rectangle configuredArea(const DialogView& view, std::string_view element) {
    const Ref<UIElement> found = view.getElementByName(element);
    const Rectangle share = found && found->properties()->bounds ? *found->properties()->bounds : Rectangle{0, 0, 1, 1};
    // A scaled view, as on a 4:3 screen, keeps its elements in its own units.
    return {0, 0, share.width * view.unscaledWidth(), share.height * view.unscaledHeight()};
}

Rectangle takeRowTemplate(const DialogView& view, std::string_view row) {
    const auto found = view.getDisplayByName(row);
    if (!found) {
        return {};
    }
    const Rectangle frame = {found->x(), found->y(), found->width(), found->height()};
    found->removeFromParent(true);
    return frame;
}

} // namespace skyrowan
