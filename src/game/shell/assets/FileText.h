#pragma once

#include "engine/core/Callback.h"

#include <functional>
#include <string>
#include <string_view>

namespace skyrowan {

/// Reads a text file of the package, or one at a web address, for the fronts that load their texts and settings
/// before any request of the game is made.
class FileText {
public:
    /// What failed, as the error callbacks are told.
    static constexpr const char* IO_ERROR = "ioError";
    static constexpr const char* SECURITY_ERROR = "securityError";

    FileText() = delete;

    /// Calls back later; an empty file is an `IO_ERROR`. The text lasts for the call only: a receiver that keeps it
    /// copies it. `prepare` runs on a file thread with the text of a file of the package before it is called back, for
    /// work that its receiver then finds done, such as parsing it ahead; what it throws is left for the receiver to
    /// meet again.
    static void fetch(const std::string& address, Callback<std::string_view> onText = {},
                      Callback<const std::string&> onError = {},
                      std::function<void(std::string_view)> prepare = nullptr);
};

} // namespace skyrowan
