#pragma once

#include "engine/render/Bitmap.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace skyrowan {

class Surface;

/// The pixels behind one or more textures; it lives as long as any of them and outlasts the loss of the context.
///
/// A page that can restore itself goes to the renderer only when it is first drawn, so that a start shows its first
/// screen without handing over the pixels of all that it has loaded. It holds the pixels that it was made with for
/// a few frames; one that is drawn later reads them again.
class TexturePage {
public:
    /// Must be safe on the file threads.
    using Restore = std::function<Bitmap()>;
    /// Runs `read` on another thread, then `onRead` on the game's.
    using Reader = std::function<void(std::function<void()> read, std::function<void()> onRead)>;

    /// Pixels read ahead and not yet drawn, at most, so that a screen of many large pages holds not many more of them
    /// at once than its drawing would: a page past that is read as it is drawn.
    static constexpr std::size_t MOST_BYTES_READ_AHEAD = std::size_t{4} << 20;
    /// The same where the file threads also hand the pixels to the renderer and let them go: then only the reads under
    /// way hold pixels, and the bound keeps a screen from making the textures of many pages that it does not draw.
    static constexpr std::size_t MOST_BYTES_MADE_AHEAD = std::size_t{48} << 20;

    /// Without `restore` the page keeps a copy of the pixels. Without either it starts transparent.
    explicit TexturePage(Bitmap bitmap, bool mipmaps = false, Restore restore = {});
    ~TexturePage();

    int width() const { return _source.width; }
    int height() const { return _source.height; }
    /// True for a large picture without transparency, which is cheaper to draw unblended.
    bool isBackdrop() const { return _isBackdrop; }
    /// True while there is nothing on the page to draw.
    bool isBlank() const;

    /// Brings the pixels back first when the context was lost.
    Surface& surface();
    /// Reads the pixels of a page that restores itself on another thread, ahead of the drawing that will need them,
    /// which then finds the page handed over, waits for a read under way, or reads it itself when none has begun.
    /// Read pixels go to the renderer at the next drawing of any page or at the game thread's next turn, whichever
    /// comes first, so that they are held no longer than the upload takes; where the renderer can make surfaces on
    /// other threads (`Renderer::surfaceMaker`), the thread that read them hands them over and lets them go.
    void prefetch();
    /// For a picture that may well never be drawn, such as a part of a landscape out of sight: `prefetch` leaves it,
    /// and its first drawing reads it.
    void readOnlyWhenDrawn() { _readsOnlyWhenDrawn = true; }
    /// For a page without mipmaps that restores itself and whose picture can also be read a part at a time: where
    /// the renderer can, its surface is made of the parts as they are read, so that no whole copy of the pixels
    /// stands beside the texture while it is made. Must be safe on the file threads.
    void restoreInParts(GiveRows parts);

    /// For a page that restores itself and was made without pixels: a surface made of its pixels on another thread
    /// (`SurfaceMaker`), for the renderer of `generation`, which waits to be drawn as the pixels given at the making
    /// would have, and goes after a few frames undrawn.
    void takeMadeAside(std::unique_ptr<Surface> surface, std::uint32_t generation, bool isBackdrop);

    /// True for a large picture without transparency, which is cheaper to draw unblended.
    static bool isBackdropPicture(const Bitmap& bitmap);
    /// Whether a picture of that size without transparency counts as one.
    static bool isBackdropSize(int width, int height);

    /// For a page that is painted into: `paint` draws its first picture when the page is first drawn or read, rather
    /// than now, and `readAhead` starts reading what that picture shows when the page is read ahead.
    void paintAtFirstUse(std::function<void()> paint, std::function<void()> readAhead);

