# Every library comes from a package in packages.txt.

find_package(PkgConfig REQUIRED)
find_package(fmt REQUIRED)
target_link_libraries(precompiled PRIVATE fmt::fmt)

pkg_check_modules(EngineLibraries REQUIRED IMPORTED_TARGET sdl2 glesv2 egl liblz4)
# The save's database, the XML reader and the digests serve the game alone. The game and the playtest program take
# them into themselves where the layers are linked statically (SKYROWAN_GAME_ONLY_ARCHIVES); every other program
# and a build of shared layers load them as shared libraries.
pkg_check_modules(GameOnlyLibraries REQUIRED IMPORTED_TARGET sqlite3 pugixml libcrypto)
if(NOT SKYROWAN_SHARED)
    add_library(game_only_archives INTERFACE)
    foreach(name IN LISTS GameOnlyLibraries_LIBRARIES)
        find_library(archive NAMES lib${name}.a HINTS ${GameOnlyLibraries_LIBRARY_DIRS} NO_CACHE REQUIRED)
        target_link_libraries(game_only_archives INTERFACE ${archive})
        unset(archive)
    endforeach()
    # What the archives take from the system, which the shared libraries name themselves.
    target_link_libraries(game_only_archives INTERFACE ${CMAKE_DL_LIBS} m)
endif()
# The sound device opens SDL2_mixer when it opens, the first request libcurl and the first PNG or JPEG SDL2_image,
# so the program is not linked to them and what they bring; the engine's tests, which look into them, link them.
pkg_check_modules(OpenedLibraries REQUIRED IMPORTED_TARGET SDL2_mixer libcurl SDL2_image)
# The video decoder opens these when it plays its first video, so the program is not linked to them.
pkg_check_modules(MediaLibraries REQUIRED libavformat libavcodec libavutil libswscale libswresample)
pkg_check_modules(BakerLibraries REQUIRED IMPORTED_TARGET librsvg-2.0 cairo freetype2 harfbuzz stb pugixml libcrypto liblz4 libjpeg
    libavformat libavcodec libavutil)
pkg_check_modules(FloorLibraries REQUIRED IMPORTED_TARGET sdl2 glesv2)
pkg_check_modules(ServerLibraries REQUIRED IMPORTED_TARGET cpp-httplib sqlite3)

# SDL_mixer passes on feature macros that would contradict the precompiled standard headers.
set_target_properties(PkgConfig::EngineLibraries PROPERTIES INTERFACE_COMPILE_OPTIONS "")
set_target_properties(PkgConfig::OpenedLibraries PROPERTIES INTERFACE_COMPILE_OPTIONS "")
