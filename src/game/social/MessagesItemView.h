#pragma once

#include "game/ui/widgets/scroll/ScrollContainerParams.h"

namespace skyrowan {

class Button;
class DisplayObjectContainer;
class MessagesItemData;
class Sprite;
class TextField;
class TouchEvent;

/// One recycled row of the messages dialog: the sender's picture and name, what the message is, and its button.
class MessagesItemView : public IScrollItemView {
public:
    /// The display must be a sprite.
    void construct(DisplayObject* display);

    DisplayObject* view() const override;
    void activate() override;
    void deactivate() override;
    void update(IScrollItem* item) override;
    void remove() override;

private:
    DisplayObject* child(std::string_view name) const;
    void showButtons();
    void showItemIcon();
    void onButtonTouch(TouchEvent& event);

    Ref<Sprite> _view;
    Ref<MessagesItemData> _item;
    bool _isActive = false;
};

} // namespace skyrowan
