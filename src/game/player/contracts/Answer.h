#pragma once

#include "engine/core/Callback.h"

#include <string_view>

namespace skyrowan {

/// Takes the answer to a request: a record (so the function may ask for `StartGameContract*`), the map that the server
/// sent, or null.
using AnswerCallback = Callback<Value>;

/// Reads an answer alike whether it is a record or a map.
class Answer {
public:
    /// The token of answers that were made on the device.
    static constexpr const char* LOCAL_TOKEN = "local";

    Answer() = delete;

    static Value field(const Value& answer, std::string_view name);
    static bool isSuccess(const Value& answer) { return field(answer, "success") == true; }
    static bool isLocal(const Value& answer) { return field(answer, "token") == LOCAL_TOKEN; }

    /// A new answer that says nothing but whether the request succeeded.
    static Value bare(bool success);
};

} // namespace skyrowan
