target_link_libraries(${program} PRIVATE orrin-content-builder orrin-loopback)
target_compile_definitions(${program} PRIVATE ORRIN_CONTENT="$<TARGET_FILE:orrin-content>")
add_dependencies(${program} orrin-content)
