#pragma once

#include "engine/core/Object.h"

namespace skyrowan {

/// The goals that were left at a loss.
class UnclosedTasksData : public Object {
public:
    int getTotalTasks() const { return 0; }
};

/// The play log of one level.
// TODO(goals): everything.
class GameLogData : public Object {
public:
    int mM = 0;
    int aM = 0;
    Ref<UnclosedTasksData> tL() const { return make<UnclosedTasksData>(); }
    int pB = 0;
};

/// Reads a play log.
class GameLogParser {
public:
    static Ref<GameLogData> logFromString(std::string_view /*text*/) { return nullptr; }
};

} // namespace skyrowan
