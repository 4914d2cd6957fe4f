/*
 * Turns four edge forms into a baked template, asking the pool first and building a new one only
 * when the pool has none to offer.
 */
#include "game/puzzle/template/JPTemplateBuilder.h"

#include "engine/time/Chance.h"
#include "game/puzzle/template/JPTemplate.h"
#include "game/puzzle/template/JPTemplatePool.h"

namespace skyrowan {
namespace {

// The forms are the neighbouring whole numbers -1, 0 and 1, so a range test covers them.
bool isEdgeForm(int form) {
    return form >= JPTemplateBuilder::EDGE_FORM_VALLEY && form <= JPTemplateBuilder::EDGE_FORM_MOUNTAIN;
}

} // namespace

int JPTemplateBuilder::getRandomEdgeForm() {
    return Chance::random() < 0.5 ? EDGE_FORM_VALLEY : EDGE_FORM_MOUNTAIN;
}

int JPTemplateBuilder::invertEdgeForm(int form) {
    if (form == EDGE_FORM_VALLEY) {
        return EDGE_FORM_MOUNTAIN;
    }
    return form == EDGE_FORM_MOUNTAIN ? EDGE_FORM_VALLEY : EDGE_FORM_FLAT;
}

Ref<JPTemplate> JPTemplateBuilder::getTemplate(int top, int right, int bottom, int left) {
    if (!isEdgeForm(top) || !isEdgeForm(right) || !isEdgeForm(bottom) || !isEdgeForm(left)) {
        return nullptr;
    }
    Ref<JPTemplate> result = JPTemplatePool::getTemplate(top, right, bottom, left);
    if (!result) {
        result = make<JPTemplate>(top, right, bottom, left);
        result->setup();
        // Marked before it goes to the pool, because the pool's search hands out only templates
        // that are not in use.
        result->isUsed = true;
        JPTemplatePool::put(result);
    }
    return result;
}

} // namespace skyrowan
