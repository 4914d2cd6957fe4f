#pragma once

#include "engine/core/Callback.h"

namespace skyrowan {

/// Gives the back key to whichever screen or dialog asked for it last.
class BackButtonUtil {
public:
    BackButtonUtil() = delete;

    static void setup();
    static bool isReady();
    /// One that is there already keeps its place. It stays until its owner removes it.
    static void addCallback(Callback<> handler);
    static void removeCallback(const Callback<>& handler);
};

} // namespace skyrowan
