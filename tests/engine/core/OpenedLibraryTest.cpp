#include "engine/core/OpenedLibrary.h"
#include "engine/core/Error.h"

#include <SDL.h>
#include <gmock/gmock.h>

namespace skyrowan {
namespace {

SKYROWAN_OPENED(sdl, SDL_toupper);
SKYROWAN_OPENED(sdl, SDL_strlen);

TEST(OpenedLibraryTest, FindsTheFunctionInTheLibraryThatTheProgramLinks) {
    // This program links SDL itself, so the library opened is the one already loaded, and the names found by the
    // engine's declarations are the very functions of its own.
    EXPECT_EQ(SDL_toupper('q'), 'Q');
    EXPECT_EQ(SDL_strlen("four"), 4U);
    EXPECT_EQ(SDL_toupper.pointer(), &::SDL_toupper);
    EXPECT_EQ(SDL_strlen.pointer(), &::SDL_strlen);
}

TEST(OpenedLibraryTest, AMissingFunctionIsAnErrorThatNamesItAndItsLibrary) {
    for (const auto& [library, file] :
         {std::pair{OpenedLibrary::sdl, "libSDL2-2.0.so.0"}, std::pair{OpenedLibrary::egl, "libEGL.so.1"},
          std::pair{OpenedLibrary::gles, "libGLESv2.so.2"}}) {
        SCOPED_TRACE(file);
        try {
            findOpened(library, "noSuchFunction");
            ADD_FAILURE() << "found a function that does not exist";
        } catch (const Error& error) {
            EXPECT_THAT(error.what(), testing::HasSubstr("noSuchFunction"));
            EXPECT_THAT(error.what(), testing::HasSubstr(file));
        }
    }
}

} // namespace
} // namespace skyrowan
