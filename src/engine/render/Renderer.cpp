#include "engine/render/Renderer.h"

#include "engine/render/null/NullRenderer.h"

namespace skyrowan {
namespace {

std::uint32_t currentGeneration = 1;

std::unique_ptr<Renderer>& installed() {
    static std::unique_ptr<Renderer> renderer = std::make_unique<NullRenderer>();
    return renderer;
}

} // namespace

Renderer& Renderer::current() {
    return *installed();
}

void Renderer::install(std::unique_ptr<Renderer> renderer) {
    installed() = renderer ? std::move(renderer) : std::make_unique<NullRenderer>();
    ++currentGeneration;
}

std::uint32_t Renderer::generation() {
    return currentGeneration;
}

void Renderer::draw(Surface* target, const DrawState& state, std::span<const Vertex> vertices) {
    ++_drawCalls;
    drawQuads(target, state, vertices);
}

void Renderer::loseContext() {
    resetContext();
    ++currentGeneration;
}

} // namespace skyrowan
