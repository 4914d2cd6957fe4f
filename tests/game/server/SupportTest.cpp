/*
 * Goes from the running game through the settings to the support button and checks the address
 * that the host is asked to open.
 */
#include "engine/display/Button.h"
#include "game/bank/dialogs/SettingsDialogMobile.h"
#include "game/rewards/RunningGame.h"
#include "game/shell/states/StateView.h"
#include "game/ui/panels/StatePanels.h"
#include "game/ui/views/DialogView.h"
#include "playtest/driver/Search.h"

namespace skyrowan {
namespace {

using SupportTest = RunningGame;

TEST_F(SupportTest, TheSettingsOpenTheSupportFormWithThePlayersState) {
    // With three levels done the player stands at the fourth, which the address shows as level=4.
    launchAfter(3);
    tap(Search(find<StateView>()->panels()->getPanelView("SettingsPanel")).topmost<Button>());
    // The dialog must be there before a button inside it can be tapped.
    awaitDialog<SettingsDialogMobile>();
    tap("supportContainer.supportButton");
    // The help page that comes with the game stands as the form.
    EXPECT_THAT(host().openedUrls(),
                testing::ElementsAre(testing::AllOf(
                    testing::StartsWith("file:///"),
                    testing::HasSubstr("/game-form/skyrowan/index.html?ref=skyrowan-fr-mobile&clientPlatform=android&"
                                       "coins=100&level=4&realm=Lobby"))));
}

} // namespace
} // namespace skyrowan
