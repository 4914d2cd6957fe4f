#pragma once

#include "game/level/dialogs/panels/ListSidePanel.h"

#include <vector>

namespace skyrowan {

class HelperScrollItemData;
class IScrollItem;

/// The helpers beside a level dialog on the map: every enabled helper, locked ones in grey with the levels until
/// they unlock; a tap on an unlocked one presents it.
class HelpersSidePanel : public ListSidePanel {
public:
    static constexpr auto LIST_NAME = "interactiveLayer.helper";
    static constexpr auto ITEM_NAME = "interactiveLayer.helper.helperHolder_1";

    /// Off the level screen, on the main map or a story episode, and with a view for the orientation.
    static bool needToShow();

    void update() override;

protected:
    void initViewElements() override;
    void placeRows(ScrollContainerParams& params, const Rectangle& frame, Rectangle item) override;
    const Value& config() override;

private:
    std::vector<Ref<IScrollItem>> buildItems();
    void onItemTouched(HelperScrollItemData* item);

    Value _portraitConfig;
};

} // namespace skyrowan
