#include "game/console/tools/ConsolePathTool.h"

#include "engine/core/Error.h"

namespace skyrowan {
namespace {

bool isMade = false;

} // namespace

ConsolePathTool::ConsolePathTool() : ConsoleTool(Derived{}) {
    if (std::exchange(isMade, true)) {
        throw Error("Double instantiation of singleton.");
    }
    _toolName = "pathTool";
}

} // namespace skyrowan
