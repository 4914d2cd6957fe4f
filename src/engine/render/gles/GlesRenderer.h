#pragma once

#include "engine/render/Renderer.h"

#include <functional>
#include <memory>

namespace skyrowan {

/// A context of the window's share group, which a thread other than the game's makes current while it works.
class SharedGlContext {
public:
    virtual ~SharedGlContext() = default;
    /// Runs `work` with the context current on the calling thread, one thread at a time; false, without running it,
    /// when the context is gone or cannot be made current here.
    virtual bool run(const std::function<void()>& work) = 0;
    /// False until a context has been made to run work with.
    virtual bool isReady() const = 0;
};

/// Makes the renderer for the OpenGL ES 3.0 context that is current, whose screen must have 8 stencil bits.
/// Throws when the context cannot serve. With `shared`, surfaces can also be made from pixels on other threads.
std::unique_ptr<Renderer> createGlesRenderer(std::shared_ptr<SharedGlContext> shared = nullptr);

} // namespace skyrowan
