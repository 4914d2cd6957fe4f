#include "foundation/config/Config.h"
#include "foundation/time/TimeUtil.h"
#include "game/map/MapState.h"
#include "game/player/contracts/StartGameContract.h"
#include "game/realms/RealmFixture.h"
#include "game/realms/managers/EEManager.h"
#include "game/rules/farm/FarmManager.h"
#include "game/rules/farm/FarmVariant.h"
#include "game/session/Context.h"
#include "support/Saves.h"

namespace skyrowan {
namespace {

/// The farm entered from the orchard's map, with the farm's variant: nine of the orchard's ten levels won.
class FarmRealmLeaveTest : public RealmFixture {
protected:
    void launchInOrchard() {
        FarmVariant::setOn(true);
        launchAt(71, [](StartGameContract& save) {
            const auto record = make<RealmContract>();
            record->key = "EE1";
            record->setDuration(72 * 3600);
            record->setStart(TimeUtil::getCurrentTimestampSec());
            record->visited = true;
            record->setHistory(historyBefore(10, 20000, 2));
            save.realm = record;
        });
        ASSERT_TRUE(awaitRealm("EE1"));
    }

    /// From the realm's map, over what it shows.
    void enterFarm() {
        clearDialogs();
        context().one<FarmManager>().enterFarm();
        ASSERT_TRUE(waitUntil([] { return MobileRoot::currentStateID() == MobileRoot::FARM_STATE; }));
        wait(1);
    }

    static void leave() { context().one<FarmManager>().leaveFarm(); }
};

TEST_F(FarmRealmLeaveTest, LeavingGoesBackToTheRealmsMap) {
    launchInOrchard();
    enterFarm();
    leave();
    EXPECT_TRUE(waitUntil([] { return MobileRoot::currentStateID() == "EE1"; })) << MobileRoot::currentStateID();
}

TEST_F(FarmRealmLeaveTest, LeavingARealmWhoseEpisodeWasCompletedSilentlyGoesToTheMainMap) {
    launchInOrchard();
    // The farm starts on the orchard's last level: its win completes the episode silently, and the player stays.
    Config::getFarmConfig("FarmPanelSettings")["availableLevels"].set("EE1", 10);
    replaceLevels("EE1", 10);
    clearDialogs();
    MapState::showLastLevelStart();
    ASSERT_TRUE(waitUntil([] { return shown<LevelStartMobile>() && shown<LevelStartMobile>()->isReady(); }));
    tap("interactiveLayer.buttonMain");
    ASSERT_TRUE(waitUntil([] { return context().level().field != nullptr; }));
    ASSERT_TRUE(playUntil([] { return context().one<EEManager>().silentCompletedRealmContract() != nullptr; }));
    ASSERT_TRUE(awaitRealm("EE1"));
    enterFarm();
    leave();
    EXPECT_TRUE(waitUntil([] { return MobileRoot::currentStateID() == MobileRoot::LOBBY_STATE; }))
        << MobileRoot::currentStateID();
}

} // namespace
} // namespace skyrowan
