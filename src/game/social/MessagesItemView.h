#pragma once

#include "engine/display/Sprite.h"
#include "game/ui/widgets/scroll/ScrollItemView.h"

namespace skyrowan {

class MessagesItemData;

/// One recycled row of the messages dialog: the sender's picture and name, what the message is, and its button.
class MessagesItemView : public ScrollItemViewOf<MessagesItemData, Sprite> {
public:
    /// The display must be a sprite.
    void construct(DisplayObject* display);

    /// Listens for touches on the row's buttons only.
    void activate() override;
    void deactivate() override;
    void update(IScrollItem* item) override;

private:
    DisplayObject* child(std::string_view name) const;
    void showButtons();
    void showItemIcon();
    void onButtonTouch(TouchEvent& event);
};

} // namespace skyrowan
