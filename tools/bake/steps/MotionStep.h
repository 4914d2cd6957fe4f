#pragma once

#include "bake/Step.h"

namespace skyrowan::bake {

/// Takes skeletons and particle emitters into the package.
class MotionStep : public Step {
public:
    using Step::Step;

    void run() override;

private:
    void readSkeleton(const fs::path& file);
    void readEmitter(const fs::path& file);
};

} // namespace skyrowan::bake
