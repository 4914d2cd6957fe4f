#include "engine/render/QuadBatch.h"

#include "engine/render/Renderer.h"
#include "engine/render/TexturePage.h"

namespace skyrowan {

void QuadBatch::begin(std::shared_ptr<TexturePage> target) {
    _target = std::move(target);
    _count = 0;
}

void QuadBatch::flush() {
    if (_count > 0) {
        Renderer::current().draw(_target ? &_target->surface() : nullptr, _state, {_vertices.data(), _count});
    }
    _count = 0;
    _page.reset();
}

void QuadBatch::restart(const DrawState& state, const std::shared_ptr<TexturePage>& page) {
    flush();
    _state = state;
    _page = page;
}

} // namespace skyrowan
