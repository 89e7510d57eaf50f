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
