# Looks up every program listed in required-tools.txt and stops with a message
# naming the missing program and its Debian package. Included before project(),
# so a missing compiler is reported the same way as any other tool.
file(STRINGS ${CMAKE_CURRENT_LIST_DIR}/required-tools.txt _plexa_tool_lines REGEX "^[^#]")
foreach(_line IN LISTS _plexa_tool_lines)
  string(REGEX MATCH "^([^ \t]+)[ \t]+([^ \t]+)" _ok "${_line}")
  if(NOT _ok)
    continue()
  endif()
  set(_prog ${CMAKE_MATCH_1})
  set(_pkg ${CMAKE_MATCH_2})
  string(MAKE_C_IDENTIFIER "PLEXA_TOOL_${_prog}" _var)
  find_program(${_var} ${_prog} NO_CACHE)
  if(NOT ${_var})
    message(FATAL_ERROR
      "Required program '${_prog}' was not found on the PATH.\n"
      "It comes with the Debian package '${_pkg}': run 'bash scripts/test.sh' "
      "(it installs the setup's packages) or 'apt-get install ${_pkg}'.")
  endif()
endforeach()
