# Project-wide compile settings and the helpers every folder uses.

add_compile_options(-Wall -Wextra)
if(SIXTEEN_WERROR)
  add_compile_options(-Werror)
endif()
if(SIXTEEN_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

# Every include is written from the project root: #include "platform/os/types.h".
include_directories(${PROJECT_SOURCE_DIR})

# sixteen_os_internal(target ...): the target may include the os layer's
# private headers (platform/os/private.h). Only the os libraries and the
# platform's main are such targets; tests/ and bench/ set it for their whole
# folders.
function(sixteen_os_internal)
  foreach(target ${ARGN})
    target_compile_definitions(${target} PRIVATE SIXTEEN_OS_INTERNAL)
  endforeach()
endfunction()

# sixteen_test(NAME SOURCES a.cpp b.cpp LIBS lib1 lib2)
# One GoogleTest executable whose cases CTest lists one by one.
include(GoogleTest)
function(sixteen_test name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gtest_main)
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "SIXTEEN_WINDIR=${CMAKE_BINARY_DIR}/test-windir")
endfunction()
