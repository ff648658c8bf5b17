# Not the imported target, whose definitions differ from those of the precompiled header.
target_link_libraries(${program} PRIVATE ${sdl2_LINK_LIBRARIES})
target_compile_definitions(${program} PRIVATE ORRIN_PLAYER="$<TARGET_FILE:orrin-player>")
add_dependencies(${program} orrin-player)
