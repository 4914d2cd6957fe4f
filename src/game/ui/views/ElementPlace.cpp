/*
 * Looks the element up afresh at each call, through a weak reference, so a vanished view yields an
 * empty rectangle.
 */
#include "game/ui/views/ElementPlace.h"

#include "game/ui/views/DialogView.h"

namespace skyrowan {

Rectangle ElementPlace::bounds() const {
    const DialogView* shown = view.get();
    const Ref<DisplayObject> display = shown ? shown->getDisplayByName(element) : nullptr;
    return display ? display->getBounds(display->stage() ? nullptr : shown) : Rectangle();
}

} // namespace skyrowan
