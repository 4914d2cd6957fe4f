#include "game/board/Glasses.h"

#include "engine/time/Chance.h"
#include "game/board/Chip.h"
#include "game/board/ChipKinds.h"
#include "game/board/ScoresManager.h"
#include "game/board/Timeline.h"
#include "game/session/Context.h"
#include "game/session/GameEvents.h"

#include <utility>

namespace skyrowan {

namespace {

/// Whether a glass has broken since the game began.
struct FirstBreak {
    bool isPast = false;
};

void tell(EventName name, std::string_view type) {
    context().bus().dispatch(name, Value::map({{"type", type}}));
}

/// A layer counted for a goal tells it, the last of plain glass through its flight; any other tells only its break.
void tellGoals(Chip& glass, Glasses::Hands& hands) {
    if (!glass.isTaskAvailable) {
        tell(GameEvents::BLOCKER_BLOWED, glass.type);
        return;
    }
    tell(GameEvents::BLOCKER_BLOWED_TASK, glass.type);
    if (glass.type == ChipKinds::GLASS) {
        hands.flyToGoal();
        glass.isTaskAvailable = false;
    } else {
        tell(GameEvents::FLYING_BLOCKER_BLOWED, glass.typeId);
    }
}

} // namespace

bool Glasses::isHeld(const Chip* blocker, const Chip* ball) {
    return !blocker && ball && ball->type.starts_with(ChipKinds::LICORICE);
}

void Glasses::hit(Chip& glass, bool held, Timeline& timeline, Hands& hands) {
    if (glass.blowed || held) {
        return;
    }
    glass.blowed = true;
    const double delay = Chance::between(0, LONGEST_BREAK_DELAY);
    hands.showBreak(delay);
    ScoresManager::addScores(glass.type, std::exchange(context().one<FirstBreak>().isPast, true));
    tellGoals(glass, hands);
    timeline.after(delay, [&hands, thinner = glass.charges - 1] { hands.change(thinner); });
}

} // namespace skyrowan
