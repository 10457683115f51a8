# Test programs run their tests in one process per test suite.
#
# Starting a test program under Wine costs far more than most of its tests, so
# each suite (Suite.* of gtest) is one ctest entry that runs the whole suite in
# one process; a failure prints gtest's own "[  FAILED  ] Suite.Test" lines.
# Tests that need a process of their own (state that one test leaves for the
# next in the same process: registration, a window of the whole wineserver, a
# seam set once per process) are named by gtest filter patterns after ALONE and
# keep an entry each, named Suite.Test as before.
#
# The tests are listed when ctest runs (the program's --gtest_list_tests), so a
# new test file or test case in a folder is picked up with no CMake change.
# With PLEXA_TESTS_EACH set in the environment, ctest lists one entry per test
# instead (the way to run one test, or to check that a suite needs no
# isolation):  PLEXA_TESTS_EACH=1 ctest -R 'Suite\.Test$'
#
#   plexa_gtest_tests(<target>
#     [WORKING_DIRECTORY dir] [TEST_PREFIX prefix] [TEST_FILTER gtest-filter]
#     [DISCOVERY_TIMEOUT seconds] [DISCOVERY_MODE PRE_TEST]
#     [ALONE pattern...] [EXTRA_ARGS arg...] [PROPERTIES name value...])
#
# PROPERTIES apply to every entry; a TIMEOUT among them is the time one test
# may take, and a suite's entry gets that time plus a share per further test.
set(PLEXA_GTEST_LIST_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/gtest_groups_list.cmake)

function(plexa_gtest_tests target)
  cmake_parse_arguments(arg "" "WORKING_DIRECTORY;TEST_PREFIX;TEST_FILTER;DISCOVERY_TIMEOUT;DISCOVERY_MODE"
    "ALONE;EXTRA_ARGS;PROPERTIES" ${ARGN})
  if(arg_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "plexa_gtest_tests(${target}): unknown arguments ${arg_UNPARSED_ARGUMENTS}")
  endif()
  if(NOT arg_WORKING_DIRECTORY)
    set(arg_WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
  endif()
  if(NOT arg_DISCOVERY_TIMEOUT)
    set(arg_DISCOVERY_TIMEOUT 60)
  endif()
  get_property(_count TARGET ${target} PROPERTY PLEXA_GTEST_LIST_COUNT)
  if(NOT _count)
    set(_count 0)
  endif()
  math(EXPR _count "${_count} + 1")
  set_property(TARGET ${target} PROPERTY PLEXA_GTEST_LIST_COUNT ${_count})
  get_property(_emulator TARGET ${target} PROPERTY CROSSCOMPILING_EMULATOR)

  set(_base "${CMAKE_CURRENT_BINARY_DIR}/${target}.${_count}")
  set(_exe "$<TARGET_FILE:${target}>")
  # Lists are passed as bracket arguments and split again on their ';'.
  string(CONCAT _content
    "# Written by plexa_gtest_tests: lists the tests of ${target} when ctest runs.\n"
    "if(NOT EXISTS [==[${_exe}]==])\n"
    "  add_test([==[${target}_NOT_BUILT]==] [==[${target}_NOT_BUILT]==])\n"
    "  return()\n"
    "endif()\n"
    "if(\"\$ENV{PLEXA_TESTS_EACH}\" STREQUAL \"\")\n"
    "  set(_plexa_mode groups)\n"
    "else()\n"
    "  set(_plexa_mode each)\n"
    "endif()\n"
    "set(_plexa_file \"${_base}.\${_plexa_mode}.cmake\")\n"
    "if(NOT EXISTS \"\${_plexa_file}\" OR NOT \"\${_plexa_file}\" IS_NEWER_THAN [==[${_exe}]==]\n"
    "   OR NOT \"\${_plexa_file}\" IS_NEWER_THAN \"\${CMAKE_CURRENT_LIST_FILE}\"\n"
    "   OR NOT \"\${_plexa_file}\" IS_NEWER_THAN [==[${PLEXA_GTEST_LIST_SCRIPT}]==])\n"
    "  set(PLEXA_LIST_EXE [==[${_exe}]==])\n"
    "  set(PLEXA_LIST_EMULATOR [==[${_emulator}]==])\n"
    "  set(PLEXA_LIST_WORKDIR [==[${arg_WORKING_DIRECTORY}]==])\n"
    "  set(PLEXA_LIST_PREFIX [==[${arg_TEST_PREFIX}]==])\n"
    "  set(PLEXA_LIST_FILTER [==[${arg_TEST_FILTER}]==])\n"
    "  set(PLEXA_LIST_ALONE [==[${arg_ALONE}]==])\n"
    "  set(PLEXA_LIST_EXTRA_ARGS [==[${arg_EXTRA_ARGS}]==])\n"
    "  set(PLEXA_LIST_PROPERTIES [==[${arg_PROPERTIES}]==])\n"
    "  set(PLEXA_LIST_TIMEOUT [==[${arg_DISCOVERY_TIMEOUT}]==])\n"
    "  set(PLEXA_LIST_MODE \${_plexa_mode})\n"
    "  set(PLEXA_LIST_OUTPUT \"\${_plexa_file}\")\n"
    "  include([==[${PLEXA_GTEST_LIST_SCRIPT}]==])\n"
    "endif()\n"
    "if(EXISTS \"\${_plexa_file}\")\n"
    "  include(\"\${_plexa_file}\")\n"
    "endif()\n")
  file(GENERATE OUTPUT ${_base}.include.cmake CONTENT "${_content}")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${_base}.include.cmake)
endfunction()

# Test programs registered the stock way get the same treatment.
macro(gtest_discover_tests)
  plexa_gtest_tests(${ARGV})
endmacro()
