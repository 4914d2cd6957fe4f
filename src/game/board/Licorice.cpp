#include "game/board/Licorice.h"

#include "game/board/Chip.h"
#include "game/board/ChipKinds.h"
#include "game/board/ScoresManager.h"

#include <algorithm>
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
    if (licorice.id >= 1) {
        licorice.blowed = false;
    }
    if (licorice.id <= 1 || !peelShows) {
        return Hit::NOW;
    }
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

} // namespace skyrowan
