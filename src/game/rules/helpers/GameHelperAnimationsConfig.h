#pragma once

#include "foundation/records/Record.h"

#include <optional>
#include <string>
#include <vector>

namespace skyrowan {

/// The timing, skill icon and skill text of one helper at one skill level.
class GameHelperAnimationConfig : public Record<GameHelperAnimationConfig> {
public:
    static void describe(Members<GameHelperAnimationConfig>& members);

    int helperLevel = -1;
    std::string viewName;
    // The personage's moves between the panel and the field, which the action does not play.
    std::optional<double> hidePersonageFromPanelDuration;
    std::optional<double> showExternalPersonageDuration;
    std::optional<double> actionExternalPersonageDuration;
    std::optional<double> hideExternalPersonageDuration;
    std::optional<double> showPersonageOnPanelDuration;
    double activateActionDelay = 1;
    double helperActionDelay = 0.5;
    std::string skillIconTexture;
    std::string skillDescription;
};

/// The animation settings of one helper, by skill level.
class GameHelpersAnimationsByHelperConfig : public Record<GameHelpersAnimationsByHelperConfig> {
public:
    static void describe(Members<GameHelpersAnimationsByHelperConfig>& members);

    /// The last entry of that level wins.
    Ref<GameHelperAnimationConfig> getAnimationConfigByHelperLevel(int level = 1) const;

    int id = -1;
    std::vector<Ref<GameHelperAnimationConfig>> animationsByHelperLevel;
};

/// The animation settings' entry "GameHelperAnimations".
class GameHelperAnimationsConfig : public Record<GameHelperAnimationsConfig> {
public:
    static void describe(Members<GameHelperAnimationsConfig>& members);

    Ref<GameHelpersAnimationsByHelperConfig> getAnimationsConfigByHelperId(int id) const;
    Ref<GameHelperAnimationConfig> getHelperAnimationConfigConfigByParams(int helperId, int helperLevel) const;

    std::optional<double> callActionDelay;
    std::optional<double> callActionEventDelay;
    std::optional<double> deafultCallActionDelay;
    bool ignoreDelay = false;
    std::vector<Ref<GameHelpersAnimationsByHelperConfig>> animationsByHelper;
};

} // namespace skyrowan
