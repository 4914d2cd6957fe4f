#pragma once

namespace skyrowan {

/// The base of the small interfaces that the game's folders ask of each other through the context (`Context`). An
/// interface's own bodies are its null implementation: harmless, and answering every call.
class Service {
public:
    virtual ~Service() = default;
};

} // namespace skyrowan
