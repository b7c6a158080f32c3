# Shared build rules: warnings, sanitizers, one static library per folder.

include(${CMAKE_CURRENT_LIST_DIR}/IncludeRoots.cmake)

add_library(kel_options INTERFACE)
target_compile_options(kel_options INTERFACE -Wall -Wextra)
if(KEL_SANITIZE)
  # The null, alignment and pointer-overflow checks are left out: they put a check and its static
  # record at nearly every member access, which tripled the code and made each test program half a
  # gigabyte (the suite's build folder outgrew small CI disks). A null access still stops the test
  # with AddressSanitizer's report and stack. Line tables are all a report needs; a program linked
  # at a fixed address carries no table of millions of start-up relocations.
  target_compile_options(
    kel_options INTERFACE -fsanitize=address,undefined -fno-sanitize=null,alignment,pointer-overflow
                          -fno-omit-frame-pointer -fno-sanitize-recover=undefined -g1)
  target_link_options(kel_options INTERFACE -fsanitize=address,undefined -no-pie)
endif()

# Archives only name their objects: every library's code is then on disk once, not twice.
set(CMAKE_CXX_ARCHIVE_CREATE "<CMAKE_AR> qcT <TARGET> <LINK_FLAGS> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_APPEND "<CMAKE_AR> qT <TARGET> <LINK_FLAGS> <OBJECTS>")
set(CMAKE_C_ARCHIVE_CREATE "<CMAKE_AR> qcT <TARGET> <LINK_FLAGS> <OBJECTS>")
set(CMAKE_C_ARCHIVE_APPEND "<CMAKE_AR> qT <TARGET> <LINK_FLAGS> <OBJECTS>")

# kel_add_library(name DIR folder DEPS ...): every .cpp below the folder.
function(kel_add_library name)
  cmake_parse_arguments(ARG "" "DIR" "DEPS" ${ARGN})
  if(NOT ARG_DIR)
    set(ARG_DIR ${CMAKE_CURRENT_SOURCE_DIR})
  endif()
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${ARG_DIR}/*.cpp)
  # Developer builds may leave out folders that are being worked on (e.g. -DKEL_SKIP_DIRS="engine/audio").
  foreach(skip ${KEL_SKIP_DIRS})
    list(FILTER srcs EXCLUDE REGEX "${PROJECT_SOURCE_DIR}/${skip}/")
  endforeach()
  if(srcs)
    add_library(${name} STATIC ${srcs})
    target_link_libraries(${name} PUBLIC kel_options ${ARG_DEPS})
  else()
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE kel_options ${ARG_DEPS})
  endif()
  # A top folder's library publishes its own folder; others (test support) say what they publish.
  get_filename_component(parent ${ARG_DIR} DIRECTORY)
  if(parent STREQUAL PROJECT_SOURCE_DIR)
    file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${ARG_DIR})
    kel_include_root(${name} FOLDERS ${folder})
  endif()
endfunction()

# kel_add_test(name DIR folder DEPS ...): one GoogleTest program per test folder.
function(kel_add_test name)
  cmake_parse_arguments(ARG "" "DIR" "DEPS" ${ARGN})
  if(NOT ARG_DIR)
    set(ARG_DIR ${CMAKE_CURRENT_SOURCE_DIR})
  endif()
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${ARG_DIR}/*.cpp)
  if(NOT srcs)
    return()
  endif()
  add_executable(${name} ${srcs})
  target_link_libraries(${name} PRIVATE kel_options ${ARG_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
  include(GoogleTest)
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60)
  kel_test_environment(${name})
endfunction()

# The environment every test of a GoogleTest program runs in: no audio device, no display (a test that
# wants a window starts its own X server), the source and build folders, and a temp folder inside the
# build folder so that two builds' suites can run at once. Extra NAME=VALUE entries may follow.
# gtest_discover_tests drops all but the first entry of a list-valued property (it re-splits the list),
# so the environment is set by a CTest include file that runs after the discovered tests are added.
set(KEL_TEST_TMPDIR ${PROJECT_BINARY_DIR}/test-tmp)
file(MAKE_DIRECTORY ${KEL_TEST_TMPDIR})
function(kel_test_environment target)
  set(env "ALSOFT_DRIVERS=null" "SDL_VIDEODRIVER=dummy" "SDL_AUDIODRIVER=dummy"
          "KEL_SOURCE_DIR=${PROJECT_SOURCE_DIR}" "KEL_BINARY_DIR=${PROJECT_BINARY_DIR}"
          "TMPDIR=${KEL_TEST_TMPDIR}" ${ARGN})
  set(file ${CMAKE_CURRENT_BINARY_DIR}/${target}_environment.cmake)
  file(WRITE ${file}
       "if(${target}_TESTS)\n  set_tests_properties(\${${target}_TESTS} PROPERTIES ENVIRONMENT [==[${env}]==])\nendif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${file})
endfunction()

# kel_add_bench(name SOURCES ... DEPS ...)
function(kel_add_bench name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE kel_options ${ARG_DEPS} benchmark::benchmark)
  kel_include_root(${name} FOLDERS bench)
endfunction()
