/*
 * Turns the moments of the helper tutorials into events on the context's bus, each carrying the
 * helper's record. Step events get the helper's id added to their name in dispatchEventByHelper,
 * so a listener can wait for one helper's step; the two mode events go out under their plain
 * names. Steps that must follow another event pass through dispatchLater first.
 */
#include "game/rules/farm/FarmTutorial.h"

#include "engine/time/Clock.h"
#include "foundation/Log.h"
#include "game/player/helpers/GameHelperData.h"
#include "game/rules/farm/FarmEvents.h"
#include "game/rules/farm/FarmManager.h"
#include "game/session/Context.h"

namespace skyrowan {

std::string FarmTutorial::stepName(std::string_view name, const GameHelperData& helper) {
    // No separator is added: the name "step" with id 3 gives "step3".
    return std::string(name) + std::to_string(helper.id);
}

void FarmTutorial::dispatchEventByHelper(std::string_view name, GameHelperData* helper) {
    if (!helper) {
        return;
    }
    const std::string fullName = stepName(name, *helper);
    Log::info(std::string(TAG) + "::dispatchEventByHelper()", fullName);
    context().bus().dispatch(EventName::of(fullName), Value(Ref<Object>(helper)));
}

void FarmTutorial::dispatchLater(std::string_view name, GameHelperData* helper, double seconds) {
    // The delayed call owns a reference to the record and a copy of the name, because the caller's
    // pointer and view may be gone when it runs.
    const Ref<GameHelperData> record = helper;
    const std::string step(name);
    Clock::main().delayCall(callback([record, step] { dispatchEventByHelper(step, record); }), seconds);
}

void FarmTutorial::startUnlockMode(GameHelperData* helper) {
    if (!helper) {
        return;
    }
    // Id 0 is the special case that stays on the current screen. Any other helper goes to the farm
    // with the mode's name as a parameter, and no event is sent from here, even when enterFarm
    // declines.
    if (helper->id != 0) {
        FarmManager::enterFarm(helper, std::string(FarmEvents::HELPER_UNLOCK_TUTORIAL_MODE_ON.text()));
        return;
    }
    context().bus().dispatch(FarmEvents::HELPER_UNLOCK_TUTORIAL_MODE_ON, Value(Ref<Object>(helper)));
    dispatchLater(FarmEvents::UNLOCK_HELPER_LOBBY_TUTORIAL_START, helper, UNLOCK_LOBBY_DELAY);
}

void FarmTutorial::unlockTitorialInZoneStart(GameHelperData* helper) {
    dispatchEventByHelper(FarmEvents::UNLOCK_HELPER_ZONE_TUTORIAL_START, helper);
}

void FarmTutorial::unlockTutorialZoneUnlockHandler(GameHelperData* helper) {
    dispatchEventByHelper(FarmEvents::UNLOCK_HELPER_ZONE_UNLOCK_BUTTON_TRIGGERED, helper);
}

void FarmTutorial::unlockTutorialZoneButHelperTouched(GameHelperData* helper) {
    dispatchEventByHelper(FarmEvents::UNLOCK_HELPER_ZONE_TOUCHED_BUT_HELPER, helper);
}

void FarmTutorial::startUpgradeMode(GameHelperData* helper) {
    // The mode event below is dispatched directly, without the null test of dispatchEventByHelper,
    // so a missing helper must stop here.
    if (!helper) {
        return;
    }
    context().bus().dispatch(FarmEvents::HELPER_UPGRADE_TUTORIAL_MODE_ON, Value(Ref<Object>(helper)));
    dispatchLater(FarmEvents::UPGRADE_HELPER_LOBBY_TUTORIAL_START, helper, UPGRADE_LOBBY_DELAY);
}

void FarmTutorial::upgradeTutorialInZoneStart(GameHelperData* helper) {
    dispatchEventByHelper(FarmEvents::UPGRADE_HELPER_ZONE_TUTORIAL_START, helper);
}

void FarmTutorial::upgradeTutorialPopupShowFirstTime(GameHelperData* helper) {
    dispatchEventByHelper(FarmEvents::UPGRADE_HELPER_ZONE_UPGRADE_POPUP_SHOW_FIRST_TIME, helper);
}

void FarmTutorial::upgradeTutorialPopupShowSecondTime(GameHelperData* helper) {
    dispatchEventByHelper(FarmEvents::UPGRADE_HELPER_ZONE_UPGRADE_POPUP_SHOW_SECOND_TIME, helper);
}

void FarmTutorial::upgradeTutorialHideStepsInZone(GameHelperData* helper) {
    if (!helper) {
        return;
    }
    // The steps are told to hide at once and to complete 1 second later, both under names that end
    // in the same id.
    dispatchEventByHelper(FarmEvents::UPGRADE_HELPER_ZONE_HIDE_TUTORIALS, helper);
    dispatchLater(FarmEvents::UPGRADE_HELPER_ZONE_COMPLETE_TUTORIALS, helper, HIDE_COMPLETE_DELAY);
}

} // namespace skyrowan
