#pragma once

#include "bake/Step.h"

namespace skyrowan::bake {

/// Renders each font style, in each of its sizes, as a bitmap font.
class FontStep : public Step {
public:
    using Step::Step;

    void run() override;

private:
    void readStyle(const fs::path& file);
    bool isWanted(const std::string& font) const;
    void addFontJob(const std::string& name, const Json& style, int size, const fs::path& file);
};

} // namespace skyrowan::bake
