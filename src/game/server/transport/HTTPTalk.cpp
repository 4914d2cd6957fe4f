/*
 * Signs outgoing fields and opens signed replies with one shared key. `sign` computes the
 * signature over the plain JSON and only then encodes the payload, so `unsign` must undo the
 * encoding before it can compare signatures. Parsing comes last, so that only text with a matching
 * signature reaches the parser.
 */
#include "game/server/transport/HTTPTalk.h"

#include "engine/core/Digest.h"
#include "engine/core/Error.h"
#include "engine/core/Json.h"
#include "engine/host/Host.h"
#include "foundation/utils/Base64.h"
#include "foundation/utils/StringUtils.h"

namespace skyrowan {
namespace {

// Each of these letters of the payload travels as the mark in the same place.
constexpr std::string_view LETTERS = "eJMiw";
// None of the marks is a Base64 character, so the exchange can be undone without loss; none is a
// dot, which separates the two parts.
constexpr std::string_view MARKS = "!*(),";

// Each character is replaced at most once, by the one at the same place: "e" becomes "!". `to`
// must be at least as long as `from`.
std::string translated(std::string text, std::string_view from, std::string_view to) {
    for (char& character : text) {
        if (const std::size_t place = from.find(character); place != from.npos) {
            character = to[place];
        }
    }
    return text;
}

/// Takes as long wherever the first difference lies.
bool isSameSecret(std::string_view first, std::string_view second) {
    if (first.size() != second.size()) {
        return false;
    }
    // A differing bit, once set, stays set through the OR, so 0 remains only when all the
    // characters match.
    int difference = 0;
    for (std::size_t i = 0; i < first.size(); ++i) {
        difference |= first[i] ^ second[i];
    }
    return difference == 0;
}

} // namespace

std::string HTTPTalk::sign(const Value& fields) const {
    if (fields.isNull()) {
        return "";
    }
    const std::string json = Json::write(fields);
    return _key.empty() ? json : signatureOf(json) + "." + translated(Base64::encode(json), LETTERS, MARKS);
}

Value HTTPTalk::unsign(std::string_view envelope) const {
    const std::vector<std::string> parts = StringUtils::split(envelope, ".");
    if (parts.size() != 2) {
        return {};
    }
    const std::string json = Base64::decode(translated(parts[1], MARKS, LETTERS));
    if (!isSameSecret(signatureOf(json), parts[0])) {
        Host::trace("incorrect sign");
        return {};
    }
    try {
        return Json::parse(json);
    } catch (const Error&) {
        Host::trace("error occuired on object decoding");
        return {};
    }
}

// The signature uses "-" and "_" for "+" and "/" and drops the padding, and `unsign` compares it
// in this same form.
std::string HTTPTalk::signatureOf(std::string_view json) const {
    std::string signature = translated(Base64::encode(Digest::hmacSha256(_key, json)), "+/", "-_");
    std::erase(signature, '=');
    return signature;
}

} // namespace skyrowan
