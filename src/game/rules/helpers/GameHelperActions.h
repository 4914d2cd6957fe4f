#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Scope.h"
#include "engine/core/Value.h"
#include "game/board/StrikeSequence.h"
#include "game/field/match/FieldTimeline.h"
#include "game/field/match/StrikesOnField.h"
#include "game/rules/helpers/GameHelperAvailableTargetChips.h"
#include "game/rules/helpers/GameHelperRandomSkillType.h"

#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace skyrowan {

class BoosterMobile;
class DialogView;
class DisplayObjectContainer;
class GameChip;
class GameHelperActionPropertyConfig;
class GameHelperActionsConfig;
class GameHelperAnimationConfig;
class GameHelperAnimationsConfig;
class GameHelperTask;

/// Lets a charged helper act on the field when its slot is tapped, and knows the helpers' settings.
///
/// One stands for each level whose goals charge helpers; making it lowers the level's moves by the skill level of
/// the level's helper. An action holds the field busy and counts as one active chip until it ends. Its chips land on
/// the board's timeline (`StrikeSequence`), each deciding on the records what it does; their views only fly and blow.
class GameHelperActions : public Object, public StrikesOnField {
public:
    static constexpr auto ADD_MOVES_BOOSTER = 100;

    // The settings; each answers its "none" while they are not loaded.
    static const Ref<GameHelperActionsConfig>& actionsConfig();
    static const Ref<GameHelperAnimationsConfig>& animationsConfig();
    /// The settings' own list, in the order of the in-level panel.
    static std::vector<int>* enableHelperIds();
    static bool isAvailableHelperById(int id);
    static bool isHelperBuyingEnable();
    static int getHelperUnloclLvlById(int id);
    static int getHelperUnlockIdByCurrentLvl(int level);
    /// Empty without settings.
    static std::map<int, Ref<GameHelperTask>> defaultTasks();
    static Ref<GameHelperTask> getDefaultTask(int id);
    static Ref<GameHelperActionPropertyConfig> getHelperActionsConfigByParams(int helperId, int helperLevel);
    static Ref<GameHelperAnimationConfig> getHelperAnimationsConfigByParams(int helperId, int helperLevel);
    /// What the helper's skill level takes off each count of the level's charge goal.
    static int getConditionsDiscount(int helperId, int helperLevel);
    /// Whether an action has been accepted and has not ended.
    static bool ready();

    /// Takes the level's helper block; without one it never acts.
    void construct(const Value& helperBlock);
    void destroy();

private:
    void lowerLevelMoves(const Value& block, int skill);
    void lookUpSettings(int helperId);
    void onHelperAction(const Value& data);
    void onAnimationStart(const Value& time);
    void startWhenQuiet();
    void waitForStart();
    void startAction();
    bool startCollecting();
    bool startCreating();
    bool startBoosters();
    void collectSample(Ref<GameChip> sample);
    void startBeams();
    void struck(std::size_t index, BoosterStrikes::Does does, std::optional<double> untilNext) override;
    void finished() override;
    GameChip* struckView(std::size_t index) override { return _landings[index].target.get(); }
    bool startBooster(BoosterMobile& booster, int count);
    void onMovesChange(const Value& moves);
    void finishEffect(bool sendRemoval);
    void endAction();

    DisplayObjectContainer* animationContainer() const;
    Ref<DialogView> addView(const std::string& name) const;
    Ref<DialogView> addBeam(Point from, Point to) const;
    int countOfCreating() const;
    double activateActionDelay() const;
    double helperActionDelay() const;
    void later(double seconds, Callback<> step);

    int _helperId = -1;
    Ref<GameHelperActionPropertyConfig> _skill;
    Ref<GameHelperAnimationConfig> _helperAnimationConfig;
    double _callActionDelay = 1;
    std::optional<GameHelperAvailableTargetChips> _availableChips;
    std::optional<GameHelperRandomSkillType> _randomSkillType;
    int _activeActions = 0;
    std::optional<double> _lastAnimationStartTime;
    std::vector<std::pair<Ref<GameChip>, Ref<GameChip>>> _currentObjects;
    /// A chip of the helper's, the view that it lands on and its beam, for each landing still to fall.
    struct Landing {
        Ref<GameChip> chip;
        Ref<GameChip> target;
        Ref<DialogView> beam;
    };
    std::vector<Landing> _landings;
    std::optional<FieldTimeline> _timeline;
    /// The calls on the board's timeline that collect the samples.
    std::vector<Timeline::CallId> _collecting;
    std::unique_ptr<StrikeSequence> _sequence;
    int _movesTarget = 0;
    bool _running = false;
    Scope _scope;
    Scope _waiting;
    Scope _moves;
};

} // namespace skyrowan
