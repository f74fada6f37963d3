# docview_program_test(<program> APP <application class> HEADER <its header> [MULTIDOC] [SOURCES a.cpp ...])
#
# The test binary <program>_tests of one document/view program: the
# skeleton's scenario tests (SkeletonScenarioTests.cpp, checked against the
# program's row of DocViewPrograms.h; with MULTIDOC also those of the
# document windows, MultiDocScenarioTests.cpp) and the program's own tests,
# driving the program in-process through tests/support/ProgramRunner.h.
find_package(PNG REQUIRED)
set(docview_scenario_tests ${CMAKE_CURRENT_LIST_DIR}/SkeletonScenarioTests.cpp)
set(multidoc_scenario_tests ${CMAKE_CURRENT_LIST_DIR}/MultiDocScenarioTests.cpp)

function(docview_program_test program)
  cmake_parse_arguments(T "MULTIDOC" "APP;HEADER" "SOURCES" ${ARGN})
  set(scenario_tests ${docview_scenario_tests})
  if(T_MULTIDOC)
    list(APPEND scenario_tests ${multidoc_scenario_tests})
  endif()
  # sixteen_main refers to the framework's resources, so the framework follows it on the link line.
  sixteen_program_test(${program}_tests PROGRAM ${program} SOURCES ${scenario_tests} ${T_SOURCES}
    LIBS sixteen_main sixteen_framework PNG::PNG)
  target_compile_definitions(${program}_tests PRIVATE
    SIXTEEN_PROGRAM_NAME="${program}" SIXTEEN_PROGRAM_APP=${T_APP} SIXTEEN_PROGRAM_APP_HEADER="${T_HEADER}"
    # The scenario tests' suite carries the program's name, so that each binary's tests have names of their own.
    SIXTEEN_PROGRAM_SUITE=${program}Skeleton)
endfunction()
