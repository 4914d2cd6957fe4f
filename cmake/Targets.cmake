# Targets take every source file below their folder, so that adding a file edits no list.

function(skyrowan_glob result folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    set(${result} ${sources} ${empty_source} PARENT_SCOPE)
endfunction()

# An OPTIMIZED library is fast in every preset. A LAYER of the game is shared where SKYROWAN_SHARED says so.
function(skyrowan_library name folder)
    skyrowan_glob(sources ${folder})
    if(SKYROWAN_SHARED AND LAYER IN_LIST ARGN)
        add_library(${name} SHARED ${sources})
    else()
        add_library(${name} STATIC ${sources})
        # An archive only points at its objects, so it waits for no link.
        set_property(TARGET ${name} PROPERTY JOB_POOL_LINK "")
    endif()
    if(OPTIMIZED IN_LIST ARGN)
        target_compile_options(${name} PRIVATE -O2)
    else()
        skyrowan_precompile(${name})
    endif()
endfunction()

function(skyrowan_program name main library)
    file(GLOB source CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${main})
    if(source)
        add_executable(${name} ${source})
        skyrowan_sanitizer_defaults(${name})
        target_link_libraries(${name} PRIVATE ${library})
        target_compile_definitions(${name} PRIVATE SKYROWAN_VERSION="${PROJECT_VERSION}")
    endif()
endfunction()

# tools/NAME becomes the library NAME_lib, which tests can link, and the program skyrowan-NAME.
function(skyrowan_tool name)
    cmake_parse_arguments(PARSE_ARGV 1 tool "" "" LIBRARIES)
    skyrowan_library(${name}_lib tools/${name} ${tool_UNPARSED_ARGUMENTS})
    target_include_directories(${name}_lib PUBLIC tools)
    target_link_libraries(${name}_lib PUBLIC ${tool_LIBRARIES})
    skyrowan_program(skyrowan-${name} tools/${name}/main.cpp ${name}_lib)
endfunction()
