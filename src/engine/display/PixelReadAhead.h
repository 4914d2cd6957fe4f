#pragma once

#include <initializer_list>
#include <span>

namespace skyrowan {

class DisplayObject;
class Texture;

/// Starts reading the pages that a painting is about to draw, all at once on the file threads, so that the painting
/// finds most of them read rather than reading one after another. An object that comes onto a stage, or shows
/// another picture there, is only noted: a painting starts the reads of those still shown when it begins, so that
/// what was shown and taken away again within a turn (a locker over a switch of screens) is never read.
class PixelReadAhead {
public:
    /// Nothing when pages are not read ahead (`TexturePage::readsAhead`).
    static void note(DisplayObject& object);
    /// For every noted object that is still on a stage and shown, with all its containers, and all that it shows.
    static void startNoted();
    /// For the object and all that it shows, as a painting of it alone is about to begin.
    static void startWithin(const DisplayObject& object);
    /// Lets go of the textures of the pictures that no object under these roots draws, hidden or shown, nor their
    /// masks (`TexturePage::letGoAllBut`): those of a screen just taken away. An object that comes onto a stage
    /// with one of them again reads it ahead. The pages of `kept` stay too.
    static void letGoAllBut(std::initializer_list<const DisplayObject*> roots,
                            std::span<const Texture* const> kept = {});
};

} // namespace skyrowan
