/*
 * Matches a set's name and digest as a pair against one list, either BAKED or the list put in its
 * place.
 */
#include "game/player/levels/LevelDigests.h"

#include <algorithm>

namespace skyrowan {
namespace {

std::span<const LevelDigests::Entry> given;

} // namespace

bool LevelDigests::isBaked(std::string_view set, std::string_view digest) {
    const std::span<const Entry> known = given.empty() ? BAKED : given;
    return !digest.empty() &&
           std::ranges::any_of(known, [&](const Entry& entry) { return entry.set == set && entry.digest == digest; });
}

void LevelDigests::setDigests(std::span<const Entry> digests) {
    // Only the view is kept, so the caller's entries must outlive its use.
    given = digests;
}

} // namespace skyrowan
