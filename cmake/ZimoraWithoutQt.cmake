# A static library is only compiled, never linked, so a call that the target system lacks
# would pass unseen. This program is made of every object of the Qt-free libraries, whether
# anything calls it or not, so that each of their calls must be found at link time.
set(ZIMORA_LINK_CHECK_MAIN ${CMAKE_BINARY_DIR}/generated/LinkCheck.cpp)
file(WRITE ${ZIMORA_LINK_CHECK_MAIN} "int main() { return 0; }\n")
add_executable(zimora-link-check ${ZIMORA_LINK_CHECK_MAIN})
foreach(module IN LISTS ZIMORA_MODULES)
  target_sources(zimora-link-check PRIVATE $<TARGET_OBJECTS:zimora_${module}>)
  target_link_libraries(zimora-link-check PRIVATE zimora_${module})
endforeach()

# The tests, which `scripts/check-windows --run` runs under Wine: the suites of the libraries
# without Qt as Linux builds them, and the Windows tests of the file and sound code. No Windows
# build of GoogleTest is packaged, so it is built here from the sources that Debian's
# libgtest-dev installs.
set(ZIMORA_GTEST_SOURCE /usr/src/googletest CACHE PATH "GoogleTest's sources")
if(WIN32 AND EXISTS ${ZIMORA_GTEST_SOURCE}/CMakeLists.txt)
  set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  add_subdirectory(${ZIMORA_GTEST_SOURCE} googletest EXCLUDE_FROM_ALL)

  # As cmake/ZimoraTesting.cmake builds a test program, but linked whole, so that Wine needs no
  # compiler runtime beside it, and without asking the program for its tests at build time.
  # The test that kills a forked child mid-write stays on Linux: Windows cannot fork.
  function(zimora_add_test)
    cmake_parse_arguments(ARG "" "NAME" "SOURCES;LIBRARIES" ${ARGN})
    list(REMOVE_ITEM ARG_SOURCES CrashSafeWritesTest.cpp)
    add_executable(${ARG_NAME} ${ARG_SOURCES})
    target_link_libraries(${ARG_NAME} PRIVATE ${ARG_LIBRARIES} zimora_test_support GTest::gtest_main)
    target_link_options(${ARG_NAME} PRIVATE -static)
    target_compile_definitions(${ARG_NAME} PRIVATE
      ZIMORA_SOURCE_DIR="${CMAKE_SOURCE_DIR}" ZIMORA_OUTPUT_DIR="${ZIMORA_OUTPUT_DIR}")
  endfunction()

  foreach(module support board scores play games audio windows)
    add_subdirectory(tests/${module})
  endforeach()
endif()
