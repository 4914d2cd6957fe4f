# Targets take every source file below their folder, so that adding a file edits no list.

function(skyrowan_glob result folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    set(${result} ${sources} ${empty_source} PARENT_SCOPE)
endfunction()

function(skyrowan_library name folder)
    skyrowan_glob(sources ${folder})
    add_library(${name} STATIC ${sources})
    target_precompile_headers(${name} REUSE_FROM precompiled)
endfunction()

function(skyrowan_program name main library)
    file(GLOB source CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${main})
    if(source)
        add_executable(${name} ${source})
        target_link_libraries(${name} PRIVATE ${library})
        target_compile_definitions(${name} PRIVATE SKYROWAN_VERSION="${PROJECT_VERSION}")
    endif()
endfunction()

# tools/NAME becomes the library NAME_lib, which tests can link, and the program skyrowan-NAME.
# An OPTIMIZED tool is fast in every preset.
function(skyrowan_tool name)
    cmake_parse_arguments(PARSE_ARGV 1 tool OPTIMIZED "" LIBRARIES)
    skyrowan_library(${name}_lib tools/${name})
    target_include_directories(${name}_lib PUBLIC tools)
    target_link_libraries(${name}_lib PUBLIC ${tool_LIBRARIES})
    if(tool_OPTIMIZED)
        target_compile_options(${name}_lib PRIVATE -O2)
        set_target_properties(${name}_lib PROPERTIES DISABLE_PRECOMPILE_HEADERS ON)
    endif()
    skyrowan_program(skyrowan-${name} tools/${name}/main.cpp ${name}_lib)
endfunction()
