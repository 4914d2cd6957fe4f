#pragma once

#include "game/ui/views/DialogView.h"

namespace skyrowan {

class GameHelperData;

/// One helper's zone of the farm.
// TODO(farm): the zone's states, its helper, item and boss.
class FarmZoneView : public DialogView {
public:
    GameHelperData* gameHelperData() const { return nullptr; }
    void showUpgradePopup() {}
};

} // namespace skyrowan
