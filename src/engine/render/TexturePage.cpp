#include "engine/render/TexturePage.h"

#include "engine/core/Faults.h"
#include "engine/render/Renderer.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <unordered_set>
#include <vector>

namespace skyrowan {
namespace {

constexpr int SMALLEST_BACKDROP = 256;
/// What a load brings for its screen is drawn within a frame or two of its end; what it brings for later is read
/// again when it is drawn, rather than held decoded.
constexpr int FRAMES_TO_WAIT = 3;
constexpr std::size_t BYTES_PER_PIXEL = 4;

std::size_t bytesReadAhead = 0;

/// While `TexturePage::letGoAllBut` asks what is shown.
bool isNotingShown = false;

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

/// Pages to be kept on a copy at the next frame's start.
std::vector<TexturePage*>& pagesToCopy() {
    static auto& pages = *new std::vector<TexturePage*>;
    return pages;
}

/// The pages whose read ahead has begun and that no drawing or delivery has taken yet.
std::vector<TexturePage*>& pagesReadingAhead() {
    static auto& pages = *new std::vector<TexturePage*>;
    return pages;
}

/// The same parts, which also tell whether every texel of them is opaque.
GiveRows notingOpacity(const GiveRows& parts, bool& isOpaque) {
    return [&parts, &isOpaque](const TakeRows& take) {
        parts([&](const Bitmap& rows, int top) {
            isOpaque = isOpaque && rows.isOpaque();
            take(rows, top);
        });
    };
}

TexturePage::Reader& reader() {
    static auto& reader = *new TexturePage::Reader;
    return reader;
}

} // namespace

/// Shared by the page and the read, each of which may end first.
struct TexturePage::Prefetch {
    enum class Stage { Queued, Reading, Read, Taken };

