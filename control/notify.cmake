# Pieces of the control's drawing, output, notices and property frame that
# stand alone (included by control/CMakeLists.txt): the drawing mapping,
# the page lists and frame position, the pending-change protocol, image
# byte arrays and the chart window's notices as events.
add_library(orv3d_ctrlnotify STATIC
  ${CMAKE_CURRENT_SOURCE_DIR}/drawmap.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/proppages.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/pending.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/bytearray.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/notices.cpp)
target_include_directories(orv3d_ctrlnotify PUBLIC ${CMAKE_SOURCE_DIR})
target_link_libraries(orv3d_ctrlnotify PUBLIC orv3d_core oleaut32 ole32 uuid user32 gdi32)
