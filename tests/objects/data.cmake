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

# A VBScript client of the registered module.
if(TARGET jqplexa8)
  configure_file(${CMAKE_CURRENT_SOURCE_DIR}/data_client.vbs ${CMAKE_CURRENT_BINARY_DIR}/data_client.vbs COPYONLY)
  add_test(NAME objects.ScriptClient.data_client.vbs COMMAND wine cscript //nologo data_client.vbs
    WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
  set_tests_properties(objects.ScriptClient.data_client.vbs PROPERTIES FIXTURES_REQUIRED plexa_registered TIMEOUT 120
    PASS_REGULAR_EXPRESSION "client: all passed" FAIL_REGULAR_EXPRESSION "FAIL")
endif()
