#pragma once

#include "engine/render/Renderer.h"

namespace skyrowan {

/// Makes the renderer for the OpenGL ES 3.0 context that is current, whose screen must have 8 stencil bits.
/// Throws when the context cannot serve.
std::unique_ptr<Renderer> createGlesRenderer();

} // namespace skyrowan
