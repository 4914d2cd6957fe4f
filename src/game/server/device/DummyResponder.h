#pragma once

#include "game/server/transport/IResponder.h"

namespace skyrowan {

/// Answers in the server's place from the save, before it returns. Where the answer is the save, it is the live one.
class DummyResponder : public IResponder {
public:
    /// Never calls `onError`.
    void sendRequest(const Value& request, AnswerCallback onAnswer, Callback<const std::string&> onError) override;
};

} // namespace skyrowan
