#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <new>
#include <utility>
#include <vector>

namespace skyrowan {

/// Allocates like `std::allocator`, but a byte made without a value is left as it is: a decoder that writes every
/// byte of a buffer then does not clear and fault in its pages once before that. What is read must be written first,
/// so a buffer that may be read before that is sized with a value (`resize(n, 0)`, `assign`).
template <class T>
struct UnclearedAllocator : std::allocator<T> {
    using value_type = T;

    UnclearedAllocator() = default;
    template <class U>
    UnclearedAllocator(const UnclearedAllocator<U>&) noexcept {}

    template <class U>
    struct rebind {
        using other = UnclearedAllocator<U>;
    };

    template <class U>
    void construct(U* place) noexcept {
        ::new (static_cast<void*>(place)) U;
    }
    template <class U, class... Arguments>
    void construct(U* place, Arguments&&... arguments) {
        ::new (static_cast<void*>(place)) U(std::forward<Arguments>(arguments)...);
    }
};

/// The bytes of a picture, as `Bitmap` holds them.
using PixelBytes = std::vector<std::uint8_t, UnclearedAllocator<std::uint8_t>>;

/// A picture in memory: rows from the top, four bytes (red, green, blue, alpha) to a pixel, colours premultiplied.
/// A resize of `pixels` without a value leaves the new bytes unwritten.
struct Bitmap {
    int width = 0;
    int height = 0;
    PixelBytes pixels;

    static Bitmap filled(int width, int height, std::uint32_t rgb, double alpha = 1);

    /// Turns straight colours, as picture files hold them, into premultiplied ones.
    void premultiply();
    void unpremultiply();
    bool isOpaque() const;
    /// The next smaller level of a mipmap: half the size, at least 1, each texel the mean of the four that it covers
    /// (a last odd row or column is left out). Needs pixels.
    Bitmap halved() const;
    /// The pixel as 0xAARRGGBB; 0 outside the picture.
    std::uint32_t argbAt(int x, int y) const;
    /// Makes the pixel opaque in the colour 0xRRGGBB; outside the picture it does nothing.
    void setOpaque(int x, int y, std::uint32_t rgb);
};

/// Takes a part of a picture: whole rows, the first of them row `top` of the picture.
using TakeRows = std::function<void(const Bitmap& rows, int top)>;
/// Hands a picture to `take` a part at a time, from the top, each part let go before the next is made.
using GiveRows = std::function<void(const TakeRows& take)>;

} // namespace skyrowan