    std::mutex mutex;
    std::condition_variable ended;
    Stage stage = Stage::Queued;
    /// Set as the read ends, so that a drawing can tell without the lock that the pixels wait.
    std::atomic<bool> isRead = false;
    bool failed = false;
    Bitmap pixels;
    /// Made from the pixels on the file thread, which then lets them go, where the renderer can.
    std::unique_ptr<Surface> surface;
    bool isBackdrop = false;
    /// The renderer's, when the read began: a surface made for another is not drawn.
    std::uint32_t generation = 0;
    /// On the game's thread only; none once the page has gone.
    TexturePage* page = nullptr;
};

TexturePage::TexturePage(Bitmap bitmap, bool mipmaps, Restore restore)
    : _source(std::move(bitmap)), _restore(std::move(restore)), _mipmaps(mipmaps) {
    ++livePages;
    if (!_source.pixels.empty() && _restore) {
        _isBackdrop = isBackdropPicture(_source);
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
    letGoReadAhead();
    if (_prefetch) {
        std::erase(pagesReadingAhead(), this);
        _prefetch->page = nullptr;
        std::unique_ptr<Surface> unused;
        const std::lock_guard lock(_prefetch->mutex);
        _prefetch->stage = Prefetch::Stage::Taken;
        unused = std::move(_prefetch->surface);
    }
    restorablePages().erase(this);
    if (isWaiting()) {
        std::erase(waitingPages(), this);
    }
    if (_isToBeCopied) {
        std::erase(pagesToCopy(), this);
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
    handOverReadAhead(this);
    if (_waitingSurface) {
        std::erase(waitingPages(), this);
    }
    if (adoptWaitingSurface()) {
        letGoReadAhead();
    } else if (!_waiting.pixels.empty()) {
        std::erase(waitingPages(), this);
        upload(std::exchange(_waiting, {}));
        letGoReadAhead();
    } else if (_generation != Renderer::generation()) {
        Prefetched prefetched = takePrefetched();
        const bool isMadeAside = adopt(prefetched);
        if (!isMadeAside && prefetched.pixels.pixels.empty()) {
            restore();
        } else if (!isMadeAside) {
            upload(prefetched.pixels);
        }
    }
    if (_firstPainting) {
        _firstPaintingReadAhead = {};
        std::exchange(_firstPainting, {})();
        // Most such pictures are never painted again, only drawn, frame after frame.
        keepOnCopy();
    }
    return *_surface;
}

void TexturePage::takeMadeAside(std::unique_ptr<Surface> surface, std::uint32_t generation, bool isBackdrop) {
    if (!surface || !_restore || isWaiting() || _generation == Renderer::generation()) {
        return;
    }
    _waitingSurface = std::move(surface);
    _waitingGeneration = generation;
    _isBackdrop = isBackdrop;
    _framesWaited = 0;
    waitingPages().push_back(this);
}

bool TexturePage::adoptWaitingSurface() {
    std::unique_ptr<Surface> made = std::move(_waitingSurface);
    if (!made || _waitingGeneration != Renderer::generation()) {
        // Made for a renderer that has gone since, whose textures went with it.
        return false;
    }
    _surface = std::move(made);
    _generation = _waitingGeneration;
    return true;
}

void TexturePage::restoreInParts(GiveRows parts) {
    if (_restore && !_mipmaps) {
        _restoreParts = std::move(parts);
    }
}

bool TexturePage::isBackdropSize(int width, int height) {
    return width >= SMALLEST_BACKDROP && height >= SMALLEST_BACKDROP;
}

bool TexturePage::isBackdropPicture(const Bitmap& bitmap) {
    return isBackdropSize(bitmap.width, bitmap.height) && bitmap.isOpaque();
}

void TexturePage::paintAtFirstUse(std::function<void()> paint, std::function<void()> readAhead) {
    _firstPainting = std::move(paint);
    _firstPaintingReadAhead = std::move(readAhead);
}

void TexturePage::setReader(Reader reader) {
    skyrowan::reader() = std::move(reader);
}

bool TexturePage::readsAhead() {
    return skyrowan::reader() && Renderer::current().drawsPixels();
}

void TexturePage::prefetch() {
    if (isNotingShown) {
        _isShown = true;
        if (_firstPaintingReadAhead) {
            // What the first painting will show stays, though this page itself has nothing to let go yet.
            const std::function<void()> readAhead = _firstPaintingReadAhead;
            readAhead();
        }
        return;
    }
    if (_firstPaintingReadAhead && readsAhead()) {
        std::exchange(_firstPaintingReadAhead, {})();
        return;
    }
    const bool isDrawable = _generation == Renderer::generation() || isWaiting();
    if (!_restore || _prefetch || isDrawable || _readsOnlyWhenDrawn || !readsAhead()) {
        return;
    }
    const std::size_t bytes = static_cast<std::size_t>(width()) * static_cast<std::size_t>(height()) * BYTES_PER_PIXEL;
    std::shared_ptr<SurfaceMaker> maker = Renderer::current().surfaceMaker();
    const std::size_t most = maker ? MOST_BYTES_MADE_AHEAD : MOST_BYTES_READ_AHEAD;
    if (bytesReadAhead > 0 && bytesReadAhead + bytes > most) {
        return;
    }
    bytesReadAhead += bytes;
    _bytesReadAhead = bytes;
    _prefetch = std::make_shared<Prefetch>();
    _prefetch->page = this;
    _prefetch->generation = Renderer::generation();
    pagesReadingAhead().push_back(this);
    skyrowan::reader()(
        [prefetch = _prefetch, restore = _restore, parts = _restoreParts, maker = std::move(maker), mipmaps = _mipmaps,
         width = width(), height = height()] {
            {
                const std::lock_guard lock(prefetch->mutex);
                if (prefetch->stage != Prefetch::Stage::Queued) {
                    return;
                }
                prefetch->stage = Prefetch::Stage::Reading;
            }
            Bitmap pixels;
            std::unique_ptr<Surface> surface;
            bool isBackdrop = false;
            bool failed = false;
            try {
                if (parts && maker) {
                    bool isOpaque = true;
                    surface = maker->make(width, height, notingOpacity(parts, isOpaque));
                    isBackdrop = surface && isOpaque && isBackdropSize(width, height);
                }
                if (!surface) {
                    pixels = restore();
                }
                if (!surface && maker && (surface = maker->make(pixels, mipmaps))) {
                    isBackdrop = isBackdropPicture(pixels);
                    pixels = {};
                }
            } catch (...) {
                failed = true;
            }
            {
                const std::lock_guard lock(prefetch->mutex);
                if (prefetch->stage == Prefetch::Stage::Taken) {
                    // The page went while it was read: no one will take the surface off this thread.
                    if (surface) {
                        maker->discard(std::move(surface));
                    }
                    return;
                }
                prefetch->pixels = std::move(pixels);
                prefetch->surface = std::move(surface);
                prefetch->isBackdrop = isBackdrop;
                prefetch->failed = failed;
                prefetch->stage = Prefetch::Stage::Read;
            }
            prefetch->isRead = true;
            prefetch->ended.notify_all();
        },
        [prefetch = _prefetch] {
            if (prefetch->page) {
                prefetch->page->prefetchRead(*prefetch);
            }
        });
}

TexturePage::Prefetched TexturePage::takePrefetched() {
    const std::shared_ptr<Prefetch> prefetch = std::exchange(_prefetch, nullptr);
    if (!prefetch) {
        return {};
    }
    std::erase(pagesReadingAhead(), this);
    prefetch->page = nullptr;
    letGoReadAhead();
    std::unique_lock lock(prefetch->mutex);
    // A read that has not begun may wait behind other files for longer than reading here takes.
    if (prefetch->stage == Prefetch::Stage::Queued) {
        prefetch->stage = Prefetch::Stage::Taken;
        return {};
    }
    prefetch->ended.wait(lock, [&] { return prefetch->stage == Prefetch::Stage::Read; });
    prefetch->stage = Prefetch::Stage::Taken;
    if (prefetch->failed) {
        return {};
    }
    if (prefetch->generation != Renderer::generation()) {
        // Made for a renderer that has gone since, whose textures went with it.
        prefetch->surface = nullptr;
    }
    return {std::move(prefetch->pixels), std::move(prefetch->surface), prefetch->isBackdrop};
}

bool TexturePage::adopt(Prefetched& prefetched) {
    if (!prefetched.surface) {
        return false;
    }
    _surface = std::move(prefetched.surface);
    _generation = Renderer::generation();
    _isBackdrop = prefetched.isBackdrop;
    return true;
}

/// Read pixels go to the renderer as soon as the game's thread has them, whether or not the page is drawn yet, so
/// that no decoded copy is held while the painting that needs it waits: the texture would be made at that painting
/// anyway.
void TexturePage::prefetchRead(Prefetch& prefetch) {
    if (_prefetch.get() != &prefetch) {
        return;
    }
    handOver(takePrefetched());
}

void TexturePage::handOverReadAhead(const TexturePage* drawn) {
    if (pagesReadingAhead().empty()) {
        return;
    }
    std::vector<TexturePage*> read;
    for (TexturePage* page : pagesReadingAhead()) {
        if (page != drawn && page->_prefetch->isRead) {
            read.push_back(page);
        }
    }
    for (TexturePage* page : read) {
        page->handOver(page->takePrefetched());
    }
}

void TexturePage::handOver(Prefetched prefetched) {
    if (_generation == Renderer::generation() || isWaiting() || adopt(prefetched) || prefetched.pixels.pixels.empty()) {
        return;
    }
    upload(prefetched.pixels);
}

void TexturePage::keepOnCopy() {
    if (!_isToBeCopied) {
        _isToBeCopied = true;
        pagesToCopy().push_back(this);
    }
}

void TexturePage::frameBegins() {
    for (TexturePage* page : std::exchange(pagesToCopy(), {})) {
        page->_isToBeCopied = false;
        // A page lost with its context has nothing left to copy.
        if (page->_surface && page->_generation == Renderer::generation()) {
            page->_surface = Renderer::current().copy(*page->_surface, page->width(), page->height());
        }
    }
}

void TexturePage::frameDrawn() {
    std::erase_if(waitingPages(), [](TexturePage* page) {
        if (++page->_framesWaited <= FRAMES_TO_WAIT) {
            return false;
        }
        page->_waiting = {};
        page->_waitingSurface = nullptr;
        page->letGoReadAhead();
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

void TexturePage::letGoAllBut(const std::function<void()>& shown) {
    if (!Renderer::current().drawsPixels()) {
        return;
    }
    isNotingShown = true;
    try {
        shown();
    } catch (...) {
        isNotingShown = false;
        throw;
    }
    isNotingShown = false;
    for (TexturePage* page : restorablePages()) {
        if (!std::exchange(page->_isShown, false)) {
            page->letGoTexture();
        }
    }
}

void TexturePage::letGoTexture() {
    if (!_restore || !_surface || _prefetch || isWaiting() || _firstPainting) {
        return;
    }
    _surface.reset();
    // No renderer has this generation, so the next drawing reads the pixels again.
    _generation = 0;
}

void TexturePage::letGoReadAhead() {
    bytesReadAhead -= std::exchange(_bytesReadAhead, 0);
}

std::size_t TexturePage::bytesHeldAhead() {
    return bytesReadAhead;
}

/// A picture that can no longer be read leaves the page transparent.
Bitmap TexturePage::restoredPixels() const {
    Bitmap bitmap = _source;
    if (_restore) {
        guarded([&] { bitmap = _restore(); });
    }
    return bitmap;
}

void TexturePage::restore() {
    if (!_restoreParts) {
        upload(restoredPixels());
        return;
    }
    _surface.reset();
    bool isOpaque = true;
    guarded([&] {
        _surface = Renderer::current().createSurface(width(), height(), notingOpacity(_restoreParts, isOpaque));
    });
    if (!_surface) {
        upload(_source);
        return;
    }
    _generation = Renderer::generation();
    _isBackdrop = isOpaque && isBackdropSize(width(), height());
}

void TexturePage::upload(const Bitmap& bitmap) {
    _surface.reset();
    _surface = Renderer::current().createSurface(bitmap, _mipmaps);
    _generation = Renderer::generation();
    _isBackdrop = isBackdropPicture(bitmap);
}

} // namespace skyrowan
