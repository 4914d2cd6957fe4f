#pragma once

#include "engine/core/Value.h"

#include <string>
#include <string_view>

namespace skyrowan {

/// Makes and opens the signed envelope that the game and its server exchange: the signature, a dot and the payload.
class HTTPTalk {
public:
    /// The form field of a request, and the member of a reply, that holds the envelope.
    static constexpr const char* FIELD = "_s";

    explicit HTTPTalk(std::string key) : _key(std::move(key)) {}

    /// Empty without fields; their bare JSON without a key.
    std::string sign(const Value& fields) const;
    /// Absent when the text is malformed, wrongly signed or not JSON.
    Value unsign(std::string_view envelope) const;

private:
    std::string signatureOf(std::string_view json) const;

    std::string _key;
};

} // namespace skyrowan
