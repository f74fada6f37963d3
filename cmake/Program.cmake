# sixteen_program(NAME <name> SOURCES a.cpp ... RESOURCES <script.rc> [LIBS lib ...] [INCLUDE_DIRS dir ...])
#
# A program is a static library, <name>_lib, holding its code and its
# compiled resources (resources::program), so that tests link it and drive
# the program in-process; and a thin executable <name> made of the
# platform's main.cpp and that library, written to ${CMAKE_BINARY_DIR}/bin.
# The library is linked whole: the program's application object is a static
# object that nothing refers to by name.
function(sixteen_program)
  cmake_parse_arguments(P "" "NAME;RESOURCES" "SOURCES;LIBS;INCLUDE_DIRS" ${ARGN})
  if(NOT P_NAME OR NOT P_RESOURCES)
    message(FATAL_ERROR "sixteen_program needs NAME and RESOURCES")
  endif()

  add_library(${P_NAME}_lib STATIC ${P_SOURCES})
  target_link_libraries(${P_NAME}_lib PUBLIC ${P_LIBS} sixteen_framework sixteen_os)
  set(include_args)
  if(P_INCLUDE_DIRS)
    set(include_args INCLUDE_DIRS ${P_INCLUDE_DIRS})
  endif()
  sixteen_add_resources(TARGET ${P_NAME}_lib SCRIPT ${P_RESOURCES} SYMBOL program ${include_args})

  add_executable(${P_NAME} ${PROJECT_SOURCE_DIR}/platform/main/main.cpp)
  target_link_libraries(${P_NAME} PRIVATE
    sixteen_main
    "$<LINK_LIBRARY:WHOLE_ARCHIVE,${P_NAME}_lib>"
    sixteen_framework
    sixteen_os)
  set_target_properties(${P_NAME} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
endfunction()

# sixteen_program_test(<test name> PROGRAM <name> SOURCES a.cpp ... [LIBS lib ...])
#
# A GoogleTest executable (as sixteen_test) that runs the program in-process
# through tests/support/ProgramRunner.h. The program's library is linked
# whole, as in its executable, so its application object is there.
function(sixteen_program_test name)
  cmake_parse_arguments(T "" "PROGRAM" "SOURCES;LIBS" ${ARGN})
  sixteen_test(${name} SOURCES ${T_SOURCES}
    LIBS "$<LINK_LIBRARY:WHOLE_ARCHIVE,${T_PROGRAM}_lib>" sixteen_test_support ${T_LIBS})
endfunction()
