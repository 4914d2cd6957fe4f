/*
 * Chooses a view name by weighted chance. Each view gets a run of percents as wide as its
 * probability, the runs are laid end to end in list order, and the draw falls into one of them.
 */
#include "game/ui/lockers/LoadingLockerCustomConfig.h"

#include "engine/time/Chance.h"

namespace skyrowan {

namespace {

int equalShare(const LoadingLockerCustomConfig::Views& views) {
    int rest = LoadingLockerCustomConfig::MAX_PERCENT;
    int sharers = 0;
    for (const auto& view : views) {
        if (view->probabilityOfShow < 0) {
            ++sharers;
        } else {
            rest -= view->probabilityOfShow;
        }
    }
    // With 30, -1 and -1, the two sharers get 70 / 2 = 35 each; when the fixed ones reach 100, the
    // share is 0.
    return sharers > 0 && rest > 0 ? rest / sharers : 0;
}

int drawPercent() {
    return toInt32(ShowChance::random() * LoadingLockerCustomConfig::MAX_PERCENT);
}

} // namespace

void LoadingLockerCustomProperty::describe(Members<LoadingLockerCustomProperty>& members) {
    members.field("viewName", &LoadingLockerCustomProperty::viewName);
    members.field("probabilityOfShow", &LoadingLockerCustomProperty::probabilityOfShow);
}

void LoadingLockerCustomConfig::describe(Members<LoadingLockerCustomConfig>& members) {
    members.field("defaultList", &LoadingLockerCustomConfig::defaultList);
    members.field("hintList", &LoadingLockerCustomConfig::hintList);
}

std::string LoadingLockerCustomConfig::viewForDraw(const Views& views, int draw) {
    const int share = equalShare(views);
    std::string chosen;
    int start = 0;
    for (const auto& view : views) {
        // The last view whose start is not past the draw wins. Three equal shares start at 0, 33
        // and 66, so 40 picks the second and 99 the third. A zero is skipped, or one after those
        // three would start at 99 and win that draw.
        if (view->probabilityOfShow != 0 && start <= draw) {
            chosen = view->viewName;
            start += view->probabilityOfShow > 0 ? view->probabilityOfShow : share;
        }
    }
    return chosen;
}

std::string LoadingLockerCustomConfig::getDefaultView() const {
    return viewForDraw(defaultList, drawPercent());
}

std::string LoadingLockerCustomConfig::getHintView() const {
    return viewForDraw(hintList, drawPercent());
}

} // namespace skyrowan
