/*
 * Connects a page function to a runner: init stores the runner and registers the callback, whose
 * first argument is the level and whose second names the function that gets the answer.
 */
#include "game/console/levels/RunLevelFromEditor.h"

#include "engine/host/PageBridge.h"

namespace skyrowan {

RunLevelFromEditor& RunLevelFromEditor::init(Callback<const Value&> runner) {
    _isCreated = true;
    _runner = std::move(runner);
    if (PageBridge::available()) {
        PageBridge::addCallback(RUN_LEVEL, Value(callback(this, [this](const Value& arguments) {
                                    runLevel(arguments[0], arguments[1].toString());
                                })));
    }
    return *this;
}

void RunLevelFromEditor::runLevel(const Value& level, const std::string& answerFunction) {
    if (_runner) {
        // The answer follows the runner's return; null reports success, and the NO_RUNNER text a
        // missing runner.
        _runner(level);
        if (PageBridge::available()) {
            PageBridge::call(answerFunction, {nullptr});
        }
    } else if (PageBridge::available()) {
        PageBridge::call(answerFunction, {NO_RUNNER});
    }
}

} // namespace skyrowan
