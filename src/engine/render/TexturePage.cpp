#include "engine/render/TexturePage.h"

#include "engine/core/Faults.h"
#include "engine/render/Renderer.h"

#include <unordered_set>

namespace skyrowan {
namespace {

constexpr int SMALLEST_BACKDROP = 256;

/// Never destroyed, since pages may outlive any static.
std::unordered_set<TexturePage*>& restorablePages() {
    static auto& pages = *new std::unordered_set<TexturePage*>;
    return pages;
}

std::size_t livePages = 0;

} // namespace

TexturePage::TexturePage(Bitmap bitmap, bool mipmaps, Restore restore)
    : _source(std::move(bitmap)), _restore(std::move(restore)), _mipmaps(mipmaps) {
    ++livePages;
    if (!_source.pixels.empty()) {
        upload(_source);
    }
    if (_restore) {
        _source.pixels = std::vector<std::uint8_t>();
    }
    if (hasSource()) {
        restorablePages().insert(this);
    }
}

TexturePage::~TexturePage() {
    restorablePages().erase(this);
    --livePages;
}

std::size_t TexturePage::liveCount() {
    return livePages;
}

bool TexturePage::isBlank() const {
    return !hasSource() && _generation != Renderer::generation();
}

Surface& TexturePage::surface() {
    if (_generation != Renderer::generation()) {
        upload(restoredPixels());
    }
    return *_surface;
}

void TexturePage::restoreAll() {
    if (!Renderer::current().drawsPixels()) {
        return;
    }
    for (TexturePage* page : restorablePages()) {
        page->surface();
    }
}

/// A picture that can no longer be read leaves the page transparent.
Bitmap TexturePage::restoredPixels() const {
    Bitmap bitmap = _source;
    if (_restore) {
        guarded([&] { bitmap = _restore(); });
    }
    return bitmap;
}

void TexturePage::upload(const Bitmap& bitmap) {
    _surface.reset();
    _surface = Renderer::current().createSurface(bitmap, _mipmaps);
    _generation = Renderer::generation();
    _isBackdrop = bitmap.width >= SMALLEST_BACKDROP && bitmap.height >= SMALLEST_BACKDROP && bitmap.isOpaque();
}

} // namespace skyrowan
