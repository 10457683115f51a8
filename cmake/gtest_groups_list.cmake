# Included by ctest (see gtest_groups.cmake): lists the tests of one program
# and writes PLEXA_LIST_OUTPUT, the ctest entries for them: one per suite, one
# per test matched by an ALONE pattern (and one per test in the mode "each").
#
# In: PLEXA_LIST_EXE, PLEXA_LIST_EMULATOR, PLEXA_LIST_WORKDIR, PLEXA_LIST_PREFIX,
#     PLEXA_LIST_FILTER, PLEXA_LIST_ALONE, PLEXA_LIST_EXTRA_ARGS, PLEXA_LIST_PROPERTIES,
#     PLEXA_LIST_TIMEOUT, PLEXA_LIST_MODE (groups or each), PLEXA_LIST_OUTPUT.

# A gtest filter pattern ('*' any text, '?' one character) as a regular expression.
function(_plexa_glob_regex pattern out)
  string(REGEX REPLACE "([][.+^$(){}|\\\\])" "\\\\\\1" _re "${pattern}")
  string(REPLACE "*" ".*" _re "${_re}")
  string(REPLACE "?" "." _re "${_re}")
  set(${out} "^${_re}$" PARENT_SCOPE)
endfunction()

# One argument of a written add_test or set_tests_properties, quoted when it must be.
function(_plexa_arg value out)
  if(value MATCHES "^[-./:=a-zA-Z0-9_]+$")
    set(${out} "${value}" PARENT_SCOPE)
  else()
    set(${out} "[==[${value}]==]" PARENT_SCOPE)
  endif()
endfunction()

set(_filter_arg)
if(NOT PLEXA_LIST_FILTER STREQUAL "")
  set(_filter_arg "--gtest_filter=${PLEXA_LIST_FILTER}")
endif()
execute_process(
  COMMAND ${PLEXA_LIST_EMULATOR} ${PLEXA_LIST_EXE} --gtest_list_tests ${_filter_arg}
  WORKING_DIRECTORY ${PLEXA_LIST_WORKDIR}
  TIMEOUT ${PLEXA_LIST_TIMEOUT}
  OUTPUT_VARIABLE _out
  ERROR_VARIABLE _err
  RESULT_VARIABLE _rc)
if(NOT _rc EQUAL 0)
  # A program that cannot list its tests gets one entry that fails and says
  # why (nothing is written, so the next ctest run lists it again).
  string(REPLACE "\n" " " _why "${_rc} ${_out} ${_err}")
  get_filename_component(_name ${PLEXA_LIST_EXE} NAME_WE)
  message(WARNING "${PLEXA_LIST_EXE} did not list its tests: ${_why}")
  add_test(${PLEXA_LIST_PREFIX}${_name}_NOT_LISTED ${PLEXA_LIST_EMULATOR} ${PLEXA_LIST_EXE} --gtest_list_tests ${_filter_arg})
  set_tests_properties(${PLEXA_LIST_PREFIX}${_name}_NOT_LISTED PROPERTIES
    WORKING_DIRECTORY ${PLEXA_LIST_WORKDIR} PASS_REGULAR_EXPRESSION "x$^")
  file(REMOVE ${PLEXA_LIST_OUTPUT})
  return()
endif()

# The properties of every entry; a TIMEOUT among them is one test's time.
set(_props)
set(_test_timeout 120)
set(_i 0)
list(LENGTH PLEXA_LIST_PROPERTIES _n)
while(_i LESS _n)
  list(GET PLEXA_LIST_PROPERTIES ${_i} _key)
  math(EXPR _j "${_i} + 1")
  if(_j LESS _n)
    list(GET PLEXA_LIST_PROPERTIES ${_j} _value)
  else()
    set(_value "")
  endif()
  if(_key STREQUAL "TIMEOUT")
    set(_test_timeout ${_value})
  else()
    _plexa_arg("${_key}" _k)
    _plexa_arg("${_value}" _v)
    string(APPEND _props " ${_k} ${_v}")
  endif()
  math(EXPR _i "${_i} + 2")
endwhile()
_plexa_arg("${PLEXA_LIST_WORKDIR}" _wd)
string(APPEND _props " WORKING_DIRECTORY ${_wd}")

set(_alone_res)
foreach(_pattern IN LISTS PLEXA_LIST_ALONE)
  _plexa_glob_regex("${_pattern}" _re)
  list(APPEND _alone_res "${_re}")
endforeach()

