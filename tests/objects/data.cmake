# Data object tests beyond the test program's own entries (included by
# tests/objects/CMakeLists.txt).

# Series and points that outlive their data object, under Wine's heap
# checking.
add_test(NAME objects.DataHeapCheck.SeriesOutliveTheirDataObject
  COMMAND wine ${CMAKE_CURRENT_BINARY_DIR}/test_objects.exe
    --gtest_filter=PointSeries.SeriesOutliveTheirDataObjectDetached:PointSeries.PointWritesRebuildOnceUnlessBatchedOrRemoved
  WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
set_tests_properties(objects.DataHeapCheck.SeriesOutliveTheirDataObject PROPERTIES
  ENVIRONMENT "WINEDEBUG=warn+heap" TIMEOUT 120
  PASS_REGULAR_EXPRESSION "PASSED  \\] 2 tests" FAIL_REGULAR_EXPRESSION "FAILED|heap:|Unhandled")

# Grid values shared by a data object and the set its chart shows, under
# Wine's heap checking.
add_test(NAME objects.DataHeapCheck.SharedValues
  COMMAND wine ${CMAKE_CURRENT_BINARY_DIR}/test_objects.exe --gtest_filter=DataShare.*
  WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
set_tests_properties(objects.DataHeapCheck.SharedValues PROPERTIES
  ENVIRONMENT "WINEDEBUG=warn+heap" TIMEOUT 120
  PASS_REGULAR_EXPRESSION "PASSED  \\] 2 tests" FAIL_REGULAR_EXPRESSION "FAILED|heap:|Unhandled")

# A VBScript client of the registered module.
if(TARGET jqplexa8)
  configure_file(${CMAKE_CURRENT_SOURCE_DIR}/data_client.vbs ${CMAKE_CURRENT_BINARY_DIR}/data_client.vbs COPYONLY)
  add_test(NAME objects.ScriptClient.data_client.vbs COMMAND wine cscript //nologo data_client.vbs
    WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
  set_tests_properties(objects.ScriptClient.data_client.vbs PROPERTIES FIXTURES_REQUIRED plexa_registered TIMEOUT 120
    PASS_REGULAR_EXPRESSION "client: all passed" FAIL_REGULAR_EXPRESSION "FAIL")
endif()

# The sample surface painted into a picture.
add_executable(test_data_picture picture/data_picture_test.cpp ${CMAKE_SOURCE_DIR}/tests/support/image_compare.cpp
  ${ORV3D_PLEXA_TLB_RC} ${ORV3D_CONTROL_RESOURCES} ${ORV3D_CLASSLIB_RESOURCES})
set_target_properties(test_data_picture PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
target_include_directories(test_data_picture PRIVATE ${CMAKE_SOURCE_DIR}/tests/support)
target_compile_definitions(test_data_picture PRIVATE PLEXA_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
target_link_libraries(test_data_picture PRIVATE orv3d_objects plexa_png plexa_z gtest gtest_main)
gtest_discover_tests(test_data_picture
  WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
  DISCOVERY_MODE PRE_TEST
  DISCOVERY_TIMEOUT 60
  PROPERTIES TIMEOUT 120)

# Downloads of the data object from the persistence tests' local server,
# run in the server's folder.
add_test(NAME objects.DataUrl.Downloads
  COMMAND wine ${CMAKE_CURRENT_BINARY_DIR}/test_objects.exe --gtest_filter=DataUrl.*
  WORKING_DIRECTORY ${CMAKE_BINARY_DIR}/tests/control/persist)
set_tests_properties(objects.DataUrl.Downloads PROPERTIES FIXTURES_REQUIRED url_server TIMEOUT 120
  PASS_REGULAR_EXPRESSION "PASSED  \\] 2 tests" FAIL_REGULAR_EXPRESSION "FAILED|SKIPPED")

# A VBScript client of the data operations, with a download from the local
# server.
if(TARGET jqplexa8)
  configure_file(${CMAKE_CURRENT_SOURCE_DIR}/data_ops.vbs ${CMAKE_CURRENT_BINARY_DIR}/data_ops.vbs COPYONLY)
  add_test(NAME objects.ScriptClient.data_ops.vbs
    COMMAND wine cscript //nologo data_ops.vbs ..\\control\\persist\\urlserver.port
    WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
  set_tests_properties(objects.ScriptClient.data_ops.vbs PROPERTIES FIXTURES_REQUIRED "plexa_registered;url_server"
    TIMEOUT 120 PASS_REGULAR_EXPRESSION "client: all passed" FAIL_REGULAR_EXPRESSION "FAIL")
endif()

# A VBScript client of the chart group's data replacement and picking.
if(TARGET jqplexa8)
  configure_file(${CMAKE_CURRENT_SOURCE_DIR}/mapping_client.vbs ${CMAKE_CURRENT_BINARY_DIR}/mapping_client.vbs COPYONLY)
  add_test(NAME objects.ScriptClient.mapping_client.vbs COMMAND wine cscript //nologo mapping_client.vbs
    WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
  set_tests_properties(objects.ScriptClient.mapping_client.vbs PROPERTIES FIXTURES_REQUIRED plexa_registered
    TIMEOUT 120 PASS_REGULAR_EXPRESSION "client: all passed" FAIL_REGULAR_EXPRESSION "FAIL")
endif()
