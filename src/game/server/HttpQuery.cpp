/*
 * Sends a form-encoded request and turns its outcome into a call of the reply or the error
 * handler. construct completes the fields, starts the transfer and sets a timer; whichever
 * finishes first leads to onBody or fail. Both copy the handler, call destroy to release the
 * transfer and timer, and only then call it, so a handler can start another request. The token,
 * the signing mode and the busy and ended flags live in a session shared through the context, so
 * one reply affects later requests.
 */
#include "game/server/HttpQuery.h"
#include "game/session/Context.h"

#include "engine/core/Digest.h"
#include "engine/core/Error.h"
#include "engine/core/Faults.h"
#include "engine/core/Json.h"
#include "engine/host/Host.h"
#include "engine/host/Http.h"
#include "engine/time/Timer.h"
#include "foundation/Log.h"
#include "foundation/config/Config.h"
#include "foundation/config/MainConfig.h"
#include "foundation/utils/Base64.h"
#include "game/server/TransportManager.h"
#include "game/server/transport/HTTPTalk.h"
#include "game/server/transport/ServerAlerts.h"
#include "game/server/transport/ServerKeys.h"
#include "game/shell/Frame.h"
#include "game/shell/UserModel.h"
#include "game/shell/assets/FileText.h"

namespace skyrowan {
namespace {

// State shared between queries; what belongs to one request stays in HttpQuery.
struct Session {
    bool isBusy = false;
    bool hasEnded = false;
    bool isUnsigned = false;
    std::string lastKey;
    std::string referer;
};

Session& session() {
    return context().one<Session>();
}

/// The key of the host's options, else the project configuration's.
HTTPTalk signer() {
    const std::string& given = context().host().options().signingKey;
    return HTTPTalk(given.empty() ? Config::getProjectConfig("connection")["signingKey"].toString() : given);
}

// Outcomes other than a security error are reported as IO_ERROR.
const char* errorKindOf(const HttpResponse& response) {
    return response.outcome == HttpResponse::Outcome::SecurityError ? HttpQuery::SECURITY_ERROR : HttpQuery::IO_ERROR;
}

void addSessionFields(const Value& fields) {
    for (const char* key : {"appID", "social"}) {
        // Values that the caller has given are kept; the settings fill only the gaps. The referer
        // below is overwritten instead.
        if (!fields.has(key)) {
            fields.set(key, MainConfig::setting(key));
        }
    }
    const UserModel& profile = *Frame::userModel();
    fields.set("referer", session().referer);
    // No token is sent until a reply has brought one. It is a hash of that key followed by the
    // player's id: "ab" and "42" give the MD5 of "ab42".
    if (!session().lastKey.empty()) {
        fields.set("token", Digest::md5(session().lastKey + profile.ExternalID));
    }
    // An empty SID becomes the current player's, unless the request has a "me" field.
    if (fields["SID"].toString().empty() && !fields.has("me")) {
        fields.set("SID", profile.ExternalID);
    }
    // The server knows a player only by the secret that it gave them.
    ServerKeys::addTo(fields);
}

std::string withSecretsMasked(const Value& fields) {
    // Masking works on a deep copy, as setting the masks on the map itself would overwrite the
    // real values.
    const Value shown = fields.deepCopy();
    for (const char* secret :
         {ServerKeys::KEY_FIELD, ServerKeys::DEVICE_KEY_FIELD, ServerKeys::SOURCE_KEY_FIELD, "token"}) {
        if (shown.has(secret)) {
            shown.set(secret, "***");
        }
    }
    return Json::write(shown);
}

HttpRequest requestFor(const std::string& address, const Value& fields) {
    HttpRequest request;
    request.url = address;
    // When signed, the whole map travels in one form field of the body and the address stays as it
    // is.
    if (!session().isUnsigned) {
        request.body = Http::encodeForm(Value::map({{HTTPTalk::FIELD, signer().sign(fields)}}));
        return request;
    }
    // When unsigned, SID, method and social go into the address and the other fields into the
    // body.
    const Value query = Value::map();
    const Value form = Value::map();
    for (const auto& [key, value] : fields.members()) {
        (key == "SID" || key == "method" || key == "social" ? query : form).set(key, value);
    }
    request.url += "?" + Http::encodeForm(query);
    request.body = Http::encodeForm(form);
    return request;
}

Value parseOrNothing(std::string_view json) {
    try {
        return Json::parse(json);
    } catch (const Error&) {
        // A parse error becomes an empty value, which onBody then rejects because it is not a map.
        return {};
    }
}

/// The server sends JSON, a signed envelope inside JSON, or JSON as Base64.
Value decodeServerReply(const std::string& body) {
    // A JSON object needs a brace, and the Base64 alphabet has none, so its absence tells the two
    // apart.
    if (body.find('{') == body.npos) {
        return parseOrNothing(Base64::decode(body));
    }
    const Value parsed = parseOrNothing(body);
    return parsed.has(HTTPTalk::FIELD) ? signer().unsign(parsed[HTTPTalk::FIELD].toString()) : parsed;
}

void logReply(const Value& reply) {
    Log::chinfo(Log::CH_NETWORK, "RESPONCE:" + (reply.has("method") ? " METHOD=" + reply["method"].toString() : ""));
    Log::chlog(Log::CH_NETWORK, withSecretsMasked(reply));
}

} // namespace

void HttpQuery::getFileContent(const std::string& address, Callback<const std::string&> onText, ErrorCallback onError) {
    // The receiver is handed a text of its own.
    FileText::fetch(address, callback([onText](std::string_view text) { onText(std::string(text)); }),
                    std::move(onError));
}

bool HttpQuery::busy() {
    return session().isBusy;
}

const std::string& HttpQuery::lastKey() {
    return session().lastKey;
}

bool HttpQuery::fatalError() {
    return session().hasEnded;
}

bool HttpQuery::unsignedHTTP() {
    return session().isUnsigned;
}

void HttpQuery::setUnsignedHTTP(bool on) {
    session().isUnsigned = on;
}

void HttpQuery::setReferer(std::string referer) {
    session().referer = std::move(referer);
}

void HttpQuery::construct(Value fields, AnswerCallback onReply, ErrorCallback onError, std::string address,
                          bool blocking, double timeoutSeconds) {
    _onReply = std::move(onReply);
    _onError = std::move(onError);
    if (fatalError()) {
        // Nothing is sent after a fatal refusal. The failure goes through a timer so that the
        // handler is not called from inside construct.
        Timer::after(0, callback(this, [this] { fail(IO_ERROR); }));
        return;
    }
    _isBlocking = blocking;
    // A query that does not block leaves the flag as an earlier one set it.
    session().isBusy = session().isBusy || blocking;
    fields = fields.valueOr(Value::map());
    addSessionFields(fields);
    // Read after the fields are completed, so that a default SID counts too. It is kept for
    // onBody, which files the keys of the reply under the player that the request named.
    _player = ServerKeys::playerOf(fields);
    _method = fields["method"].valueOr("Unknown").toString();
    // This also decides how the reply is read: one from another address is parsed as plain JSON
    // and gives no keys.
    _isForServer = address.empty() || address == TransportManager::serverAddress();

    HttpRequest request = requestFor(_isForServer ? TransportManager::serverAddress() : address, fields);
    request.timeout = 0;
    Log::chinfo(Log::CH_NETWORK, fmt::format("REQUEST: METHOD={} URL:{}", _method, request.url));
    Log::chlog(Log::CH_NETWORK, withSecretsMasked(fields));
    _transfer = context().host().http().send(request, callback(this, &HttpQuery::onResponse));
    // Seconds become milliseconds, so the default of 10 gives 10000.
    _timeOut = &Timer::after(toInt64(timeoutSeconds * 1000), callback(this, &HttpQuery::onTimeOut));
}

// Each member is emptied as it is released, so a second call finds nothing to cancel. The busy
// flag is cleared only by a query that was blocking.
void HttpQuery::destroy() {
    if (std::exchange(_isBlocking, false)) {
        session().isBusy = false;
    }
    if (_transfer) {
        std::exchange(_transfer, nullptr)->cancel();
    }
    if (_timeOut) {
        std::exchange(_timeOut, nullptr)->cancel();
    }
    _onReply = nullptr;
    _onError = nullptr;
}

void HttpQuery::onTimeOut() {
    Log::cherror(Log::CH_NETWORK, fmt::format("Backend response time exceeded for request '{}'.", _method));
    // Going through fail also cancels the transfer, so a late response does not reach the handler.
    fail(IO_ERROR);
}

void HttpQuery::onResponse(const HttpResponse& response) {
    if (response.ok()) {
        onBody(response.body);
    } else {
        fail(errorKindOf(response));
    }
}

void HttpQuery::onBody(const std::string& body) {
    const Value reply = _isForServer ? decodeServerReply(body) : parseOrNothing(body);
    if (!reply.isMap()) {
        Log::cherror(Log::CH_NETWORK, "Server respond error: " + body);
        fail(IO_ERROR);
        return;
    }
    // Copied because destroy empties the member. Destroying before the call also stops the timer
    // from reporting a failure after the reply.
    const AnswerCallback onReply = _onReply;
    destroy();
    logReply(reply);
    // Stored before the handler runs, so a request made inside it already carries the new token.
    if (reply.has("token")) {
        session().lastKey = reply["token"].toString();
    }
    if (_isForServer) {
        ServerKeys::takeFrom(reply, _player);
    }
    if (ServerAlerts::isRefusal(reply)) {
        // Once set, the flag stays set, and a request made from the handler below already fails.
        // The refusal itself still reaches onReply.
        session().hasEnded = session().hasEnded || ServerAlerts::isFatal(reply);
        guarded([&reply] { ServerAlerts::reportRefusal(reply); });
    }
    onReply(reply);
}

void HttpQuery::fail(const std::string& kind) {
    // Copied for the same reason as in onBody: destroy clears the member before the call.
    const ErrorCallback onError = _onError;
    destroy();
    Log::cherror(Log::CH_NETWORK, kind);
    onError(kind);
}

} // namespace skyrowan
