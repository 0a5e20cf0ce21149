# The run-time files are made in share/tessora of the build folder, a tree that mirrors an installation.
set(TESSORA_SHARE ${PROJECT_BINARY_DIR}/share/tessora)
# The example project lies beside it, since it is copied only on request.
set(TESSORA_EXAMPLES ${TESSORA_SHARE}-examples)

# The programs look for both beside their own folder, so an installed copy can be moved.
install(DIRECTORY ${TESSORA_SHARE} ${TESSORA_EXAMPLES} DESTINATION share PATTERN .lock EXCLUDE)

add_custom_target(runtime_data ALL)

# tessora_data(make_help OUTPUTS C/TESSORA/X9R/mivo.num C/TESSORA/X9R/mivo.hlp SOURCES help/beam/*.txt)
#
# Runs a converter of tools/. Outputs are relative to TESSORA_SHARE; sources are relative to data/ and may be patterns.
# The step's own target is data_ followed by its first output's file name, with '_' for '.'.
function(tessora_data converter)
    cmake_parse_arguments(PARSE_ARGV 1 step "" "" "OUTPUTS;SOURCES")
    foreach(pattern IN LISTS step_SOURCES)
        file(GLOB matches CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/data/${pattern})
        if(NOT matches)
            message(FATAL_ERROR "data/${pattern} does not exist")
        endif()
        list(APPEND sources ${matches})
    endforeach()
    foreach(output IN LISTS step_OUTPUTS)
        cmake_path(ABSOLUTE_PATH output BASE_DIRECTORY ${TESSORA_SHARE})
        list(APPEND outputs ${output})
    endforeach()
    add_custom_command(
        OUTPUT ${outputs} COMMAND ${converter} ${outputs} -- ${sources} DEPENDS ${converter} ${sources} VERBATIM)

    list(GET outputs 0 first)
    cmake_path(GET first FILENAME name)
    string(MAKE_C_IDENTIFIER data_${name} target)
    add_custom_target(${target} DEPENDS ${outputs})
    add_dependencies(runtime_data ${target})
endfunction()
