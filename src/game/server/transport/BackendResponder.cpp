/*
 * Forwards a request to the game server through `HttpQuery`, erasing "realm" from the very request
 * it was handed and from the reply before passing it on.
 */
#include "game/server/transport/BackendResponder.h"

#include "foundation/config/Config.h"
#include "game/server/HttpQuery.h"

namespace skyrowan {
namespace {

// A setting that is zero, negative or not a number fails the comparison and leaves the default.
double timeoutSeconds() {
    const double configured = Config::getProjectConfig("backendResponseTimeout").toNumber();
    return configured > 0 ? configured : HttpQuery::DEFAULT_TIMEOUT_SECONDS;
}

} // namespace

void BackendResponder::sendRequest(const Value& request, AnswerCallback onAnswer,
                                   Callback<const std::string&> onError) {
    const auto onReply = [onAnswer](const Value& reply) {
        reply.erase("realm");
        onAnswer(reply);
    };
    request.erase("realm");
    make<HttpQuery>(request, callback(onReply), std::move(onError), "", true, timeoutSeconds());
}

} // namespace skyrowan
