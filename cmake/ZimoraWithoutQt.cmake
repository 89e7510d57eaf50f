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

# The Windows tests of the file and sound code, which `scripts/check-windows --run` runs under
# Wine. No Windows build of GoogleTest is packaged, so it is built here from the sources that
# Debian's libgtest-dev installs.
set(ZIMORA_GTEST_SOURCE /usr/src/googletest CACHE PATH "GoogleTest's sources")
if(WIN32 AND EXISTS ${ZIMORA_GTEST_SOURCE}/CMakeLists.txt)
  set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  add_subdirectory(${ZIMORA_GTEST_SOURCE} googletest EXCLUDE_FROM_ALL)
  add_subdirectory(tests/windows)
endif()
