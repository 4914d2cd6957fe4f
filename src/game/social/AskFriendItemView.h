#pragma once

#include "engine/display/DisplayObjectContainer.h"
#include "game/ui/widgets/scroll/ScrollItemView.h"

namespace skyrowan {

class AskFriendItemData;

/// One recycled row of the ask-for-help and invite dialog: a check box, the friend's photo and first name.
class AskFriendItemView : public ScrollItemViewOf<AskFriendItemData, DisplayObjectContainer> {
public:
    /// The display must be a container.
    void construct(DisplayObject* display);

    void update(IScrollItem* item) override;
    void remove() override;

    bool isMarkShown() const;

private:
    DisplayObject* child(std::string_view name) const;
    DisplayObject* mark() const;
    void onTouch(TouchEvent& event) override;
};

} // namespace skyrowan
