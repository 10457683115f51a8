# The control object and its pieces (included by control/CMakeLists.txt).

# Pieces of the control object that stand alone: the editor element mask,
# the host test, object safety and the dual interfaces' member shapes.
add_library(orv3d_ctrlparts STATIC
  ${CMAKE_CURRENT_SOURCE_DIR}/editormask.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/hostcheck.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/safetypart.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/dualexcept.cpp)
target_include_directories(orv3d_ctrlparts PUBLIC ${CMAKE_SOURCE_DIR})
target_link_libraries(orv3d_ctrlparts PUBLIC orv3d_autobase orv3d_classlib version oleaut32 ole32 uuid)

# The control object's own sources; the control module's library builds
# them with the module (control/CMakeLists.txt).
set(ORV3D_CTRL_SOURCES
  ${CMAKE_CURRENT_SOURCE_DIR}/ctrl.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/ctrl_props.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/ctrl_dual.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/ctrl_parts.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/ctrl_notify.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/ctrl_frame.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/ctrl_output.cpp)
set(ORV3D_CTRL_LIBS orv3d_objects orv3d_ctrlparts orv3d_ctrlnotify orv3d_pages orv3d_autobase)
# The chart's persistence.
list(APPEND ORV3D_CTRL_SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/ctrl_persist.cpp)
list(INSERT ORV3D_CTRL_LIBS 0 orv3d_persistparts)
