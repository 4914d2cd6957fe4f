#pragma once

#include "bake/Step.h"

namespace skyrowan::bake {

/// Splits the texts, written with their languages side by side, into one file a language.
class TextStep : public Step {
public:
    using Step::Step;

    void run() override;

private:
    void addText(const std::string& key, const Json& entry);

    std::map<std::string, std::string> _elementsByLanguage;
};

} // namespace skyrowan::bake
