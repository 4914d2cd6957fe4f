#include "game/tutorial/TutorialStepParts.h"

#include "game/shell/DisplayManager.h"

namespace skyrowan {

double portraitOr(double plain, double portrait) {
    return portrait != UNSET_OVERRIDE && !DisplayManager::isLandscapeOrientation() ? portrait : plain;
}

void TutorialStepHintData::describe(Members<TutorialStepHintData>& members) {
    members.field("skipBtn", &TutorialStepHintData::skipBtn);
    members.field("nextBtn", &TutorialStepHintData::nextBtn);
    members.field("flipX", &TutorialStepHintData::flipX);
    members.field("withoutPersonage", &TutorialStepHintData::withoutPersonage);
    members.field("viewName", &TutorialStepHintData::viewName);
    members.field("textLocaleId", &TutorialStepHintData::textLocaleId);
    members.field("personageIndex", &TutorialStepHintData::personageIndex);
    members.accessor("personageType", &TutorialStepHintData::personageType, &TutorialStepHintData::setPersonageType);
    members.field("x", &TutorialStepHintData::_x);
    members.field("x_p", &TutorialStepHintData::_xPortrait);
    members.field("y", &TutorialStepHintData::_y);
    members.field("y_p", &TutorialStepHintData::_yPortrait);
}

void TutorialStepHintData::setPersonageType(const std::string& type) {
    const bool isKnown = type == PERSONAGE_MAIN || type == PERSONAGE_BOSS || type == PERSONAGE_HELPER;
    _personageType = isKnown ? type : "";
}

void TutorialStepMaskData::describe(Members<TutorialStepMaskData>& members) {
    members.field("type", &TutorialStepMaskData::type);
    members.field("layoutName", &TutorialStepMaskData::layoutName);
    members.field("x", &TutorialStepMaskData::_x);
    members.field("x_p", &TutorialStepMaskData::_xPortrait);
    members.field("y", &TutorialStepMaskData::_y);
    members.field("y_p", &TutorialStepMaskData::_yPortrait);
    members.field("width", &TutorialStepMaskData::_width);
    members.field("width_p", &TutorialStepMaskData::_widthPortrait);
    members.field("height", &TutorialStepMaskData::_height);
    members.field("height_p", &TutorialStepMaskData::_heightPortrait);
    members.field("radius", &TutorialStepMaskData::_radius);
    members.field("radius_p", &TutorialStepMaskData::_radiusPortrait);
    members.field("scale", &TutorialStepMaskData::_scale);
    members.field("scale_p", &TutorialStepMaskData::_scalePortrait);
}

std::string TutorialStepMaskData::inferredType() const {
    if (radius() > 0) {
        return TYPE_ROUND;
    }
    return width() > 0 && height() > 0 ? TYPE_RECT : TYPE_CELL;
}

void TutorialStepArrowData::describe(Members<TutorialStepArrowData>& members) {
    members.field("x", &TutorialStepArrowData::x);
    members.field("y", &TutorialStepArrowData::y);
    members.field("x2", &TutorialStepArrowData::x2);
    members.field("y2", &TutorialStepArrowData::y2);
    members.field("quarter", &TutorialStepArrowData::quarter);
}

void TutorialStepTrackData::describe(Members<TutorialStepTrackData>& members) {
    members.field("type", &TutorialStepTrackData::type);
    members.field("startFunnelStepName", &TutorialStepTrackData::startFunnelStepName);
    members.field("trackTutorialComplete", &TutorialStepTrackData::trackTutorialComplete);
}

void BoosterAllowedCell::describe(Members<BoosterAllowedCell>& members) {
    members.field("boosterId", &BoosterAllowedCell::boosterId);
    members.field("x", &BoosterAllowedCell::x);
    members.field("y", &BoosterAllowedCell::y);
}

} // namespace skyrowan
