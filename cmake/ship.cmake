# Binaries as they ship: the debug information moves to a file beside the
# binary (<file>.debug), which keeps a debug link to it (its name and CRC), so
# that debuggers still find it; the binary itself loads without it.
#
#   plexa_split_debug(<target>)
#
# The control module's preferred base: clear of the system DLLs, so that it is
# loaded where it was linked and no page is relocated. Wine places its own
# DLLs between 0x61000000 and 0x72000000 and from 0x7a000000 up, and a
# resource-only handful at 0x10000000; Windows keeps its system DLLs from
# 0x50000000 up, a process's heaps and threads' stacks grow from the bottom.
set(PLEXA_MODULE_BASE 0x3c000000 CACHE STRING "Preferred load address of the control module")

# The link runs through split-debug.sh, which splits the linked file at once
# (a launcher, so that it applies to targets of any folder).
function(plexa_split_debug target)
  if(NOT CMAKE_OBJCOPY)
    message(FATAL_ERROR "No objcopy for the target: the debug information cannot be split off")
  endif()
  set(_launcher ${CMAKE_SOURCE_DIR}/cmake/split-debug.sh ${CMAKE_OBJCOPY})
  set_target_properties(${target} PROPERTIES C_LINKER_LAUNCHER "${_launcher}" CXX_LINKER_LAUNCHER "${_launcher}")
  set_property(TARGET ${target} APPEND PROPERTY ADDITIONAL_CLEAN_FILES $<TARGET_FILE:${target}>.debug)
endfunction()

# Every program and module a folder builds, split as above.
function(plexa_split_debug_in dir)
  get_property(_targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(_t IN LISTS _targets)
    get_target_property(_type ${_t} TYPE)
    if(_type STREQUAL "EXECUTABLE" OR _type STREQUAL "SHARED_LIBRARY" OR _type STREQUAL "MODULE_LIBRARY")
      plexa_split_debug(${_t})
    endif()
  endforeach()
endfunction()
