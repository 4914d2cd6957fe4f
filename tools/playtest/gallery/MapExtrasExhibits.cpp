#include "playtest/gallery/MapExtrasExhibits.h"

#include "engine/time/Clock.h"
#include "foundation/time/TimeUtil.h"
#include "game/console/ConsoleWrapper.h"
#include "game/map/EpisodeView.h"
#include "game/map/MapStateView.h"
#include "game/map/rewardBoxes/RewardBoxView.h"
#include "game/player/AppUserModel.h"
#include "game/player/contracts/GiftContract.h"
#include "game/player/timeBonus/TimeBonusManager.h"
#include "game/rewards/timeBonus/TimeBonusMobile.h"
#include "game/session/Context.h"
#include "game/shell/Main.h"
#include "game/shell/MobileRoot.h"
#include "game/ui/dialogs/DialogRegistry.h"
#include "game/ui/dialogs/Dialogs.h"
#include "game/ui/views/DialogView.h"
#include "playtest/bots/Bot.h"
#include "playtest/bots/MapExtras.h"
#include "playtest/driver/Driver.h"

namespace skyrowan {
namespace {

using enum Exhibit::Place;

/// Past the chest's level, with the chest free.
void launchWithChest(Driver& game) {
    MapExtras::launch(game, 6);
}

/// A later map, with the chest and the piggy banks switched on from the console while it shows.
void switchOnFromTheConsole(Driver& game) {
    game.launchAtLevel(60);
    game.wait(2);
    context().get<Dialogs>().hideAllDialogs(true);
    ConsoleWrapper::runCommand("/mapExtras");
    game.wait(2);
}

/// The chest opened an hour ago, so that its countdown runs.
void startCountdown() {
    Main::userModel()->giftData()->openedAt = TimeUtil::getCurrentTimestampSec() + 3 * 3600 + 17 * 60 + 42;
    TimeBonusManager::awake();
}

void showChestCountdown(Driver& game) {
    launchWithChest(game);
    startCountdown();
    game.wait(1.5);
}

void openChest(Driver& game) {
    launchWithChest(game);
    MapExtras::openChest(game);
}

void openChestCountdown(Driver& game) {
    showChestCountdown(game);
    MapExtras::openChest(game);
}

/// The free chest opened, its gift grown and about to fly.
void showChestGift(Driver& game) {
    launchWithChest(game);
    TimeBonusMobile& chest = MapExtras::openChest(game);
    game.tap(chest.view()->getDisplayByName(TimeBonusMobile::GET_BUTTON));
    game.wait(TimeBonusMobile::GROW_SECONDS + 0.1);
    Clock::main().setTimeScale(0);
}

/// The piggy bank beside level 4, which is still to be won.
void showBoxes(Driver& game) {
    MapExtras::launch(game, MapExtras::FIRST_BOX_LEVEL);
}

/// At the end of the second island, whose last level has a box.
void showBoxOfIsland2(Driver& game) {
    MapExtras::launch(game, 12, 2);
}

/// On the third island, whose box stands beside level 14.
void showBoxOfIsland3(Driver& game) {
    MapExtras::launch(game, 14, 3);
}

/// On the fourth island, whose box stands beside level 19.
void showBoxOfIsland4(Driver& game) {
    MapExtras::launch(game, 19, 4);
}

void tapBox(Driver& game) {
    showBoxes(game);
    const EpisodeView* map = MapStateView::shown()->currentEpisodeView();
    game.tap(map->rewardBoxViews().front().get());
    game.await("the alert", [] { return Bot::readyDialog() != nullptr; });
}

/// Level 4 is won for the first time, and the map brings its box back.
void sendBoxEvent(Driver& game) {
    showBoxes(game);
    MapExtras::winFirstBoxLevel(game);
    game.await("the box's return", [] {
        const MapStateView* map = MapStateView::shown();
        return map && !MobileRoot::isInGameState() && !map->currentEpisodeView()->rewardBoxViews().empty();
    });
}

void showBoxBursting(Driver& game) {
    sendBoxEvent(game);
    game.wait(RewardBoxView::WIN_DELAY + 0.9);
    Clock::main().setTimeScale(0);
}

void showBoxDialog(Driver& game) {
    sendBoxEvent(game);
    game.await("the box's dialog",
               [] { return Bot::readyDialog() && Bot::readyDialog()->name() == RewardBoxView::DIALOG_NAME; });
}

void showDialog(const char* name, const Value& params = {}) {
    context().get<Dialogs>().showDialogWith(DialogRegistry::create(name), params);
}

constexpr Exhibit EXHIBITS[] = {
    {"timeBonusPanel", Launch, launchWithChest},
    {"mapExtrasFromConsole", Launch, switchOnFromTheConsole},
    {"timeBonusPanelCountdown", Launch, showChestCountdown},
    {"timeBonus", Launch, openChest, "TimeBonusMobile"},
    {"timeBonusCountdown", Launch, openChestCountdown, "TimeBonusMobile"},
    {"timeBonusGift", Launch, showChestGift, "TimeBonusMobile"},
    {"rewardBoxes", Launch, showBoxes},
    {"rewardBoxesIsland2", Launch, showBoxOfIsland2},
    {"rewardBoxesIsland3", Launch, showBoxOfIsland3},
    {"rewardBoxesIsland4", Launch, showBoxOfIsland4},
    {"rewardBoxTap", Launch, tapBox, "AlertMobile"},
    {"rewardBoxBurst", Launch, showBoxBursting},
    {"rewardBoxDialog", Launch, showBoxDialog, "RewardBoxMobile"},
    {"relocationReward", Map, [](Driver&) { showDialog("RelocationRewardDialog"); }, "RelocationRewardDialog"},
    {"returnUserReward", Map, [](Driver&) { showDialog("ReturnUserReward"); }, "ReturnUserReward"},
};

} // namespace

std::span<const Exhibit> mapExtrasExhibits() {
    return EXHIBITS;
}

} // namespace skyrowan
