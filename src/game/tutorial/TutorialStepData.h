#pragma once

#include "foundation/records/Record.h"
#include "game/tutorial/EventTrigger.h"
#include "game/tutorial/TutorialStepParts.h"

#include <optional>
#include <string>
#include <vector>

namespace skyrowan {

struct DialogManagerMaskParams;

/// One step of the tutorial, as the configuration gives it.
class TutorialStepData : public Record<TutorialStepData> {
public:
    static void describe(Members<TutorialStepData>& members);

    static constexpr auto TYPE_FIELD = "field";
    static constexpr auto TYPE_DIALOG = "dialog";
    static constexpr auto TYPE_PANEL = "panel";
    static constexpr auto TYPE_EVENT = "event";
    static constexpr auto TYPE_MAP = "map";
    static constexpr auto TYPE_CUSTOM = "custom";
    static constexpr auto PLACE_ANY = "any";
    static constexpr auto PLACE_MAP = "map";
    static constexpr auto PLACE_GAME = "game";
    static constexpr auto PLACE_BONUS_LEVEL = "bl";
    static constexpr auto REALM_ANY = "any";

    /// Binds and checks the type and the place; throws an argument error naming the step for a wrong one.
    static Ref<TutorialStepData> fromConfig(const Value& step);
    static bool isValidType(const std::optional<std::string>& type);
    static bool isValidPlace(const std::optional<std::string>& place);

    bool isTriggered() const { return !eventTrigger || eventTrigger->isTriggered(); }
    bool is(std::string_view stepType) const { return type == stepType; }
    bool hasPlace(std::string_view stepPlace) const { return place == stepPlace; }
    /// A field step, or one that runs only on a level screen.
    bool isIngame() const { return is(TYPE_FIELD) || hasPlace(PLACE_GAME) || hasPlace(PLACE_BONUS_LEVEL); }
    /// "any" is kept in the Lobby's progress.
    std::string progressRealm() const;
    /// The comma-separated paths of "element" or "element2".
    static std::vector<std::string> pathsOf(const std::optional<std::string>& elements);
    bool hasMask() const { return mask.has_value(); }

    int id = -1;
    std::optional<std::string> type;
    std::optional<std::string> place;
    std::string realm = "Lobby";
    int levelId = -1;
    int nextStepId = -1;
    bool jigsaw = false;
    bool oneOff = false;
    bool shown = false;
    bool hwDependent = false;
    Ref<TutorialStepHintData> hint;
    /// Absent: no overlay; empty: holes where the targets are.
    std::optional<std::vector<Ref<TutorialStepMaskData>>> mask;
    Ref<DialogManagerMaskParams> maskParams;
    Ref<TutorialStepArrowData> arrow;
    Ref<TutorialStepArrowData> arrow2;
    Ref<TutorialStepTrackData> track;
    std::optional<std::string> dialog;
    std::optional<std::string> element;
    std::optional<std::string> dialog2;
    std::optional<std::string> element2;
    int boosterId = -1;
    std::vector<Ref<BoosterAllowedCell>> boostersCells;
    std::vector<int> relatedSteps;
    Ref<EventTrigger> eventTrigger;
    bool skipByMask = false;
    std::string touchPhase = "ended";
    bool subsequent = false;
    bool hideAllDialogs = false;
    bool addTargetToMask = false;
    bool passByTouchTarget = false;
    bool hideDialogCloseButton = false;
    bool hidePersonage = true;
    bool waitForTriggers = false;
    Value customData;
    std::optional<std::string> mapSelectorId;
    int optionalLevelId = -1;
};

} // namespace skyrowan
