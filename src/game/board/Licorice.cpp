/*
 * Carries a hit on a licorice from its arrival to the loss of a layer. A strike readies the
 * record, waits on the timeline if a peel shows, and then acts on the layer count found at that
 * moment. Two flags on the record keep hits apart: `held` lasts while a peel is waited for, and
 * `blowed` lasts from a layer taken until the next hit clears it.
 */
#include "game/board/Licorice.h"

#include "game/board/Chip.h"
#include "game/board/ChipKinds.h"
#include "game/board/ScoresManager.h"
#include "game/board/Spawns.h"
#include "game/board/Timeline.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace skyrowan {

namespace {

constexpr std::string_view SCORING_BLOWERS[] = {
    ChipKinds::COMB_4X_HORIZONTAL,
    ChipKinds::COMB_4X_VERTICAL,
    ChipKinds::COMB_4X_LIMITED_HORIZONTAL,
    ChipKinds::COMB_4X_LIMITED_VERTICAL,
    ChipKinds::BOMB,
};

} // namespace

Blows::Does Licorice::judge(const Chip& licorice, const Chip* cover, bool inGrid) {
    if (cover) {
        return Blows::Does::HITS_COVER;
    }
    // A moving licorice with `id` 1 ignores a bomb, while one with `id` 2 still loses a layer to
    // it.
    const bool isFallingWithLastLayer =
        licorice.isMoved && licorice.id == 1 && licorice.blower != ChipKinds::BOOSTER_BLOWER;
    return inGrid && !isFallingWithLastLayer && !licorice.blowed ? Blows::Does::BLOWS : Blows::Does::NOTHING;
}

bool Licorice::mayTake(Chip& licorice, const Chip* cover, bool inGrid, Blows::Hands& hands) {
    const Blows::Does does = judge(licorice, cover, inGrid);
    if (does == Blows::Does::HITS_COVER) {
        hands.hitCover({});
        hands.marks().set(licorice.position, 0);
    }
    return does == Blows::Does::BLOWS;
}

Licorice::Hit Licorice::hit(Chip& licorice, bool peelShows) {
    // Clearing the mark lets the next hit count: a peel from 3 to 2 leaves `blowed` set, and
    // `mayTakeNow` would refuse every later hit. With no layer left the mark stays.
    if (licorice.id >= 1) {
        licorice.blowed = false;
    }
    if (licorice.id <= 1 || !peelShows) {
        return Hit::NOW;
    }
    // The exchange sets `held` and returns its former value, so the first hit peels and a second
    // one before `takes` is turned away.
    return std::exchange(licorice.held, true) ? Hit::HELD : Hit::PEELS;
}

Licorice::Takes Licorice::takes(Chip& licorice) {
    licorice.held = false;
    if (licorice.id < 1) {
        return Takes::GOES;
    }
    return licorice.id == 1 ? Takes::LAST : Takes::LAYER;
}

void Licorice::peel(Chip& licorice) {
    licorice.blowed = true;
    --licorice.id;
}

void Licorice::scoreLast(const Chip& licorice) {
    if (std::ranges::find(SCORING_BLOWERS, licorice.blower) != std::end(SCORING_BLOWERS)) {
        ScoresManager::addScores(ChipKinds::LICORICE);
    }
}

bool Licorice::isHitBy(const Chip& licorice, const Chip& removed) {
    const GridPoint offset = removed.position - licorice.position;
    return &removed != &licorice && std::abs(offset.x) + std::abs(offset.y) == 1 && removed.inLine;
}

void Licorice::strike(Chip& licorice, const std::shared_ptr<LicoriceHands>& hands) {
    const double wait = hands->peelSeconds();
    const Hit does = hit(licorice, wait > 0);
    hands->showHit();
    if (does == Hit::PEELS) {
        afterPeel(licorice, hands, wait, &take);
    } else if (does == Hit::NOW) {
        take(licorice, *hands);
    }
}

void Licorice::remove(Chip& licorice, const std::shared_ptr<LicoriceHands>& hands) {
    if (!licorice.blowed) {
        strike(licorice, hands);
    } else if (const double wait = hands->peelSeconds(); wait > 0) {
        afterPeel(licorice, hands, wait, [](Chip&, LicoriceHands& shown) { shown.removeNow(); });
    } else {
        hands->removeNow();
    }
}

void Licorice::afterPeel(Chip& licorice, const std::shared_ptr<LicoriceHands>& hands, double wait,
                         void (*then)(Chip&, LicoriceHands&)) {
    hands->showPeel();
    // The callback shares ownership of the hands but holds the licorice by reference, so the
    // record must still exist when the time is up, even if it is marked destroyed.
    hands->timeline().after(wait, [&licorice, hands, then] {
        if (!licorice.destroyed) {
            then(licorice, *hands);
        }
    });
}

bool Licorice::mayTakeNow(Chip& licorice, LicoriceHands& hands) {
    // `mayTake` has to come last, because asking it can strike the cover; a licorice already blown
    // or removed must not cause that.
    return !licorice.blowed && !licorice.removed && mayTake(licorice, hands.cover(), hands.inGrid(), hands.blowHands());
}

void Licorice::take(Chip& licorice, LicoriceHands& hands) {
    switch (takes(licorice)) {
    case Takes::GOES:
        hands.destroy();
        break;
    case Takes::LAST:
        takeLast(licorice, hands);
        break;
    case Takes::LAYER:
        if (mayTakeNow(licorice, hands)) {
            // With `id` 3 the view is told 2 while the record still says 3. The count changes
            // between `leaves` and `joins`, so the spawns see the old one going out and the new
            // one coming in.
            hands.showLayers(licorice.id - 1);
            Spawns::ofLevel().leaves(licorice);
            peel(licorice);
            Spawns::ofLevel().joins(licorice);
            hands.layerTaken();
        }
        break;
    }
}

void Licorice::takeLast(Chip& licorice, LicoriceHands& hands) {
    scoreLast(licorice);
    hands.crumble();
    if (!mayTakeNow(licorice, hands)) {
        return;
    }
    Blows::blow(licorice, hands.blowHands());
    if (hands.peelSeconds() <= 0) {
        hands.destroy();
    } else {
        hands.leaveGrid();
    }
}

} // namespace skyrowan
