#pragma once

#include "engine/core/ObjectIds.h"
#include "game/console/tools/ConsoleTool.h"

namespace skyrowan {

/// The console tool "pathTool", which has no sub-commands yet.
class ConsolePathTool : public ConsoleTool, public UnkeyedObject {
public:
    /// Throws when a tool was made before.
    ConsolePathTool();
};

} // namespace skyrowan
