#pragma once

#include "game/player/contracts/Answer.h"

#include <string>

namespace skyrowan {

/// Whatever can answer a request.
class IResponder : public Object {
public:
    /// The request is one flat map that holds its "method"; `onError` takes the kind of failure.
    virtual void sendRequest(const Value& request, AnswerCallback onAnswer, Callback<const std::string&> onError) = 0;
};

} // namespace skyrowan
