#pragma once

#include "game/player/contracts/Answer.h"
#include "game/shell/assets/FileText.h"

#include <string>

namespace skyrowan {

class HttpTransfer;
class Timer;
struct HttpResponse;

/// One signed request to the game server, sent as it is made. Exactly one of its handlers is called, in a later turn.
class HttpQuery : public Object {
public:
    /// Takes `IO_ERROR` or `SECURITY_ERROR`.
    using ErrorCallback = Callback<const std::string&>;

    static constexpr const char* IO_ERROR = FileText::IO_ERROR;
    static constexpr const char* SECURITY_ERROR = FileText::SECURITY_ERROR;
    static constexpr double DEFAULT_TIMEOUT_SECONDS = 10;

    /// Reads a text file of the package, or from a web address. An empty one is an error.
    static void getFileContent(const std::string& address, Callback<const std::string&> onText = {},
                               ErrorCallback onError = {});

    /// A blocking request is under way.
    static bool busy();
    /// The session token of the latest reply that had one.
    static const std::string& lastKey();
    /// The server has ended the session for good: no further request is sent.
    static bool fatalError();
    static bool unsignedHTTP();
    static void setUnsignedHTTP(bool on);
    static void setReferer(std::string referer);

    /// Completes the fields in place. A refusal is a reply too; a reply that is empty, cannot be decoded or does not
    /// come in time is an `IO_ERROR`. The time runs on the game's clock, so a headless game can skip it. An empty
    /// address is the server's.
    void construct(Value fields = {}, AnswerCallback onReply = {}, ErrorCallback onError = {}, std::string address = "",
                   bool blocking = true, double timeoutSeconds = DEFAULT_TIMEOUT_SECONDS);
    /// Cancels the request; no handler is called after it.
    void destroy();

private:
    void onResponse(const HttpResponse& response);
    void onBody(const std::string& body);
    void fail(const std::string& kind);
    void onTimeOut();

    AnswerCallback _onReply;
    ErrorCallback _onError;
    std::string _method;
    /// Whom the request names, as `ServerKeys` does.
    std::string _player;
    bool _isForServer = true;
    bool _isBlocking = false;
    Ref<HttpTransfer> _transfer;
    Ref<Timer> _timeOut;
};

} // namespace skyrowan
