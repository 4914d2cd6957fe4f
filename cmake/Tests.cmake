# One test program for each folder tests/A/B (test_A_B), and one for the files directly in tests/A (test_A).

find_package(GTest REQUIRED)
include(GoogleTest)

skyrowan_library(test_support tests/support)
target_include_directories(test_support PUBLIC tests)
target_link_libraries(test_support PUBLIC playtest_lib GTest::gmock)

function(skyrowan_tests name)
    add_executable(${name} ${ARGN})
    skyrowan_sanitizer_defaults(${name})
    skyrowan_precompile(${name})
    target_link_libraries(${name} PRIVATE test_support)
    string(REGEX REPLACE "^test_tools_(.+)$" "\\1_lib" tool ${name})
    if(name MATCHES "^test_tools_" AND TARGET ${tool})
        target_link_libraries(${name} PRIVATE ${tool})
    endif()
    if(name MATCHES "^test_game_(tracking|startup|ui|shop|ads)$")
        target_link_libraries(${name} PRIVATE PkgConfig::ServerLibraries)
    endif()
    if(name MATCHES "^test_engine")
        target_link_libraries(${name} PRIVATE PkgConfig::EngineLibraries PkgConfig::GameOnlyLibraries
            PkgConfig::OpenedLibraries PkgConfig::ServerLibraries)
    elseif(TARGET content)
        add_dependencies(${name} content)
    endif()
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
        PROPERTIES LABELS ${name} TIMEOUT 600)
endfunction()

file(GLOB_RECURSE test_sources CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/tests/*.cpp)
list(FILTER test_sources EXCLUDE REGEX "^tests/support/")
foreach(source IN LISTS test_sources)
    string(REGEX MATCH "^tests/([^/]+/([^/]+/)?)" folder ${source})
    string(REGEX REPLACE "/$" "" folder ${CMAKE_MATCH_1})
    string(REPLACE "/" "_" program "test_${folder}")
    list(APPEND test_programs ${program})
    list(APPEND ${program}_sources ${source})
endforeach()

list(REMOVE_DUPLICATES test_programs)
foreach(program IN LISTS test_programs)
    skyrowan_tests(${program} ${${program}_sources})
endforeach()

# The check of the order of folders, over small trees of its own.
add_test(NAME CheckLayersTest COMMAND ${PROJECT_SOURCE_DIR}/tests/scripts/check-layers.sh
                                      ${PROJECT_SOURCE_DIR}/scripts/check-layers)
set_tests_properties(CheckLayersTest PROPERTIES LABELS scripts)

# The package, grown to the whole campaign, within its budget.
if(TARGET content)
    add_test(NAME PackageBudgetTest COMMAND ${PROJECT_SOURCE_DIR}/scripts/check-package-size ${PROJECT_BINARY_DIR}/package)
    set_tests_properties(PackageBudgetTest PROPERTIES LABELS scripts)
endif()

# The game itself in a real window, played with the mouse.
if(TARGET skyrowan)
    add_test(NAME WindowLevelOneTest COMMAND ${PROJECT_SOURCE_DIR}/tests/window/play-level-one.sh $<TARGET_FILE:skyrowan>)
    # Alone, since a loaded machine slows its real frames until swaps are missed.
    set_tests_properties(WindowLevelOneTest PROPERTIES LABELS window TIMEOUT 900 RUN_SERIAL TRUE)
    add_test(NAME WindowHoldsPortraitTest COMMAND ${PROJECT_SOURCE_DIR}/tests/window/hold-portrait.sh $<TARGET_FILE:skyrowan>)
    set_tests_properties(WindowHoldsPortraitTest PROPERTIES LABELS window TIMEOUT 120)
    add_test(NAME WindowInstalledGameTest COMMAND ${PROJECT_SOURCE_DIR}/tests/window/installed.sh ${PROJECT_BINARY_DIR})
    set_tests_properties(WindowInstalledGameTest PROPERTIES LABELS window TIMEOUT 180)
endif()

# The golden replays, each played again on the headless host without a renderer, with offscreen GLES drawing, on a
# larger screen in German, and as the bots play, with nobody looking: each must end as the record did, with its hash.
# `skyrowan-playtest replay --rerecord` records them anew.
if(TARGET skyrowan-playtest)
    # Only the test of what the replays cover reads their folder.
    set_source_files_properties(tests/tools/playtest/GoldenReplaysTest.cpp TARGET_DIRECTORY test_tools_playtest
                                PROPERTIES COMPILE_DEFINITIONS SKYROWAN_GOLDEN_REPLAYS="${PROJECT_SOURCE_DIR}/tests/replays")
    file(GLOB golden_replays CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/replays/*.replay)
    foreach(replay IN LISTS golden_replays)
        get_filename_component(name ${replay} NAME_WE)
        add_test(NAME GoldenReplay.${name} COMMAND skyrowan-playtest replay ${replay})
        add_test(NAME GoldenReplay.${name}.drawn COMMAND skyrowan-playtest replay --render --draw-every 10 ${replay})
        add_test(NAME GoldenReplay.${name}.elsewhere
                 COMMAND skyrowan-playtest replay --size 720x1280 --language de ${replay})
        add_test(NAME GoldenReplay.${name}.unseen COMMAND skyrowan-playtest replay --unseen ${replay})
        set_tests_properties(GoldenReplay.${name} GoldenReplay.${name}.drawn GoldenReplay.${name}.elsewhere
                             GoldenReplay.${name}.unseen PROPERTIES LABELS replays TIMEOUT 600)
    endforeach()
endif()
