#pragma once

#include "bake/Step.h"

namespace skyrowan::bake {

/// Refuses a tutorial that would hang or mislead a player: gaps in the step ids, steps that lead back to themselves,
/// a forced swap on chips that chance lays out, and panel steps that could never be stored as passed.
class TutorialStep : public Step {
public:
    using Step::Step;
    void run() override;
};

} // namespace skyrowan::bake
