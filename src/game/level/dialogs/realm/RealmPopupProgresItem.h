#pragma once

#include "engine/core/Object.h"

#include <string>
#include <vector>

namespace skyrowan {

class DialogView;
class DisplayObject;

/// One level of an episode's progress in a dialog: a check when won, its number highlighted when reached, grey else.
// TODO(hud): the check's own tween.
class RealmPopupProgresItem : public Object {
public:
    static constexpr auto CHECKED_STATUS = "CHECKED_STATUS";
    static constexpr auto COMPLETED_STATUS = "COMPLETED_STATUS";
    static constexpr auto NOT_ACTIVE_STATUS = "NOT_ACTIVE_STATUS";

    /// The element holds "bgChecked", "bgCompleted", "bgNotActive", "check" and the text "number".
    void construct(DisplayObject* element, int levelNumber, const std::string& status);

    const std::string& status() const { return _status; }
    DisplayObject* view() const { return _element.get(); }

private:
    Ref<DisplayObject> _element;
    std::string _status;
};

/// Fills the container's placeholders with the first levels of the current server episode.
class RealmProgressItems {
public:
    static constexpr int MAX_ITEMS_COUNT = 5;
    static constexpr auto ITEM_CONTAINER_NAME = "background.itemConteiner";
    static constexpr auto ITEM_CONT_PREFIX = "background.itemConteiner.itemConteiner_";

    RealmProgressItems() = delete;

    /// Nothing without realm data or container.
    static std::vector<Ref<RealmPopupProgresItem>> build(DialogView* view);
};

} // namespace skyrowan
