#pragma once

#include "bake/Step.h"

namespace skyrowan::bake {

/// Writes the configuration files, and the digests by which the game notices an edited price.
class ConfigOutputStep : public Step {
public:
    using Step::Step;

    void run() override;

private:
    void notePriceDigests(const std::string& config, const std::string& text);

    Json _digests = Json::object();
};

} // namespace skyrowan::bake
