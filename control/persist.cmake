# The pieces of the chart's persistence that stand alone (included by
# control/CMakeLists.txt): the safe and the scratch disk files, the chart's
# byte form, the frame of a chart exchange and the bounded download.
add_library(orv3d_persistparts STATIC
  ${CMAKE_CURRENT_SOURCE_DIR}/diskfiles.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/chartform.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/loadscope.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/urlfetch.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/urltempfile.cpp)
target_include_directories(orv3d_persistparts PUBLIC ${CMAKE_SOURCE_DIR})
target_link_libraries(orv3d_persistparts PUBLIC orv3d_autobase orv3d_classlib wininet shlwapi)
set(ORV3D_PERSIST_RESOURCES ${CMAKE_SOURCE_DIR}/resources/persist.rc CACHE INTERNAL "")
