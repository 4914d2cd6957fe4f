/*
 * Turns a step's configuration into a checked record and answers small questions about its text
 * values. `fromConfig` is the checked way in: it prepares the record classes once, binds the
 * configuration to the members paired in `describe`, then rejects a type or place outside the two
 * lists below. `progressRealm` and `pathsOf` read values that are already bound, and change
 * nothing in the step.
 */
#include "game/tutorial/TutorialStepData.h"

#include "game/shell/Realms.h"
#include "game/ui/dialogs/DialogManagerConfig.h"

#include <algorithm>
#include <stdexcept>

namespace skyrowan {
namespace {

// The accepted spellings of "type". `isValidType` reads nothing else, so a new type constant has
// to be added here too, or `fromConfig` throws for each step that uses it.
constexpr std::string_view TYPES[] = {TutorialStepData::TYPE_FIELD, TutorialStepData::TYPE_DIALOG,
                                      TutorialStepData::TYPE_PANEL, TutorialStepData::TYPE_EVENT,
                                      TutorialStepData::TYPE_MAP,   TutorialStepData::TYPE_CUSTOM};
constexpr std::string_view PLACES[] = {TutorialStepData::PLACE_ANY, TutorialStepData::PLACE_MAP,
                                       TutorialStepData::PLACE_GAME, TutorialStepData::PLACE_BONUS_LEVEL};

} // namespace

// Pairs each configuration key with a member of the same spelling. The string is what ties the
// record to the data, so changing a string changes the configuration format, while renaming a
// member alone does not.
void TutorialStepData::describe(Members<TutorialStepData>& members) {
    members.field("id", &TutorialStepData::id);
    members.field("type", &TutorialStepData::type);
    members.field("place", &TutorialStepData::place);
    members.field("realm", &TutorialStepData::realm);
    members.field("levelId", &TutorialStepData::levelId);
    members.field("nextStepId", &TutorialStepData::nextStepId);
    members.field("jigsaw", &TutorialStepData::jigsaw);
    members.field("oneOff", &TutorialStepData::oneOff);
    members.field("shown", &TutorialStepData::shown);
    members.field("hwDependent", &TutorialStepData::hwDependent);
    members.field("hint", &TutorialStepData::hint);
    members.field("mask", &TutorialStepData::mask);
    members.field("maskParams", &TutorialStepData::maskParams);
    members.field("arrow", &TutorialStepData::arrow);
    members.field("arrow2", &TutorialStepData::arrow2);
    members.field("track", &TutorialStepData::track);
    members.field("dialog", &TutorialStepData::dialog);
    members.field("element", &TutorialStepData::element);
    members.field("dialog2", &TutorialStepData::dialog2);
    members.field("element2", &TutorialStepData::element2);
    members.field("boosterId", &TutorialStepData::boosterId);
    members.field("boostersCells", &TutorialStepData::boostersCells);
    members.field("relatedSteps", &TutorialStepData::relatedSteps);
    members.field("eventTrigger", &TutorialStepData::eventTrigger);
    members.field("skipByMask", &TutorialStepData::skipByMask);
    members.field("touchPhase", &TutorialStepData::touchPhase);
    members.field("subsequent", &TutorialStepData::subsequent);
    members.field("hideAllDialogs", &TutorialStepData::hideAllDialogs);
    members.field("addTargetToMask", &TutorialStepData::addTargetToMask);
    members.field("passByTouchTarget", &TutorialStepData::passByTouchTarget);
    members.field("hideDialogCloseButton", &TutorialStepData::hideDialogCloseButton);
    members.field("hidePersonage", &TutorialStepData::hidePersonage);
    members.field("waitForTriggers", &TutorialStepData::waitForTriggers);
    members.field("customData", &TutorialStepData::customData);
    members.field("mapSelectorId", &TutorialStepData::mapSelectorId);
    members.field("optionalLevelId", &TutorialStepData::optionalLevelId);
}

Ref<TutorialStepData> TutorialStepData::fromConfig(const Value& config) {
    // The initialiser of a function-local static runs once, on the first call, so the seven
    // classes are prepared before the first step is bound and the work is not repeated for later
    // steps.
    static const bool cached = [] {
        for (auto* cache :
             {&SerializableObject::cacheClass<TutorialStepData>, &SerializableObject::cacheClass<TutorialStepHintData>,
              &SerializableObject::cacheClass<TutorialStepMaskData>,
              &SerializableObject::cacheClass<TutorialStepArrowData>,
              &SerializableObject::cacheClass<BoosterAllowedCell>, &SerializableObject::cacheClass<EventTrigger>,
              &SerializableObject::cacheClass<DialogManagerMaskParams>}) {
            cache();
        }
        return true;
    }();
    (void)cached;
    const auto step = make<TutorialStepData>(config);
    // A step without a type fails here as well, and its message prints "undefined" in place of the
    // type.
    if (!isValidType(step->type)) {
        throw std::invalid_argument(fmt::format("Invalid 'type' value in step with id={}. Type={}", step->id,
                                                step->type.value_or("undefined")));
    }
    // An absent place passes the check, so the place has a value whenever the message dereferences
    // it.
    if (!isValidPlace(step->place)) {
        throw std::invalid_argument(
            fmt::format("Invalid 'place' value in step with id={}. Place={}", step->id, *step->place));
    }
    return step;
}

// The type is required and compared exactly: "field" passes, "Field" and an absent type do not.
bool TutorialStepData::isValidType(const std::optional<std::string>& type) {
    return type && std::ranges::count(TYPES, *type) > 0;
}

bool TutorialStepData::isValidPlace(const std::optional<std::string>& place) {
    return !place || std::ranges::count(PLACES, *place) > 0;
}

std::string TutorialStepData::progressRealm() const {
    // Only "any" is mapped to another name; each other realm, such as the default "Lobby", is
    // returned unchanged.
    return realm == REALM_ANY ? std::string(Realms::REGULAR) : realm;
}

// Absent elements give no paths. Spaces are kept, so "a, b" yields "a" and " b".
std::vector<std::string> TutorialStepData::pathsOf(const std::optional<std::string>& elements) {
    std::vector<std::string> paths;
    if (!elements) {
        return paths;
    }
    std::size_t start = 0;
    // For "ab,c" the first comma is at 2, which gives "ab" and moves the start to 3. No comma
    // follows, so the end becomes the size, 4, which gives "c"; the start is then 5, past the
    // size, and the loop ends.
    for (std::size_t comma = elements->find(','); start <= elements->size(); comma = elements->find(',', start)) {
        const std::size_t end = comma == std::string::npos ? elements->size() : comma;
        // Empty pieces are dropped, so "a,,b" and "a,b," both give "a" and "b".
        if (end > start) {
            paths.push_back(elements->substr(start, end - start));
        }
        start = end + 1;
    }
    return paths;
}

} // namespace skyrowan
