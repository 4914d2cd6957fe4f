/*
 * Sets the tool's name and leaves its table empty, so running it gives an empty help text.
 */
#include "game/console/tools/ConsolePathTool.h"

#include "engine/core/Error.h"

namespace skyrowan {
ConsolePathTool::ConsolePathTool() : ConsoleTool(Derived{}) {
    _toolName = "pathTool";
}

} // namespace skyrowan
