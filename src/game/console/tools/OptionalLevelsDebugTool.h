#pragma once

#include "engine/core/ObjectIds.h"
#include "game/console/tools/ConsoleTool.h"

namespace skyrowan {

/// The console tool "optionalLevels": clears the player's optional-level history, or sets one level's score in it.
class OptionalLevelsDebugTool : public ConsoleTool, public UnkeyedObject {
public:
    /// Throws when a tool was made before.
    OptionalLevelsDebugTool();

    static std::string clearHistory();
    /// A score of 0, or none given, removes the level's entry.
    static std::string setLevelScores(int levelId, int scores);
};

} // namespace skyrowan
