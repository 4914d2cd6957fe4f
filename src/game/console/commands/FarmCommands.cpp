#include "game/console/ConsoleWrapper.h"
#include "game/console/commands/ConsoleCommands.h"
#include "game/console/commands/ConsoleWords.h"
#include "game/player/helpers/GameHelpersManager.h"
#include "game/rules/farm/FarmManager.h"
#include "game/rules/farm/FarmVariant.h"
#include "game/session/Context.h"
#include "game/shell/MobileRoot.h"
#include "game/ui/dialogs/Dialogs.h"

namespace skyrowan::console {
namespace {

using Parameter = ConsoleWrapper::Parameter;

void enter(int helperId) {
    const Ref<GameHelperData> helper =
        helperId < 0 ? nullptr : context().one<GameHelpersManager>().getHelperById(helperId);
    if (MobileRoot::currentStateID() == MobileRoot::FARM_STATE) {
        ConsoleWrapper::print("The farm is open already.");
        return;
    }
    // The farm's screen has no place for the map's dialogs, such as a start dialog that the map queued.
    context().get<Dialogs>().hideAllDialogs(true);
    FarmManager::enterFarm(helper);
    ConsoleWrapper::print(FarmManager::isFarmAvailable() ? "The farm opens." : "The farm has no zones.");
}

/// "/farm" opens the farm, switching its configuration on first; "/farm 3" opens it at helper 3's zone.
void farm(const Parameter& parameter) {
    const ConsoleWords words(parameter);
    const int helperId = words.has(0) ? words.wholeNumber(0) : -1;
    if (FarmManager::isFarmAvailable()) {
        enter(helperId);
        return;
    }
    ConsoleWrapper::print("Loading the farm's configuration.");
    FarmVariant::load(callback([helperId] { enter(helperId); }));
}

} // namespace

void registerFarmCommands() {
    ConsoleWrapper::addCommand("farm", farm, "opens the helpers' farm; a helper's id opens it at that helper's zone");
}

} // namespace skyrowan::console
