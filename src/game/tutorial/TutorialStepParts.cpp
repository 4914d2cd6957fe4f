/*
 * Binds the smaller records that a step is made of, and gives some of their numbers a second value
 * for portrait screens. A `PortraitNumber` is one member fed by two keys, such as "x" and "x_p";
 * the two template specialisations pick the form by key when binding and reading, and the call
 * operator picks it by orientation when the game uses the number.
 */
#include "game/tutorial/TutorialStepParts.h"

#include "game/shell/DisplayManager.h"

namespace skyrowan {

// The orientation is asked at each call, so the result follows a turned screen without binding
// again. With 0.5 plain and 0.3 for portrait, landscape gives 0.5 and portrait 0.3; an unset
// portrait value falls back to 0.5.
double PortraitNumber::operator()() const {
    return _portrait != UNSET && !DisplayManager::isLandscapeOrientation() ? _portrait : _plain;
}

namespace detail {

template <>
void bindField<PortraitNumber>(const BindingSite& site, const Value& value) {
    // Both keys lead to the same member, so the key's name has to decide which of the two values
    // is written.
    auto& number = site.owner.*reinterpret_cast<PortraitNumber SerializableObject::*>(site.member->field);
    number.formOf(site.member->name) = value.toNumber();
}

// Gives the value stored under the key asked for, not the one in force for the current
// orientation, so both forms can be read back.
template <>
Value readField<PortraitNumber>(SerializableObject& record, const RecordMember& member) {
    return (record.*reinterpret_cast<PortraitNumber SerializableObject::*>(member.field)).formOf(member.name);
}

} // namespace detail

void TutorialStepHintData::describe(Members<TutorialStepHintData>& members) {
    members.field("skipBtn", &TutorialStepHintData::skipBtn);
    members.field("nextBtn", &TutorialStepHintData::nextBtn);
    members.field("flipX", &TutorialStepHintData::flipX);
    members.field("withoutPersonage", &TutorialStepHintData::withoutPersonage);
    members.field("viewName", &TutorialStepHintData::viewName);
    members.field("textLocaleId", &TutorialStepHintData::textLocaleId);
    members.field("personageIndex", &TutorialStepHintData::personageIndex);
    // Goes through the setter, so that an unknown name from the configuration is filtered out.
    members.accessor("personageType", &TutorialStepHintData::personageType, &TutorialStepHintData::setPersonageType);
    PortraitNumber::bind(members, "x", "x_p", &TutorialStepHintData::x);
    PortraitNumber::bind(members, "y", "y_p", &TutorialStepHintData::y);
}

// An unknown type becomes empty and raises no error.
void TutorialStepHintData::setPersonageType(const std::string& type) {
    const bool isKnown = type == PERSONAGE_MAIN || type == PERSONAGE_BOSS || type == PERSONAGE_HELPER;
    _personageType = isKnown ? type : "";
}

void TutorialStepMaskData::describe(Members<TutorialStepMaskData>& members) {
    members.field("type", &TutorialStepMaskData::type);
    members.field("layoutName", &TutorialStepMaskData::layoutName);
    PortraitNumber::bind(members, "x", "x_p", &TutorialStepMaskData::x);
    PortraitNumber::bind(members, "y", "y_p", &TutorialStepMaskData::y);
    PortraitNumber::bind(members, "width", "width_p", &TutorialStepMaskData::width);
    PortraitNumber::bind(members, "height", "height_p", &TutorialStepMaskData::height);
    PortraitNumber::bind(members, "radius", "radius_p", &TutorialStepMaskData::radius);
    PortraitNumber::bind(members, "scale", "scale_p", &TutorialStepMaskData::scale);
}

// The radius is tested first, so an entry with both a radius and a size is round. A width without
// a height counts as a cell. The numbers are those of the current orientation.
std::string TutorialStepMaskData::inferredType() const {
    if (radius() > 0) {
        return TYPE_ROUND;
    }
    return width() > 0 && height() > 0 ? TYPE_RECT : TYPE_CELL;
}

// The coordinates are bound as plain fields, so unlike those of hints and masks they have no "_p"
// keys.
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
