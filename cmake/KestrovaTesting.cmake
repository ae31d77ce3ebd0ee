# GoogleTest wiring: Debian's packaged GTest for native builds; its sources, built with the
# cross compiler, when building for Windows (no mingw-w64 GTest package exists).
if(KESTROVA_BUILD_TESTS)
  enable_testing()
  if(CMAKE_CROSSCOMPILING)
    set(gtest_force_shared_crt ON CACHE BOOL "" FORCE)
    set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
    set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
    add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
    if(MINGW)
      # mingw-w64's win32 thread model has no std::mutex, which GoogleTest's headers use.
      target_compile_options(gtest PUBLIC
        -include ${PROJECT_SOURCE_DIR}/testing/gtest_threads_mingw.h)
    endif()
    # GoogleTest 1.11 and later name their targets GTest::gtest(_main) themselves.
    if(NOT TARGET GTest::gtest_main)
      add_library(GTest::gtest_main ALIAS gtest_main)
      add_library(GTest::gtest ALIAS gtest)
    endif()
  else()
    find_package(GTest REQUIRED)
  endif()
  include(GoogleTest)
  if(CMAKE_CROSSCOMPILING AND WIN32)
    # The Windows tests run under Wine, all against one wineserver that the fixture starts
    # (or finds running) before the first and stops after the last (cmake/wine-server.sh).
    set(marker ${CMAKE_BINARY_DIR}/wine-server-started)
    add_test(NAME wine.server_start
             COMMAND ${PROJECT_SOURCE_DIR}/cmake/wine-server.sh start ${marker})
    add_test(NAME wine.server_stop
             COMMAND ${PROJECT_SOURCE_DIR}/cmake/wine-server.sh stop ${marker})
    set_tests_properties(wine.server_start PROPERTIES FIXTURES_SETUP wine_server)
    set_tests_properties(wine.server_stop PROPERTIES FIXTURES_CLEANUP wine_server)
    # The runner's own guards, fed stand-in programs that print too little.
    add_test(NAME wine.gtest_runner_fails_unfinished_runs
             COMMAND ${PROJECT_SOURCE_DIR}/cmake/wine-gtest-test.sh)
  endif()
endif()

# kestrova_add_test(NAME SOURCES... LIBS...): one GoogleTest program, registered with CTest.
function(kestrova_add_test name)
  if(NOT KESTROVA_BUILD_TESTS)
    return()
  endif()
  cmake_parse_arguments(arg "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${arg_SOURCES})
  target_link_libraries(${name} PRIVATE ${arg_LIBS} GTest::gtest_main)
  if(CMAKE_CROSSCOMPILING AND WIN32)
    target_link_options(${name} PRIVATE -static)
    # Under Wine, through the runner that fails a program which did not run to its end.
    set_target_properties(${name} PROPERTIES
      CROSSCOMPILING_EMULATOR ${PROJECT_SOURCE_DIR}/cmake/wine-gtest.sh)
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
      PROPERTIES FIXTURES_REQUIRED wine_server)
  else()
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60)
  endif()
endfunction()
