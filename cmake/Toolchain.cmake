# Compiler flags, the compiler cache and the precompiled header.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

# Contraction would let the same seed play differently on another processor.
add_compile_options(-Wall -Wextra -Wno-missing-field-initializers -ffp-contract=off -pthread)
add_compile_options(-fdebug-compilation-dir=.)
add_link_options(-pthread -fuse-ld=mold)
# Every test binary links the whole game; compressed line tables keep each build folder a quarter smaller.
add_link_options(-Wl,--compress-debug-sections=zlib)

# The precompiled header is shared by libraries and programs alike, so all code is compiled the libraries' way.
if(SKYROWAN_SHARED)
    add_compile_options(-fPIC)
endif()

# The player's build is optimised across its sources as it is linked (ThinLTO): a compilation writes LLVM's bitcode,
# and the link optimises and compiles the modules on several threads, each with what it takes in from the others.
# What a link compiled of each module is kept in a cache, so a link after a small change compiles only the modules that
# changed or take in from one that did.
option(SKYROWAN_LTO "Optimise the player's build across its sources as it is linked" OFF)
# What a link compiled is kept beside the compiler's cache, so that a new work tree or clone links in seconds what
# another linked before, as it compiles from the compiler cache: the key of each module is its own bitcode, what it
# takes in from the others and the options, never a path.
if(DEFINED ENV{XDG_CACHE_HOME} AND NOT "$ENV{XDG_CACHE_HOME}" STREQUAL "")
    set(default_lto_cache $ENV{XDG_CACHE_HOME}/skyrowan-lto)
elseif(DEFINED ENV{HOME} AND NOT "$ENV{HOME}" STREQUAL "")
    set(default_lto_cache $ENV{HOME}/.cache/skyrowan-lto)
else()
    set(default_lto_cache lto-cache)
endif()
set(SKYROWAN_LTO_CACHE ${default_lto_cache} CACHE PATH "Where links that optimise across the sources keep what they compiled")
# A link runs when most compilations are done, so by default it takes as many threads as the build has jobs.
if(DEFINED ENV{CMAKE_BUILD_PARALLEL_LEVEL})
    set(default_link_threads $ENV{CMAKE_BUILD_PARALLEL_LEVEL})
else()
    cmake_host_system_information(RESULT default_link_threads QUERY NUMBER_OF_LOGICAL_CORES)
endif()
set(SKYROWAN_LINK_THREADS ${default_link_threads} CACHE STRING "Threads of a link that optimises across the sources")
set(SKYROWAN_LINKS 2 CACHE STRING "Links that optimise across the sources at once")
if(SKYROWAN_LTO)
    # Beside the optimisation level, which the link takes from the same flags.
    string(APPEND CMAKE_CXX_FLAGS_RELEASE " -flto=thin")
    add_link_options("LINKER:--plugin-opt=jobs=${SKYROWAN_LINK_THREADS}" "LINKER:--plugin-opt=cache-dir=${SKYROWAN_LTO_CACHE}"
        "LINKER:--plugin-opt=cache-policy=cache_size_bytes=2g")
    # Such a link weighs as much as many compilations and gigabytes of memory, so few run at once.
    set_property(GLOBAL APPEND PROPERTY JOB_POOLS link=${SKYROWAN_LINKS})
    set(CMAKE_JOB_POOL_LINK link)
endif()

# The game and the playtest program, which measures its play, are optimised as they are linked; a program that does
# not link the game, such as the baker, is compiled and linked as usual, and one that links the game but whose speed
# matters to no one, such as the stand-in server, has the link compile the game's modules without optimising them.
function(skyrowan_link_plainly target)
    if(SKYROWAN_LTO)
        target_compile_options(${target} PRIVATE -fno-lto)
        target_link_options(${target} PRIVATE -fno-lto)
        set_property(TARGET ${target} PROPERTY JOB_POOL_LINK "")
    endif()
endfunction()
function(skyrowan_link_quickly target)
    if(SKYROWAN_LTO)
        target_link_options(${target} PRIVATE "LINKER:--plugin-opt=O0")
    endif()
endfunction()

if(SKYROWAN_STRICT)
    add_compile_options(-Werror)
endif()

if(SKYROWAN_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
endif()

# The sanitizers' defaults are read from the program itself, so each program takes them in.
function(skyrowan_sanitizer_defaults target)
    if(SKYROWAN_SANITIZE)
        target_sources(${target} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/SanitizerOptions.cpp)
    endif()
endfunction()

# Thin archives only point at their objects, so a one-file change does not copy the whole library.
set(CMAKE_CXX_ARCHIVE_CREATE "<CMAKE_AR> qcT <TARGET> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_FINISH "")

# A precompiled header holds absolute paths, so it differs between work trees. Each tree compiles its own, and ccache
# is given a checksum of the header's source in its place: that is what lets one tree reuse another's objects.
set(precompiled_source ${PROJECT_SOURCE_DIR}/cmake/Precompiled.h)
set(empty_source ${PROJECT_BINARY_DIR}/empty.cpp)
file(CONFIGURE OUTPUT ${empty_source} CONTENT "")
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/precompiled.cpp CONTENT "")
add_library(precompiled OBJECT ${PROJECT_BINARY_DIR}/precompiled.cpp)
target_include_directories(precompiled PRIVATE cmake)
target_precompile_headers(precompiled PRIVATE <Precompiled.h>)
set(precompiled_header CMakeFiles/precompiled.dir/cmake_pch.hxx.pch)
configure_file(${precompiled_source} ${precompiled_header}.sum COPYONLY)

# Unlike REUSE_FROM, this keeps the work tree's path out of the command line.
function(skyrowan_precompile target)
    add_dependencies(${target} precompiled)
    target_compile_options(${target} PRIVATE "SHELL:-include-pch ${precompiled_header}")
    get_target_property(sources ${target} SOURCES)
    set_source_files_properties(${sources} PROPERTIES OBJECT_DEPENDS ${PROJECT_BINARY_DIR}/${precompiled_header})
endfunction()

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env
        CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1 CCACHE_PCH_EXTSUM=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime,system_headers
        ${CCACHE})
endif()
