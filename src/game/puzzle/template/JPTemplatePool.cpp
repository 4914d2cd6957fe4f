/*
 * Searches one static list for an unused template of matching forms; put stores nothing, so the
 * list stays empty and getTemplate returns null.
 */
#include "game/puzzle/template/JPTemplatePool.h"

#include "game/puzzle/template/JPTemplate.h"

namespace skyrowan {

std::vector<Ref<JPTemplate>>& JPTemplatePool::list() {
    static std::vector<Ref<JPTemplate>> templates;
    return templates;
}

void JPTemplatePool::put(const Ref<JPTemplate>&) {}

Ref<JPTemplate> JPTemplatePool::getTemplate(int top, int right, int bottom, int left) {
    for (const auto& candidate : list()) {
        if (!candidate->isUsed && candidate->isMatch(top, right, bottom, left)) {
            // Marked here so that a later search passes over it until resetUsage.
            candidate->isUsed = true;
            return candidate;
        }
    }
    return nullptr;
}

void JPTemplatePool::resetUsage() {
    for (const auto& candidate : list()) {
        candidate->isUsed = false;
    }
}

} // namespace skyrowan
