#pragma once

#include "game/ui/widgets/scroll/ScrollContainerParams.h"

namespace skyrowan {

class AskFriendItemData;
class DisplayObjectContainer;
class TouchEvent;

/// One recycled row of the ask-for-help and invite dialog: a check box, the friend's photo and first name.
class AskFriendItemView : public IScrollItemView {
public:
    /// The display must be a container.
    void construct(DisplayObject* display);

    DisplayObject* view() const override;
    void activate() override;
    void deactivate() override;
    void update(IScrollItem* item) override;
    void remove() override;

    bool isMarkShown() const;

private:
    DisplayObject* child(std::string_view name) const;
    DisplayObject* mark() const;
    void onTouch(TouchEvent& event);

    Ref<DisplayObjectContainer> _view;
    Ref<AskFriendItemData> _item;
    bool _isActive = false;
};

} // namespace skyrowan
