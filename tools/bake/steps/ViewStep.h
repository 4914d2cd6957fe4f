#pragma once

#include "bake/Step.h"

namespace skyrowan::bake {

/// Spells out the shorthands of views: their base entries, the styles they are like, and their measures in pixels.
class ViewStep : public Step {
public:
    using Step::Step;

    void run() override;

private:
    /// An entry of this bundle, or else of the game's, with all that it inherits.
    Json entryNamed(const std::string& name, int depth) const;
    Json styled(const Json& json, int depth) const;
    /// Named, and measured in fractions.
    Json finishedView(Json view, const std::string& name) const;
};

} // namespace skyrowan::bake
