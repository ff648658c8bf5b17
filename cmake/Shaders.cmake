# Builds into `target` the files of every "shaders" folder below the given folders of the current source folder.
function(orrin_embed_shaders target)
    list(TRANSFORM ARGN APPEND "/*.shader" OUTPUT_VARIABLE shaders)
    list(TRANSFORM ARGN APPEND "/*.glsl" OUTPUT_VARIABLE includes)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS ${shaders} ${includes})
    list(FILTER files INCLUDE REGEX "/shaders/")
    if(files)
        set(output ${CMAKE_CURRENT_BINARY_DIR}/${target}-shaders.cpp)
        set(script ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/EmbedShaders.cmake)
        add_custom_command(OUTPUT ${output} DEPENDS ${files} ${script} VERBATIM
            COMMAND ${CMAKE_COMMAND} "-Dfiles=${files}" -Doutput=${output} -P ${script})
        target_sources(${target} PRIVATE ${output})
    endif()
endfunction()
