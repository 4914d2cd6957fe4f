# The player's build is optimised by a profile of real play: what the bots play without a window, and what the game
# draws and does at its start. `scripts/profile-play` counts it in an instrumented build and writes cmake/play.proftext,
# LLVM's text form of the profile, which the build turns into the compiler's own form. The profile holds only the
# functions that ran, so that whatever the training never reached is compiled as it would be without one.

option(SKYROWAN_PROFILED "Optimise by the profile of play in cmake/play.proftext, where the compiler can read it" OFF)
option(SKYROWAN_INSTRUMENTED "Count what runs, to make the profile of play" OFF)

set(profile_text ${PROJECT_SOURCE_DIR}/cmake/play.proftext)

if(SKYROWAN_INSTRUMENTED)
    add_compile_options(-fprofile-instr-generate)
    add_link_options(-fprofile-instr-generate)
    return()
endif()
if(NOT SKYROWAN_PROFILED)
    return()
endif()
if(NOT EXISTS ${profile_text})
    message(STATUS "No profile of play: the build is optimised without one")
    return()
endif()
# A profile made again configures the build again, and its digest in the file's name compiles everything again.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${profile_text})

# The profile's binary form is the compiler's own and changes with its version, so it is made by the tool of the same
# version.
string(REGEX MATCH "^[0-9]+" compiler_major "${CMAKE_CXX_COMPILER_VERSION}")
find_program(SKYROWAN_PROFDATA NAMES llvm-profdata-${compiler_major}
    PATHS /usr/lib/llvm-${compiler_major}/bin NO_CACHE)
if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang" OR NOT SKYROWAN_PROFDATA)
    message(WARNING "The compiler cannot take the profile of play: the build is optimised without it")
    return()
endif()

file(SHA256 ${profile_text} profile_digest)
string(SUBSTRING ${profile_digest} 0 16 profile_digest)
set(profile_name play-${profile_digest}.profdata)
set(profile_data ${PROJECT_BINARY_DIR}/${profile_name})
if(NOT EXISTS ${profile_data})
    file(GLOB stale_profiles ${PROJECT_BINARY_DIR}/play-*.profdata)
    if(stale_profiles)
        file(REMOVE ${stale_profiles})
    endif()
    execute_process(COMMAND ${SKYROWAN_PROFDATA} merge --sparse -o ${profile_data} ${profile_text}
        RESULT_VARIABLE profile_failed OUTPUT_QUIET ERROR_VARIABLE profile_error)
    if(profile_failed)
        file(REMOVE ${profile_data})
        message(WARNING "The profile of play cannot be read (${profile_error}): the build is optimised without it")
        return()
    endif()
endif()

# Functions changed since the profile was made, and new ones, are compiled as without it, and are no fault.
set(profile_options -fprofile-instr-use=${profile_name} -Wno-profile-instr-unprofiled -Wno-profile-instr-out-of-date)
include(CheckCXXSourceCompiles)
set(CMAKE_REQUIRED_FLAGS "-fprofile-instr-use=${profile_data} -Wno-profile-instr-unprofiled")
check_cxx_source_compiles("int main() { return 0; }" SKYROWAN_PROFILE_READ_${profile_digest})
unset(CMAKE_REQUIRED_FLAGS)
if(NOT SKYROWAN_PROFILE_READ_${profile_digest})
    message(WARNING "The compiler cannot read the profile of play: the build is optimised without it")
    return()
endif()
# Named from the build folder, where every compilation runs, so that the command is the same in every work tree and
# the compiler cache finds what another tree compiled.
add_compile_options(${profile_options})
