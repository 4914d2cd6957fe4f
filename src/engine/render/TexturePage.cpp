#include "engine/render/TexturePage.h"

#include "engine/core/Faults.h"
#include "engine/render/Renderer.h"

#include <deque>
#include <unordered_set>

namespace skyrowan {
namespace {

constexpr int SMALLEST_BACKDROP = 256;
/// What a load brings for its screen is drawn within a frame or two of its end; what it brings for later is read
/// again when it is drawn, rather than held decoded.
constexpr int FRAMES_TO_WAIT = 3;

/// Never destroyed, since pages may outlive any static.
std::unordered_set<TexturePage*>& restorablePages() {
    static auto& pages = *new std::unordered_set<TexturePage*>;
    return pages;
}

std::size_t livePages = 0;

/// Pages with pixels that the renderer has not had yet, oldest first.
std::deque<TexturePage*>& waitingPages() {
    static auto& pages = *new std::deque<TexturePage*>;
    return pages;
}

bool isBackdropBitmap(const Bitmap& bitmap) {
    return bitmap.width >= SMALLEST_BACKDROP && bitmap.height >= SMALLEST_BACKDROP && bitmap.isOpaque();
}

} // namespace

TexturePage::TexturePage(Bitmap bitmap, bool mipmaps, Restore restore)
    : _source(std::move(bitmap)), _restore(std::move(restore)), _mipmaps(mipmaps) {
    ++livePages;
    if (!_source.pixels.empty() && _restore) {
        _isBackdrop = isBackdropBitmap(_source);
        _waiting = std::move(_source);
        _source = {_waiting.width, _waiting.height, {}};
        waitingPages().push_back(this);
    } else if (!_source.pixels.empty()) {
        upload(_source);
    }
    if (hasSource()) {
        restorablePages().insert(this);
    }
}

TexturePage::~TexturePage() {
    restorablePages().erase(this);
    if (!_waiting.pixels.empty()) {
        std::erase(waitingPages(), this);
    }
    --livePages;
}

std::size_t TexturePage::liveCount() {
    return livePages;
}

bool TexturePage::isBlank() const {
    return !hasSource() && _generation != Renderer::generation();
}

Surface& TexturePage::surface() {
    if (!_waiting.pixels.empty()) {
        std::erase(waitingPages(), this);
        upload(std::exchange(_waiting, {}));
    } else if (_generation != Renderer::generation()) {
        upload(restoredPixels());
    }
    return *_surface;
}

void TexturePage::frameDrawn() {
    std::erase_if(waitingPages(), [](TexturePage* page) {
        if (++page->_framesWaited <= FRAMES_TO_WAIT) {
            return false;
        }
        page->_waiting = {};
        return true;
    });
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
    _isBackdrop = isBackdropBitmap(bitmap);
}

} // namespace skyrowan
