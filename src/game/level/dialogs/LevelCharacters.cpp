/*
 * Leaves a single character on a result view: it picks one by the current level's goals, sets up
 * the animation of a boss or helper, and removes the rest.
 */
#include "game/level/dialogs/LevelCharacters.h"

#include "game/level/dialogs/ViewElements.h"
#include "game/level/dialogs/goals/GameTasksContainerBoss.h"
#include "game/records/levels/LevelInfo.h"
#include "game/rules/goals/GameTasksMobile.h"
#include "game/session/Context.h"
#include "game/ui/views/UIElement.h"

namespace skyrowan {

void LevelCharacters::choose(const DialogView& view) {
    // Without a level no flag is set, which leaves the girl.
    const int flags = context().flags().currentLevel ? context().flags().currentLevel->type() : 0;
    std::string_view chosen = GIRL;
    if (GameTasksMobile::isGameTask(TaskFlags::TASK_FLAG_BOSS_TASK, flags)) {
        chosen = BOSS;
        GameTasksContainerBoss::updateBossAnimation(view.getElementByName(BOSS));
    } else if (GameTasksMobile::isGameTask(TaskFlags::TASK_FLAG_GAME_HELPER_TASK, flags)) {
        chosen = HELPER;
        GameTaskContainerHelper::updateHelperAnimation(view.getElementByName(HELPER));
    }
    // Must come before the removal: a view without the chosen element would otherwise lose its
    // girl too.
    if (!view.getElementByName(chosen)) {
        chosen = GIRL;
    }
    for (const std::string_view path : {GIRL, HELPER, BOSS}) {
        if (path != chosen) {
            ViewElements::remove(view, path);
        }
    }
}

} // namespace skyrowan