# The listing: "Suite." lines, each followed by "  Test" lines; either may
# carry a comment after '#' (type and value parameters).
string(REPLACE "\r" "" _out "${_out}")
string(REPLACE ";" "," _out "${_out}")
string(REPLACE "\n" ";" _lines "${_out}")
set(_suites)
set(_suite "")
foreach(_line IN LISTS _lines)
  string(REGEX REPLACE "#.*" "" _line "${_line}")
  if(_line MATCHES "^([^ ]+)\\.[ ]*$")
    set(_suite "${CMAKE_MATCH_1}")
    list(APPEND _suites "${_suite}")
    string(MAKE_C_IDENTIFIER "${_suite}" _sid)
    set(_tests_${_sid})
  elseif(_line MATCHES "^  ([^ ]+)[ ]*$" AND NOT _suite STREQUAL "")
    list(APPEND _tests_${_sid} "${CMAKE_MATCH_1}")
  endif()
endforeach()

_plexa_arg("${PLEXA_LIST_EXE}" _exe)
set(_emulator)
foreach(_e IN LISTS PLEXA_LIST_EMULATOR)
  _plexa_arg("${_e}" _a)
  string(APPEND _emulator "${_a} ")
endforeach()

set(_extra "")
foreach(_e IN LISTS PLEXA_LIST_EXTRA_ARGS)
  _plexa_arg("${_e}" _a)
  string(APPEND _extra " ${_a}")
endforeach()

set(_script "")
set(_entries 0)
# One entry per test.
macro(_plexa_one_test suite test)
  set(_full "${suite}.${test}")
  _plexa_arg("${PLEXA_LIST_PREFIX}${_full}" _name)
  _plexa_arg("--gtest_filter=${_full}" _f)
  string(APPEND _script "add_test(${_name} ${_emulator}${_exe} ${_f} --gtest_also_run_disabled_tests${_extra})\n")
  string(APPEND _script "set_tests_properties(${_name} PROPERTIES${_props} TIMEOUT ${_test_timeout}"
                        " SKIP_REGULAR_EXPRESSION [==[\\[  SKIPPED \\]]==])\n")
  if("${suite}" MATCHES "^DISABLED_" OR "${test}" MATCHES "^DISABLED_")
    string(APPEND _script "set_tests_properties(${_name} PROPERTIES DISABLED TRUE)\n")
  endif()
  math(EXPR _entries "${_entries} + 1")
endmacro()

foreach(_suite IN LISTS _suites)
  string(MAKE_C_IDENTIFIER "${_suite}" _sid)
  set(_group)
  set(_all TRUE)
  foreach(_test IN LISTS _tests_${_sid})
    set(_alone FALSE)
    if(PLEXA_LIST_MODE STREQUAL "each" OR _suite MATCHES "^DISABLED_" OR _test MATCHES "^DISABLED_")
      set(_alone TRUE)
    else()
      foreach(_re IN LISTS _alone_res)
        if("${_suite}.${_test}" MATCHES "${_re}")
          set(_alone TRUE)
        endif()
      endforeach()
    endif()
    if(_alone)
      _plexa_one_test("${_suite}" "${_test}")
      set(_all FALSE)
    else()
      list(APPEND _group "${_test}")
    endif()
  endforeach()
  list(LENGTH _group _count)
  if(_count EQUAL 0)
    continue()
  endif()
  if(_count EQUAL 1 AND NOT _all)
    list(GET _group 0 _test)
    _plexa_one_test("${_suite}" "${_test}")
    continue()
  endif()
  # The whole suite when nothing of it is left out, else the tests by name.
  if(_all AND PLEXA_LIST_FILTER STREQUAL "")
    set(_f "${_suite}.*")
  else()
    set(_f "")
    foreach(_test IN LISTS _group)
      string(APPEND _f ":${_suite}.${_test}")
    endforeach()
    string(SUBSTRING "${_f}" 1 -1 _f)
  endif()
  _plexa_arg("${PLEXA_LIST_PREFIX}${_suite}.*" _name)
  _plexa_arg("--gtest_filter=${_f}" _fa)
  # One test's time, and a share of it for each further test.
  math(EXPR _timeout "${_test_timeout} + (${_count} - 1) * 10")
  if(_timeout GREATER 1200)
    set(_timeout 1200)
  endif()
  string(APPEND _script "add_test(${_name} ${_emulator}${_exe} ${_fa}${_extra})\n")
  # The larger suites start first, also when ctest has no times of its own yet.
  string(APPEND _script "set_tests_properties(${_name} PROPERTIES${_props} TIMEOUT ${_timeout} COST ${_count})\n")
  math(EXPR _entries "${_entries} + 1")
endforeach()

if(_entries EQUAL 0)
  get_filename_component(_name ${PLEXA_LIST_EXE} NAME_WE)
  string(APPEND _script "message(WARNING [==[${PLEXA_LIST_EXE} lists no tests]==])\n")
endif()
file(WRITE ${PLEXA_LIST_OUTPUT} "${_script}")
