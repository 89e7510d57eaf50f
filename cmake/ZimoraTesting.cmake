find_package(GTest REQUIRED)
include(GoogleTest)

# zimora_add_test(NAME name SOURCES ... LIBRARIES ...)
# Builds one GoogleTest program and registers each of its tests with ctest. Tests run in the
# output folder so that they find the data tree as the programs do.
function(zimora_add_test)
  cmake_parse_arguments(ARG "" "NAME" "SOURCES;LIBRARIES" ${ARGN})
  add_executable(${ARG_NAME} ${ARG_SOURCES})
  set_target_properties(${ARG_NAME} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests-bin)
  target_link_libraries(${ARG_NAME} PRIVATE ${ARG_LIBRARIES} zimora_test_support GTest::gtest GTest::gtest_main)
  target_compile_definitions(${ARG_NAME} PRIVATE
    ZIMORA_SOURCE_DIR="${CMAKE_SOURCE_DIR}" ZIMORA_OUTPUT_DIR="${ZIMORA_OUTPUT_DIR}")
  gtest_discover_tests(${ARG_NAME} WORKING_DIRECTORY ${ZIMORA_OUTPUT_DIR} DISCOVERY_TIMEOUT 30)
endfunction()
