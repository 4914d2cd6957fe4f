/*
 * Two console commands for testing the map's chest and piggy banks. One flips the variant that
 * brings them and refreshes the game. The other rewrites the opening time in the player's gift
 * record, passes the record to PlayerGoods, wakes the bonus manager and reports the time left.
 */
#include "foundation/time/TimeUtil.h"
#include "game/console/ConsoleWrapper.h"
#include "game/console/commands/ConsoleCommands.h"
#include "game/console/commands/ConsoleWords.h"
#include "game/player/AppUserModel.h"
#include "game/player/PlayerGoods.h"
#include "game/player/contracts/GiftContract.h"
#include "game/player/timeBonus/TimeBonusManager.h"
#include "game/rewards/MapExtrasVariant.h"
#include "game/session/Context.h"
#include "game/shell/Main.h"

#include <fmt/format.h>

namespace skyrowan::console {
namespace {

using Parameter = ConsoleWrapper::Parameter;

/// Switches the chest and the piggy banks on or off, and shows the map anew.
void mapExtras(const Parameter& parameter) {
    const ConsoleWords words(parameter);
    // Only the exact word "off" switches them off; no word, or another one, switches them on.
    const bool on = !words.present() || words.text(0) != "off";
    MapExtrasVariant::setVariantOn(on);
    MapExtrasVariant::refreshGame();
    ConsoleWrapper::print(fmt::format("The chest and the piggy banks are {}.", on ? "on" : "off"));
}

/// Sets the chest free now, or its countdown to the seconds given.
void timeBonus(const Parameter& parameter) {
    const ConsoleWords words(parameter);
    AppUserModel* player = Main::userModel();
    GiftContract* gift = player ? player->giftData().get() : nullptr;
    if (!gift) {
        ConsoleWrapper::print("There is no chest: switch it on with /mapExtras, past its level.");
        return;
    }
    // "free", no word, 0 and negative numbers all end as an openedAt of 0; 90 gives the current
    // time plus 90.
    const double seconds = words.present() && words.text(0) != "free" ? words.number(0) : 0;
    gift->openedAt = seconds > 0 ? TimeUtil::getCurrentTimestampSec() + seconds : 0;
    context().get<PlayerGoods>().updateTimeBonus(gift);
    TimeBonusManager::awake();
    // Read back from the manager, so the message tells the countdown in force and not the number
    // typed.
    const int left = TimeBonusManager::currentTimeLeft();
    ConsoleWrapper::print(left > 0 ? fmt::format("The chest opens for free in {} s.", left) : "The chest is free.");
}

} // namespace

void registerMapExtrasCommands() {
    ConsoleWrapper::addCommand("mapExtras", mapExtras,
                               "the chest and the piggy banks of the map: on (the default) or off");
    ConsoleWrapper::addCommand("timeBonus", timeBonus,
                               "the chest free at once, or its countdown in seconds: free or N");
}

} // namespace skyrowan::console
