/*
 * Computes MD5, SHA-256 and HMAC-SHA256 through OpenSSL and converts bytes to and from text as
 * hexadecimal or Base64. A SHA-256 may be worked out early by `sha256Ahead`, which keeps it for a
 * later `sha256` of the same bytes.
 */
#include "engine/core/Digest.h"

#include "engine/core/Error.h"
#include "engine/core/ParsedAhead.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>

namespace skyrowan {
namespace {

constexpr std::string_view BASE64_ALPHABET = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

const unsigned char* bytesOf(std::string_view text) {
    // An empty view may hold a null pointer, and this gives a valid address in its place.
    return reinterpret_cast<const unsigned char*>(text.empty() ? "" : text.data());
}

unsigned char* writableBytesOf(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

/// A text's SHA-256 in hexadecimal, worked out ahead.
struct Sha256 {
    std::string hex;
};

std::string digestSha256(std::string_view bytes) {
    std::string digest(32, '\0');
    if (!EVP_Digest(bytes.data(), bytes.size(), writableBytesOf(digest), nullptr, EVP_sha256(), nullptr)) {
        throw Error("SHA-256 is not available");
    }
    return Digest::toHex(digest);
}

} // namespace

std::string Digest::md5(std::string_view bytes) {
    std::string digest(16, '\0');
    if (!EVP_Digest(bytes.data(), bytes.size(), writableBytesOf(digest), nullptr, EVP_md5(), nullptr)) {
        throw Error("MD5 is not available");
    }
    return toHex(digest);
}

std::string Digest::sha256(std::string_view bytes) {
    if (auto kept = ParsedAhead<Sha256>::instance().take(bytes)) {
        return std::move(kept->hex);
    }
    return digestSha256(bytes);
}

void Digest::sha256Ahead(std::string_view bytes) {
    ParsedAhead<Sha256>::instance().keep(bytes, {digestSha256(bytes)});
}

// Returns the 32 raw bytes, not hexadecimal as `md5` and `sha256` do.
std::string Digest::hmacSha256(std::string_view key, std::string_view bytes) {
    std::string digest(32, '\0');
    if (!HMAC(EVP_sha256(), bytesOf(key), static_cast<int>(key.size()), bytesOf(bytes), bytes.size(),
              writableBytesOf(digest), nullptr)) {
        throw Error("HMAC-SHA256 is not available");
    }
    return digest;
}

std::string Digest::toHex(std::string_view bytes) {
    return fmt::format("{:02x}", fmt::join(bytesOf(bytes), bytesOf(bytes) + bytes.size(), ""));
}

std::string Digest::toBase64(std::string_view bytes) {
    // Four characters for each started group of three bytes, and one for the terminating zero that
    // OpenSSL writes: 5 bytes need 8 + 1. The resize then cuts that zero off.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(writableBytesOf(text), bytesOf(bytes), static_cast<int>(bytes.size())));
    return text;
}

std::optional<std::string> Digest::fromBase64(std::string_view text) {
    std::string padded(text.substr(0, text.find_last_not_of('=') + 1));
    const std::size_t length = padded.size();
    // A single leftover character carries 6 bits, too few for a byte. Trailing padding is optional
    // and already cut, so a '=' further in is refused like any foreign character.
    if (length % 4 == 1 || padded.find_first_not_of(BASE64_ALPHABET) != std::string::npos) {
        return std::nullopt;
    }
    padded.resize((length + 3) / 4 * 4, '=');
    std::string bytes(padded.size(), '\0');
    EVP_DecodeBlock(writableBytesOf(bytes), bytesOf(padded), static_cast<int>(padded.size()));
    // OpenSSL decodes the padding to zero bytes, so the length comes from the unpadded text: 3
    // characters give 9 / 4 = 2 bytes.
    bytes.resize(length * 3 / 4);
    return bytes;
}

} // namespace skyrowan
