#pragma once

#include "engine/core/Callback.h"

#include <string>

namespace skyrowan {

/// Reads a text file of the package, or one at a web address, for the fronts that load their texts and settings
/// before any request of the game is made.
class FileText {
public:
    /// What failed, as the error callbacks are told.
    static constexpr const char* IO_ERROR = "ioError";
    static constexpr const char* SECURITY_ERROR = "securityError";

    FileText() = delete;

    /// Calls back in a later turn; an empty file is an `IO_ERROR`.
    static void fetch(const std::string& address, Callback<const std::string&> onText = {},
                      Callback<const std::string&> onError = {});
};

} // namespace skyrowan
