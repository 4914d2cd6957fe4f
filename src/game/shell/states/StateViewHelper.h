#pragma once

#include "engine/core/Ref.h"

#include <string>

namespace skyrowan {

struct StatePanelsConfig;

/// Finds the panels and the layout of a screen, or of the variant that a postfix names.
class StateViewHelper {
public:
    explicit StateViewHelper(const std::string& stateId, const std::string& postfix = {});

    StatePanelsConfig* stateViewConfig() const { return _config; }
    const std::string& stateViewLayoutName() const { return _layoutName; }

private:
    Ref<StatePanelsConfig> _config;
    std::string _layoutName;
};

} // namespace skyrowan
