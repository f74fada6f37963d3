# sixteen_add_resources(TARGET <target> SCRIPT <file.rc> SYMBOL <name> [MODULE <name>] [INCLUDE_DIRS dir...])
#
# Compiles the resource script at build time with sixteen_rc into a C++ source
# that defines `resources::<SYMBOL>` (a kernel::ResourceModuleData), and adds
# that source to the target. Scripts include from the project root, as the
# code does ("skeleton/res/docview.rc"), after their own folder and the
# INCLUDE_DIRS. The tool writes a dependency file, so the build reruns it when
# the script, a header it includes or an image it names changes.
function(sixteen_add_resources)
  cmake_parse_arguments(R "" "TARGET;SCRIPT;SYMBOL;MODULE" "INCLUDE_DIRS" ${ARGN})
  if(NOT R_TARGET OR NOT R_SCRIPT OR NOT R_SYMBOL)
    message(FATAL_ERROR "sixteen_add_resources needs TARGET, SCRIPT and SYMBOL")
  endif()
  get_filename_component(script "${R_SCRIPT}" ABSOLUTE BASE_DIR "${CMAKE_CURRENT_SOURCE_DIR}")
  set(out_dir "${CMAKE_CURRENT_BINARY_DIR}/resources")
  set(output "${out_dir}/${R_TARGET}_${R_SYMBOL}.cpp")
  set(depfile "${out_dir}/${R_TARGET}_${R_SYMBOL}.d")

  set(args --symbol ${R_SYMBOL} --depfile "${depfile}" -o "${output}")
  if(R_MODULE)
    list(APPEND args --module ${R_MODULE})
  endif()
  foreach(dir ${R_INCLUDE_DIRS})
    get_filename_component(abs_dir "${dir}" ABSOLUTE BASE_DIR "${CMAKE_CURRENT_SOURCE_DIR}")
    list(APPEND args -I "${abs_dir}")
  endforeach()
  list(APPEND args -I "${PROJECT_SOURCE_DIR}")

  file(MAKE_DIRECTORY "${out_dir}")
  add_custom_command(
    OUTPUT "${output}"
    COMMAND sixteen_rc ${args} "${script}"
    DEPENDS sixteen_rc "${script}"
    DEPFILE "${depfile}"
    COMMENT "Compiling resources ${R_SCRIPT}"
    VERBATIM)
  target_sources(${R_TARGET} PRIVATE "${output}")
  # The generated table is the platform's own linking of the resources, so it
  # may name the kernel's private resource types even in a program's target.
  set_source_files_properties("${output}" PROPERTIES COMPILE_DEFINITIONS SIXTEEN_OS_INTERNAL)
endfunction()
