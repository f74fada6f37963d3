# The libFuzzer targets (-DSIXTEEN_FUZZ=ON with clang; .ci/run runs every
# target named fuzz_* for a bounded time).
#
# In a tests/fuzz/<area>/CMakeLists.txt:
#
#   sixteen_fuzz_only()                      # the rest only in a clang fuzz build
#   sixteen_fuzz_library(sixteen_rc_fuzz ${rc_sources})
#   sixteen_fuzz_target(fuzz_rc_parser LIBS sixteen_rc_fuzz)
#
# The code under test is built once more with coverage instrumentation and
# the sanitizers, which stop at the first finding.
set(SIXTEEN_FUZZ_SANITIZERS -fsanitize=address,undefined -fno-sanitize-recover=undefined)

# Leaves the calling CMakeLists.txt unless this is a clang fuzz build.
macro(sixteen_fuzz_only)
  if(NOT SIXTEEN_FUZZ)
    return()
  endif()
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(WARNING "The fuzz targets need clang (CC=clang CXX=clang++); skipping them")
    return()
  endif()
endmacro()

# sixteen_fuzz_library(name source ...): the code a fuzzer looks into.
function(sixteen_fuzz_library name)
  add_library(${name} STATIC ${ARGN})
  target_compile_options(${name} PRIVATE -fsanitize=fuzzer-no-link ${SIXTEEN_FUZZ_SANITIZERS})
endfunction()

# sixteen_fuzz_target(name [SOURCES a.cpp ...] [LIBS lib ...]): one fuzzer,
# from <name>.cpp beside the CMakeLists.txt and the sources given.
function(sixteen_fuzz_target name)
  cmake_parse_arguments(F "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${name}.cpp ${F_SOURCES})
  target_compile_options(${name} PRIVATE -fsanitize=fuzzer ${SIXTEEN_FUZZ_SANITIZERS})
  target_link_options(${name} PRIVATE -fsanitize=fuzzer ${SIXTEEN_FUZZ_SANITIZERS})
  target_link_libraries(${name} PRIVATE ${F_LIBS})
endfunction()
