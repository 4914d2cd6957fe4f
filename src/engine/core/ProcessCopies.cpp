/*
 * A fork inherits its parent's count, so one increment gives its depth.
 */
#include "engine/core/ProcessCopies.h"

namespace skyrowan {
namespace {

std::uint32_t copies = 0;

} // namespace

std::uint32_t ProcessCopies::depth() {
    return copies;
}

void ProcessCopies::noteCopied() {
    ++copies;
}

} // namespace skyrowan
