/*
 * Keeps one secret per owner in two stages. While kept is 0 the row holds the secret itself, so
 * that handOut() can repeat it; the first match, or a call of markKept(), replaces it with its
 * SHA-256 digest and sets kept to 1. From then on matches() hashes what it is given before
 * comparing.
 */
#include "devserver/Secrets.h"

#include "engine/core/Digest.h"

#include <fmt/format.h>

#include <random>

namespace skyrowan {
namespace {

/// Takes as long whichever letters differ, so that the time of an answer tells nothing of the secret.
bool isSame(const std::string& one, const std::string& other) {
    if (one.size() != other.size()) {
        return false;
    }
    unsigned differences = 0;
    for (std::size_t at = 0; at < one.size(); ++at) {
        differences |= static_cast<unsigned char>(one[at]) ^ static_cast<unsigned char>(other[at]);
    }
    return differences == 0;
}

} // namespace

Secrets::Secrets(Database& database) : _database(database) {
    _database.run("CREATE TABLE IF NOT EXISTS secrets (owner TEXT PRIMARY KEY, secret TEXT, kept INTEGER)");
}

std::string Secrets::make() {
    std::random_device entropy;
    std::string secret;
    for (int part = 0; part < 4; ++part) {
        // Padding to eight digits keeps the length fixed: 0x1f becomes 0000001f, and four parts
        // make 32 digits.
        secret += fmt::format("{:08x}", entropy());
    }
    return secret;
}

std::optional<std::string> Secrets::handOut(const std::string& owner) {
    _database.run("INSERT OR IGNORE INTO secrets VALUES (?, ?, 0)", {owner, make()});
    const auto rows = _database.run("SELECT secret FROM secrets WHERE owner = ? AND kept = 0", {owner});
    return rows.empty() ? std::nullopt : std::optional(rows[0][0]);
}

bool Secrets::matches(const std::string& owner, const std::string& given) {
    const auto rows = _database.run("SELECT secret, kept FROM secrets WHERE owner = ?", {owner});
    if (rows.empty() || given.empty()) {
        return false;
    }
    const bool isKept = rows[0][1] == "1";
    if (!isSame(rows[0][0], isKept ? Digest::sha256(given) : given)) {
        return false;
    }
    markKept(owner);
    return true;
}

// The kept = 0 condition makes repeated calls harmless. Without it a second call would hash the
// digest again, and the owner's secret would never match any more.
void Secrets::markKept(const std::string& owner) {
    const auto rows = _database.run("SELECT secret FROM secrets WHERE owner = ? AND kept = 0", {owner});
    if (!rows.empty()) {
        _database.run("UPDATE secrets SET secret = ?, kept = 1 WHERE owner = ?", {Digest::sha256(rows[0][0]), owner});
    }
}

} // namespace skyrowan
