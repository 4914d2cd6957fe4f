#pragma once

#include "engine/render/Renderer.h"

namespace skyrowan {

/// The renderer of a game that nobody watches: it holds no pixels and draws none.
class NullRenderer : public Renderer {
public:
    NullRenderer() : Renderer(Surfaceless{}) {}

    bool drawsPixels() const override { return false; }
    std::string driverInfo() const override { return "OpenGL ES (headless)"; }
    std::unique_ptr<Surface> createSurface(const Bitmap&, bool) override { return std::make_unique<Surface>(); }
    void setScreenSize(int, int) override {}
    Bitmap read(Surface*) override { return {}; }
    /// Made as a surface of that size would be, so that a renderer that notes the surfaces notes this one too.
    std::unique_ptr<Surface> copy(Surface&, int width, int height) override {
        return createSurface(Bitmap{width, height, {}}, false);
    }

protected:
    void drawQuads(Surface*, const DrawState&, std::span<const Vertex>) override {}
    void clearPixels(Surface*, PackedColor, const PixelRect&) override {}
    void clearSurface(Surface*, PackedColor) override {}
    void resetContext() override {}
};

} // namespace skyrowan
