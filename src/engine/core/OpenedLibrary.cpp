/*
 * Opens a system library at the first request for one of its functions and looks functions up in
 * it by name. Both a missing library and a missing function end in an Error.
 */
#include "engine/core/OpenedLibrary.h"

#include "engine/core/Error.h"

#include <dlfcn.h>

#include <string>

namespace skyrowan {
namespace {

struct Opened {
    const char* file;
    void* handle = nullptr;
    std::string failure;

    explicit Opened(const char* name) : file(name), handle(dlopen(name, RTLD_NOW | RTLD_LOCAL)) {
        if (!handle) {
            // `dlerror` may give null, and a string cannot be built from that, so the library's
            // name stands in.
            const char* reason = dlerror();
            failure = reason ? reason : name;
        }
    }
};

/// Each is opened once, by the first call that needs it, and stays open.
const Opened& opened(OpenedLibrary library) {
    switch (library) {
    case OpenedLibrary::sdl: {
        static const Opened sdl("libSDL2-2.0.so.0");
        return sdl;
    }
    case OpenedLibrary::egl: {
        static const Opened egl("libEGL.so.1");
        return egl;
    }
    case OpenedLibrary::gles:
        break;
    }
    static const Opened gles("libGLESv2.so.2");
    return gles;
}

} // namespace

void* findOpened(OpenedLibrary library, const char* name) {
    const Opened& found = opened(library);
    // A failed opening is kept like a successful one: later calls throw the same reason without
    // trying again.
    if (!found.handle) {
        throw Error("Cannot open {}: {}", found.file, found.failure);
    }
    void* function = dlsym(found.handle, name);
    if (!function) {
        throw Error("{} is missing from {}", name, found.file);
    }
    return function;
}

} // namespace skyrowan
