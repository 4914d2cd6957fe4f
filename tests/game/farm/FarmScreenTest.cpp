#include "engine/display/Button.h"
#include "game/farm/FarmEvents.h"
#include "game/farm/FarmManager.h"
#include "game/farm/FarmVariant.h"
#include "game/farm/dialogs/HelperUpgradeDialogMobile.h"
#include "game/farm/map/FarmGraphicsManager.h"
#include "game/farm/map/FarmScrollView.h"
#include "game/farm/map/FarmStateView.h"
#include "game/farm/zones/FarmHelperController.h"
#include "game/farm/zones/FarmZoneView.h"
#include "game/farm/zones/FarmZoneViewContainer.h"
#include "game/player/helpers/GameHelperData.h"
#include "game/rules/helpers/GameHelpersManager.h"
#include "game/shell/MobileRoot.h"
#include "game/shop/SoftCurrencyManager.h"
#include "game/ui/dialogs/DialogManager.h"
#include "game/ui/widgets/ImageTemplate.h"
#include "playtest/bots/Bot.h"
#include "playtest/bots/FarmVisit.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

namespace skyrowan {
namespace {

/// The real game with the farm's variant, launched onto the map past the first three helpers.
class FarmScreenTest : public HarnessTest {
protected:
    FarmScreenTest() : HarnessTest({.boot = Boot::Nothing}) {}

    static FarmStateView* farm() { return as<FarmStateView>(MobileRoot::instance().getCurrentStateView()); }
};

TEST_F(FarmScreenTest, TheFarmOpensFromTheMapOnTheLastHelpersZone) {
    FarmVisit::launch(*this);
    FarmVisit::enterFromMap(*this);
    FarmZoneView* zone = FarmVisit::awaitZone(*this, 2);
    wait(3);
    ASSERT_TRUE(zone);
    EXPECT_TRUE(zone->backGround()->isHQ()) << "a zone on the screen shows its sharp picture";
}

} // namespace
} // namespace skyrowan
