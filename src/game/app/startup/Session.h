#pragma once

#include "engine/core/Callback.h"
#include "engine/core/ObjectIds.h"
#include "foundation/Log.h"

namespace skyrowan {

/// What the steps of start-up tell each other about this run.
struct Session : public UnkeyedObject {
    /// Runs a step that start-up can do without, such as tracking, and logs its failure.
    template <class Step>
    static void attempt(std::string_view failure, const Step& step) {
        try {
            step();
        } catch (const std::exception& error) {
            Log::log(fmt::format("{}Error msg={}\n", failure, error.what()), "error");
        }
    }

    bool configsReady = false;
    bool isGameStarted = false;
    /// False from the first login that the player begins inside the game.
    bool isFirstUserPerSession = true;
    bool isRelocatedUser = false;
    /// The server's own start-game reply has arrived.
    bool hasOpenSession = false;
    /// Where that reply wants the player, when it came before the first screen.
    std::string expectedRealm;
    Callback<bool> loginHandler;
};

} // namespace skyrowan
