#pragma once

#include "game/server/transport/IResponder.h"

namespace skyrowan {

/// Has the game server answer. The field "realm" travels in neither direction.
class BackendResponder : public IResponder {
public:
    void sendRequest(const Value& request, AnswerCallback onAnswer, Callback<const std::string&> onError) override;
};

} // namespace skyrowan
