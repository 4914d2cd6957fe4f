#pragma once

#include <atomic>

namespace skyrowan {

/// The system's libraries of the window and its drawing (SDL, EGL and GLES, and the forty-odd that SDL brings with
/// it) are opened when a function of theirs is first called, so that a program that makes no window, as windowless
/// play and each of its copies, maps none of them. A source that calls them includes the library's own header, then
/// declares each function that it calls inside its unnamed namespace,
///
///     SKYROWAN_OPENED(gles, glClear);
///
/// and calls it by its name as before: the first call opens the library and finds the function in it.
enum class OpenedLibrary { sdl, egl, gles };

/// The function of that name in its library, which is opened at the first call. Throws an Error when the library
/// cannot be opened or does not have the function.
void* findOpened(OpenedLibrary library, const char* name);

template <class Signature>
class OpenedFunction;

template <class Result, class... Arguments>
class OpenedFunction<Result(Arguments...)> {
public:
    using Pointer = Result (*)(Arguments...);

    constexpr OpenedFunction(OpenedLibrary library, const char* name) : _library(library), _name(name) {}

    Result operator()(Arguments... arguments) const { return pointer()(arguments...); }

    /// Where a function is handed on, such as a deleter.
    Pointer pointer() const {
        void* found = _found.load(std::memory_order_acquire);
        if (!found) [[unlikely]] {
            found = findOpened(_library, _name);
            _found.store(found, std::memory_order_release);
        }
        return reinterpret_cast<Pointer>(found);
    }

private:
    OpenedLibrary _library;
    const char* _name;
    mutable std::atomic<void*> _found = nullptr;
};

} // namespace skyrowan

/// Declared in a namespace of the engine, the name is found before the library's own declaration, which then is never
/// linked to.
#define SKYROWAN_OPENED(library, name)                                                                                 \
    constinit const ::skyrowan::OpenedFunction<decltype(::name)> name {                                                \
        ::skyrowan::OpenedLibrary::library, #name                                                                      \
    }
