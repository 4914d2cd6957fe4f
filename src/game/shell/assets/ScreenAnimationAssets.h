#pragma once

#include <string>

namespace skyrowan {

/// The animation assets of the screen being loaded, which the animation manager keeps apart so that it can let them go
/// with the screen. The manager fills these in as the program loads; while one is empty, its call does nothing.
class ScreenAnimationAssets {
public:
    /// By the name that the asset is stored under.
    static inline void (*added)(const std::string& storedName) = nullptr;
    /// Takes the asset back and disposes of what was made of it.
    static inline void (*released)(const std::string& storedName) = nullptr;

    ScreenAnimationAssets() = delete;

    static void add(const std::string& storedName) {
        if (added) {
            added(storedName);
        }
    }
    static void release(const std::string& storedName) {
        if (released) {
            released(storedName);
        }
    }
};

} // namespace skyrowan
