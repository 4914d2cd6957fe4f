#pragma once

#include "engine/core/Value.h"

#include <string>
#include <string_view>

namespace skyrowan {

/// The process-wide settings that come from the project configuration: folders, addresses and ids.
class MainConfig {
public:
    /// The settings map; write to it with `configs().set(key, value)`.
    static const Value& configs();
    /// One setting as a text; empty when it is absent.
    static std::string setting(std::string_view key) { return configs()[key].toString(); }

    static const std::string& language();
    static void setLanguage(std::string language);
    static const std::string& social();
    static void setSocial(std::string social);
    static const std::string& dailyProductId();
    static void setDailyProductId(std::string productId);
    static const std::string& currentVersion();
    static const Value& startParameters();

    /// Flattens the sections of the parsed project configuration into start parameters, and applies them.
    static void initConfigLocalFile(const Value& config);
    static void initConfigStartParameters(const Value& parameters);
};

} // namespace skyrowan
