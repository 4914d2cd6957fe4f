#pragma once

#include <exception>
#include <functional>
#include <string>
#include <string_view>

namespace skyrowan {

/// Something that the game survives but that no player should meet.
struct Fault {
    enum class Kind {
        UncaughtError,
        PlaceholderTexture,
        RawTextKey,
        MissingSound,
        MissingAnimation,
        Stall,
        /// The game kept busy by itself, taking no input, as a field that matches for ever.
        EndlessCascade,
        /// The game asked for a file that its package does not hold.
        MissingFile
    };

    Kind kind = Kind::UncaughtError;
    std::string detail;

    std::string toString() const;
};

/// Where faults are reported: the game logs them, tests and playtests fail on them.
class Faults {
public:
    using Observer = std::function<void(const Fault&)>;

    /// Tells every observer; with none, the fault goes to standard error.
    static void report(Fault::Kind kind, std::string_view detail);
    static void observe(Observer observer);
};

/// Runs one callback of the loop; an error ends that callback only, and is reported.
template <class Function>
void guarded(Function&& function) {
    try {
        function();
    } catch (const std::exception& error) {
        Faults::report(Fault::Kind::UncaughtError, error.what());
    }
}

} // namespace skyrowan
