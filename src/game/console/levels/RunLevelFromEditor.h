#pragma once

#include "engine/core/Callback.h"

namespace skyrowan {

/// The bridge to a level editor that hosts the game in a page: the editor hands a level object to the page callback
/// "runLevel", and the game starts it at once.
class RunLevelFromEditor : public Object {
public:
    static constexpr const char* RUN_LEVEL = "runLevel";
    static constexpr const char* NO_RUNNER = "Internal error : there is no method with name 'runLocalLevel'";

    /// True once any bridge was set up, whether or not the page could take its callback.
    static bool isCreated() { return _isCreated; }

    /// Keeps the runner, and registers the page callback where a page hosts the game.
    RunLevelFromEditor& init(Callback<const Value&> runner);
    /// The page callback: runs the level, and answers through the page function of that name.
    void runLevel(const Value& level, const std::string& answerFunction);

private:
    static inline bool _isCreated = false;
    Callback<const Value&> _runner;
};

} // namespace skyrowan
