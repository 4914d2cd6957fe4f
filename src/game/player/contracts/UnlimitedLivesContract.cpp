/*
 * Binds a grant's two values, the time through a setter.
 */
#include "game/player/contracts/UnlimitedLivesContract.h"

#include "foundation/utils/Mathf.h"

namespace skyrowan {

void UnlimitedLivesContract::describe(Members<UnlimitedLivesContract>& members) {
    members.accessor("received", &UnlimitedLivesContract::received, &UnlimitedLivesContract::setReceived);
    members.field("duration", &UnlimitedLivesContract::duration);
}

// A NaN kept here would make isOutdated() false at every moment, since comparisons with NaN are
// false.
void UnlimitedLivesContract::setReceived(double time) {
    _received = zeroIfNaN(time);
}

} // namespace skyrowan