    /// For a page painted into whose picture is now only drawn, frame after frame: at the next frame's start the
    /// picture moves onto a surface copied from the one it was painted on, which nothing has drawn into. To the driver
    /// that is a texture like an uploaded one, which it need not watch at each drawing for work still drawing into it.
    /// What is drawn into the page afterwards goes onto the copy.
    void keepOnCopy();
    /// Makes the copies that `keepOnCopy` asked for, before anything of the frame is drawn: what they copy was
    /// handed over a frame before.
    static void frameBegins();

    /// What `prefetch` reads with; without one it does nothing.
    static void setReader(Reader reader);
    /// True when `prefetch` reads: there is a reader, and the renderer draws pixels.
    static bool readsAhead();
    /// The pixels that `prefetch` has begun to read or holds, and that no drawing has taken yet.
    static std::size_t bytesHeldAhead();

    /// Gives every page that can be restored its pixels back.
    static void restoreAll();
    /// Lets go of the textures of the pages that restore themselves, but for those that `shown` reads ahead: while it
    /// runs, `prefetch` notes the page instead of reading it. A page let go reads its pixels again when it is next
    /// read ahead or drawn. A page whose pixels are on their way, or wait to be drawn, keeps them.
    static void letGoAllBut(const std::function<void()>& shown);
    /// Counts a frame drawn on the screen; pages that waited too many are let go of their pixels.
    static void frameDrawn();
    /// How many pages there are, so that a leak of pixels shows.
    static std::size_t liveCount();

private:
    struct Prefetch;
    /// What a read ahead brought: the pixels, or the surface made of them.
    struct Prefetched {
        Bitmap pixels;
        std::unique_ptr<Surface> surface;
        bool isBackdrop = false;
    };

    bool hasSource() const { return _restore || !_source.pixels.empty() || !_waiting.pixels.empty() || _firstPainting; }
    bool isWaiting() const { return !_waiting.pixels.empty() || _waitingSurface; }
    /// Draws from the surface made aside, when it was made for the renderer as it is; false otherwise.
    bool adoptWaitingSurface();
    Bitmap restoredPixels() const;
    /// Makes the surface anew from what the page restores itself from.
    void restore();
    /// What a prefetch has read, once it ends; nothing when it has not begun or failed.
    Prefetched takePrefetched();
    /// Takes the surface that a read ahead made; false when it brought none.
    bool adopt(Prefetched& prefetched);
    void prefetchRead(Prefetch& prefetch);
    /// Uploads the pixels of every page whose read ahead has ended, but the one being drawn, which takes its own.
    static void handOverReadAhead(const TexturePage* drawn);
    /// Uploads pixels read ahead unless the page has been drawn or holds pixels of its own since.
    void handOver(Prefetched prefetched);
    /// Takes what this page read ahead off the count of those held.
    void letGoReadAhead();
    void upload(const Bitmap& bitmap);
    /// The texture goes, where the page can read its pixels again and nothing of them is on its way.
    void letGoTexture();

    Bitmap _source;
    /// The pixels that it was made with, until they are uploaded or have waited too long.
    Bitmap _waiting;
    /// Or the surface made of them on another thread, for the renderer of `_waitingGeneration`.
    std::unique_ptr<Surface> _waitingSurface;
    std::uint32_t _waitingGeneration = 0;
    int _framesWaited = 0;
    Restore _restore;
    GiveRows _restoreParts;
    std::shared_ptr<Prefetch> _prefetch;
    /// Counted in `bytesHeldAhead` from its read's start until drawn or let go.
    std::size_t _bytesReadAhead = 0;
    std::function<void()> _firstPainting;
    std::function<void()> _firstPaintingReadAhead;
    std::unique_ptr<Surface> _surface;
    std::uint32_t _generation = 0;
    bool _mipmaps;
    bool _isBackdrop = false;
    /// Read ahead while `letGoAllBut` notes what is shown.
    bool _isShown = false;
    /// `frameBegins` copies it.
    bool _isToBeCopied = false;
    bool _readsOnlyWhenDrawn = false;
};

} // namespace skyrowan
