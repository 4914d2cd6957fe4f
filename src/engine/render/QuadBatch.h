#pragma once

#include "engine/render/DrawState.h"

#include <memory>
#include <vector>

namespace skyrowan {

class TexturePage;

/// Collects consecutive quads that share a state and hands them to the renderer in one call.
class QuadBatch {
public:
    /// Drops whatever waits. No page means the screen.
    void begin(std::shared_ptr<TexturePage> target);
    /// Room for the four vertices of one more quad; `page` owns the state's texture.
    Vertex* add(const DrawState& state, const std::shared_ptr<TexturePage>& page) {
        if (_count == 0 || state != _state) {
            restart(state, page);
        }
        if (_count == _vertices.size()) {
            _vertices.resize(_count * 2 + 64);
        }
        _count += 4;
        return &_vertices[_count - 4];
    }
    /// Takes back the quad that was added last.
    void dropLast() { _count -= 4; }
    void flush();

private:
    void restart(const DrawState& state, const std::shared_ptr<TexturePage>& page);

    std::shared_ptr<TexturePage> _target;
    std::shared_ptr<TexturePage> _page;
    DrawState _state;
    std::vector<Vertex> _vertices;
    std::size_t _count = 0;
};

} // namespace skyrowan
